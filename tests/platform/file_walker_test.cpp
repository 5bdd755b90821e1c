#include "platform/file_walker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

class FileWalker : public ::testing::Test {
 protected:
  std::string Root() const { return temp_.path().string(); }

  void MakeFile(const std::string& relative, const std::string& bytes = "") {
    const fs::path path = temp_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void MakeFolder(const std::string& relative) { fs::create_directories(temp_ / relative); }

  // One line for each visit: "folder R/F" or "file R/F/M 3", with the root shown as "R".
  std::vector<std::string> Walk(const std::string& root) const {
    std::vector<std::string> log;
    WalkFolderTree(root, [&](const std::string& path, const FileInfo& info) {
      std::string line = info.isFolder ? "folder " : "file ";
      line += path.starts_with(Root()) ? "R" + path.substr(Root().size()) : path;
      if (!info.isFolder) line += " " + std::to_string(info.size);
      log.push_back(line);
    });
    return log;
  }
  std::vector<std::string> Walk() const { return Walk(Root()); }

  testing::TempFolder temp_;
};

using Log = std::vector<std::string>;

TEST_F(FileWalker, ReportsDotEntriesFirstAndAFolderAfterItsContents) {
  MakeFile("F/M", "abc");
  EXPECT_EQ(Walk(), (Log{"folder R/.", "folder R/..", "folder R/F/.", "folder R/F/..",
                         "file R/F/M 3", "folder R/F"}));
}

TEST_F(FileWalker, SortsNamesByByteValue) {
  for (const char* name : {"a", "_", "\xC3\xA4", "Z", "B"}) MakeFile(name);
  MakeFolder("C");
  EXPECT_EQ(Walk(),
            (Log{"folder R/.", "folder R/..", "file R/B 0", "folder R/C/.", "folder R/C/..",
                 "folder R/C", "file R/Z 0", "file R/_ 0", "file R/a 0", "file R/\xC3\xA4 0"}));
}

TEST_F(FileWalker, LeavesOutHiddenEntries) {
  MakeFile(".hidden");
  MakeFile(".git/config");
  MakeFile("F/.keep");
  EXPECT_EQ(Walk(),
            (Log{"folder R/.", "folder R/..", "folder R/F/.", "folder R/F/..", "folder R/F"}));
}

TEST_F(FileWalker, DropsOneTrailingSeparatorOfTheRoot) {
  MakeFile("F/M", "x");
  EXPECT_EQ(Walk(Root() + "/"), Walk());
}

TEST_F(FileWalker, ReportsNothingForAMissingRootOrAFile) {
  MakeFile("M");
  EXPECT_EQ(Walk(Root() + "/missing"), Log{});
  EXPECT_EQ(Walk(Root() + "/M"), Log{});
}

TEST_F(FileWalker, JudgesLinksByTheirTargetAndNeverEntersThem) {
  MakeFile("F/M", "abcd");
  fs::create_directory_symlink(temp_.path(), temp_ / "F/ToRoot");
  fs::create_symlink(temp_ / "F/M", temp_ / "F/ToFile");
  fs::create_symlink(temp_ / "missing", temp_ / "F/Broken");
  EXPECT_EQ(Walk(), (Log{"folder R/.", "folder R/..", "folder R/F/.", "folder R/F/..",
                         "file R/F/M 4", "file R/F/ToFile 4", "folder R/F/ToRoot", "folder R/F"}));
}

TEST_F(FileWalker, LeavesOutPipesWithoutOpeningThem) {
  ASSERT_EQ(mkfifo((temp_ / "Pipe").c_str(), 0600), 0);
  MakeFile("M");
  EXPECT_EQ(Walk(), (Log{"folder R/.", "folder R/..", "file R/M 0"}));
}

TEST_F(FileWalker, AFolderThatCannotBeListedContributesNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "root can list every folder";
  MakeFile("Locked/M");
  fs::permissions(temp_ / "Locked", fs::perms::none);
  const Log log = Walk();
  fs::permissions(temp_ / "Locked", fs::perms::owner_all);
  EXPECT_EQ(log, (Log{"folder R/.", "folder R/..", "folder R/Locked"}));
}

TEST_F(FileWalker, AnExceptionFromTheVisitorEndsTheWalk) {
  MakeFile("A/M");
  MakeFile("B");
  std::vector<std::string> visited;
  const auto visit = [&](const std::string& path, const FileInfo&) {
    visited.push_back(FileNameOf(path));
    if (visited.back() == "M") throw std::runtime_error("stop");
  };
  EXPECT_THROW(WalkFolderTree(Root(), visit), std::runtime_error);
  EXPECT_EQ(visited, (Log{".", "..", ".", "..", "M"}));
}

TEST(FileNameOf, TakesThePartAfterTheLastSeparator) {
  EXPECT_EQ(FileNameOf("R/F/M"), "M");
  EXPECT_EQ(FileNameOf("R/.."), "..");
  EXPECT_EQ(FileNameOf("M"), "M");
  EXPECT_EQ(FileNameOf("R/F/"), "");
}

}  // namespace
}  // namespace mervatil
