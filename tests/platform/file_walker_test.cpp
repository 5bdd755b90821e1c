/*
 * Checks WalkFolderTree, which calls the visitor with the path text and FileInfo of each entry
 * under a root. Each folder reports its "." and ".." first, then its entries in byte order, with a
 * subfolder's contents before the subfolder itself. Hidden entries, pipes and broken links are
 * left out; links are judged by their target but never entered. The fixture builds trees in a
 * temporary folder and logs each visit as one line, so whole walks can be compared.
 */
#include "platform/file_walker.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/folder_listing.h"
#include "platform/system_path.h"
#include "posix_only.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

class FileWalker : public ::testing::Test {
 protected:
  std::string Root() const { return temp_.path().string(); }

  // relative is a path text, "/" between names.
  void MakeFile(const std::string& relative, const std::string& bytes = "") {
    // PathFromText turns the "/"-separated text into a system path.
    const fs::path path = temp_ / PathFromText(relative);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void MakeFolder(const std::string& relative) {
    fs::create_directories(temp_ / PathFromText(relative));
  }

  // One line for each visit: "folder R/F" or "file R/F/M 3", with the root shown as "R" and "/"
  // for the system's separator.
  std::vector<std::string> Walk(const std::string& root) const {
    std::vector<std::string> log;
    WalkFolderTree(root, [&](const std::string& path, const FileInfo& info) {
      std::string line = info.isFolder ? "folder " : "file ";
      // Paths under the root show the root as "R"; any other path is kept whole.
      std::string shown = path.starts_with(Root()) ? "R" + path.substr(Root().size()) : path;
      // Separators become "/", so the expected logs are the same on every system.
      std::replace(shown.begin(), shown.end(), kPathSeparator, '/');
      line += shown;
      // Sizes are given only for files; a folder line has none.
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
  // F comes after its own dot entries and its file M, that is after all it holds.
  EXPECT_EQ(Walk(), (Log{"folder R/.", "folder R/..", "folder R/F/.", "folder R/F/..",
                         "file R/F/M 3", "folder R/F"}));
}

TEST_F(FileWalker, SortsNamesByByteValue) {
  for (const char* name : {"a", "_", "\xC3\xA4", "Z", "B"}) MakeFile(name);
  MakeFolder("C");
  // Byte order puts capitals before "_", small letters after it, and the name starting with a byte
  // above 127 last. Files and folders share one order.
  EXPECT_EQ(Walk(),
            (Log{"folder R/.", "folder R/..", "file R/B 0", "folder R/C/.", "folder R/C/..",
                 "folder R/C", "file R/Z 0", "file R/_ 0", "file R/a 0", "file R/\xC3\xA4 0"}));
}

TEST_F(FileWalker, LeavesOutHiddenEntries) {
  MakeFile(".hidden");
  MakeFile(".git/config");
  MakeFile("F/.keep");
  // A dot at the start hides a file or a folder with all it holds, while F itself is kept.
  EXPECT_EQ(Walk(),
            (Log{"folder R/.", "folder R/..", "folder R/F/.", "folder R/F/..", "folder R/F"}));
}

TEST_F(FileWalker, DropsOneTrailingSeparatorOfTheRoot) {
  MakeFile("F/M", "x");
  // A root with one trailing separator walks the same.
  EXPECT_EQ(Walk(Root() + "/"), Walk());
}

TEST_F(FileWalker, ReportsNothingForAMissingRootOrAFile) {
  MakeFile("M");
  EXPECT_EQ(Walk(Root() + "/missing"), Log{});
  // Neither a missing root nor a file as root gives any visit, not even dot entries.
  EXPECT_EQ(Walk(Root() + "/M"), Log{});
}

TEST_F(FileWalker, NamesOfAnyScriptArePathTextsThatOpenTheirFiles) {
  MakeFile(
      "M\xC3\xBCller/\xC5\x81\xC3\xB3"
      "d\xC5\xBA/\xE6\x97\xA5\xE6\x9C\xAC",
      "text");
  std::vector<std::string> read;
  WalkFolderTree(Root(), [&](const std::string& path, const FileInfo& info) {
    // The path text handed to the visitor must open the file, not only name it.
    if (!info.isFolder) read.push_back(FileNameOf(path) + "=" + ReadFileBytes(PathFromText(path)));
  });
  EXPECT_EQ(read, std::vector<std::string>{"\xE6\x97\xA5\xE6\x9C\xAC=text"});
  // FolderListingProblem reports nothing for a folder that can be listed.
  EXPECT_EQ(FolderListingProblem(Root() + "/M\xC3\xBCller"), std::nullopt);
}

TEST_F(FileWalker, JudgesLinksByTheirTargetAndNeverEntersThem) {
  MERVATIL_SKIP_UNLESS_POSIX("symbolic links anyone may make");
  MakeFile("F/M", "abcd");
  // A link to the root would loop if entered; it is reported as a folder with no contents.
  fs::create_directory_symlink(temp_.path(), temp_ / "F/ToRoot");
  fs::create_symlink(temp_ / "F/M", temp_ / "F/ToFile");
  fs::create_symlink(temp_ / "missing", temp_ / "F/Broken");
  // ToFile carries the size of its target; Broken has no target and is left out.
  EXPECT_EQ(Walk(), (Log{"folder R/.", "folder R/..", "folder R/F/.", "folder R/F/..",
                         "file R/F/M 4", "file R/F/ToFile 4", "folder R/F/ToRoot", "folder R/F"}));
}

#ifndef _WIN32
TEST_F(FileWalker, LeavesOutPipesWithoutOpeningThem) {
  ASSERT_EQ(mkfifo((temp_ / "Pipe").c_str(), 0600), 0);
  MakeFile("M");
  // Opening a pipe for reading would wait for a writer, so it must be judged without being opened.
  EXPECT_EQ(Walk(), (Log{"folder R/.", "folder R/..", "file R/M 0"}));
}

TEST_F(FileWalker, AFolderThatCannotBeListedContributesNothing) {
  // Root passes permission checks, so the folder would be listed.
  if (geteuid() == 0) GTEST_SKIP() << "root can list every folder";
  MakeFile("Locked/M");
  fs::permissions(temp_ / "Locked", fs::perms::none);
  const Log log = Walk();
  // The permissions go back before checking, so the folder can be listed again whatever the
  // result.
  fs::permissions(temp_ / "Locked", fs::perms::owner_all);
  // Locked is still reported, but with no dot entries and no contents.
  EXPECT_EQ(log, (Log{"folder R/.", "folder R/..", "folder R/Locked"}));
}
#else
MERVATIL_POSIX_ONLY_TEST_F(FileWalker, LeavesOutPipesWithoutOpeningThem, "mkfifo")
MERVATIL_POSIX_ONLY_TEST_F(FileWalker, AFolderThatCannotBeListedContributesNothing,
                           "permission bits that stop a process")

TEST_F(FileWalker, LeavesOutEntriesWithTheHiddenOrTheSystemAttribute) {
  MakeFile("Hidden");
  MakeFile("System/M");
  MakeFile("F/M");
  ASSERT_TRUE(::SetFileAttributesW((temp_ / "Hidden").c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(::SetFileAttributesW((temp_ / "System").c_str(),
                                   FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM));
  // Hidden is left out, and so is System with the M inside it.
  EXPECT_EQ(Walk(), (Log{"folder R/.", "folder R/..", "folder R/F/.", "folder R/F/..",
                         "file R/F/M 0", "folder R/F"}));
}
#endif

TEST_F(FileWalker, AnExceptionFromTheVisitorEndsTheWalk) {
  MakeFile("A/M");
  MakeFile("B");
  std::vector<std::string> visited;
  const auto visit = [&](const std::string& path, const FileInfo&) {
    visited.push_back(FileNameOf(path));
    if (visited.back() == "M") throw std::runtime_error("stop");
  };
  EXPECT_THROW(WalkFolderTree(Root(), visit), std::runtime_error);
  // The throw ends the walk at once: neither folder A nor B is visited.
  EXPECT_EQ(visited, (Log{".", "..", ".", "..", "M"}));
}

TEST(FileNameOf, TakesThePartAfterTheLastSeparator) {
  EXPECT_EQ(FileNameOf("R/F/M"), "M");
  EXPECT_EQ(FileNameOf("R/.."), "..");
  EXPECT_EQ(FileNameOf("M"), "M");
  // A path ending in a separator has an empty name.
  EXPECT_EQ(FileNameOf("R/F/"), "");
}

#ifdef _WIN32
TEST(FileNameOf, TakesThePartAfterABackslashOrADriveToo) {
  EXPECT_EQ(FileNameOf("C:\\F\\M"), "M");
  // A drive letter with its colon ends the folder part as well.
  EXPECT_EQ(FileNameOf("C:M"), "M");
}
#endif

}  // namespace
}  // namespace mervatil
