#include "platform/whole_file_write.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "posix_only.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class WholeFileWrite : public ::testing::Test {
 protected:
  testing::TempFolder temp_;
  fs::path target_ = temp_ / "out.txt";
};

// A run that was killed leaves its temporary file; the next write of the same target removes it.
// Files of other targets, and files that only look alike, stay.
TEST_F(WholeFileWrite, RemovesTheTemporaryFilesAnEarlierRunLeftOfTheSameTarget) {
  for (const char* name : {".out.txt.mervatil-tmp.F4wSQR", ".out.txt.mervatil-tmp.a1B2c3",
                           ".other.txt.mervatil-tmp.F4wSQR", "out.txt.F4wSQR",
                           ".out.txt.mervatil-tmp.F4wSQ", ".out.txt.mervatil-tmp.F4wSQR.bak"})
    Put(temp_ / name, "left behind");
  WriteWholeFile(target_, "new");
  EXPECT_EQ(ReadFileBytes(target_), "new");
  EXPECT_EQ(
      NamesIn(temp_.path()),
      (std::vector<std::string>{".other.txt.mervatil-tmp.F4wSQR", ".out.txt.mervatil-tmp.F4wSQ",
                                ".out.txt.mervatil-tmp.F4wSQR.bak", "out.txt", "out.txt.F4wSQR"}));
}

// A file another writer is still working on is not taken for a leftover.
#ifdef _WIN32
class HeldOpen {
 public:
  explicit HeldOpen(const fs::path& path)
      : handle_(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() { ::CloseHandle(handle_); }

 private:
  HANDLE handle_;
};
#else
class HeldOpen {
 public:
  explicit HeldOpen(const fs::path& path) : fd_(::open(path.c_str(), O_WRONLY | O_CREAT, 0600)) {
    ::flock(fd_, LOCK_EX);
  }
  ~HeldOpen() { ::close(fd_); }

 private:
  int fd_;
};
#endif

TEST_F(WholeFileWrite, KeepsTheTemporaryFileOfAWriterAtWork) {
  const fs::path working = temp_ / ".out.txt.mervatil-tmp.Wrkng1";
  {
    HeldOpen writer(working);
    WriteWholeFile(target_, "new");
    EXPECT_TRUE(fs::exists(working));
  }
  WriteWholeFile(target_, "newer");
  EXPECT_FALSE(fs::exists(working));
}

// Another program holds the file open (to read it, say) while it is replaced: afterwards the
// file is the old one or the new one, whole, and nothing else is left in the folder.
TEST_F(WholeFileWrite, AFileHeldOpenElsewhereIsOldOrNewButWhole) {
  const std::string oldBytes(100000, 'o');
  const std::string newBytes(150000, 'n');
  Put(target_, oldBytes);
  {
    std::ifstream reader(target_, std::ios::binary);
    ASSERT_TRUE(reader.is_open());
    try {
      WriteWholeFile(target_, newBytes);
      EXPECT_EQ(ReadFileBytes(target_), newBytes);
    } catch (const IoError& error) {
      EXPECT_EQ(error.path(), target_.string());
      EXPECT_EQ(ReadFileBytes(target_), oldBytes);
    }
    // What the reader had open is the old file, whole.
    std::string seen((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, oldBytes);
    EXPECT_EQ(NamesIn(temp_.path()), std::vector<std::string>{"out.txt"});
  }
  WriteWholeFile(target_, newBytes);
  EXPECT_EQ(ReadFileBytes(target_), newBytes);
}

#ifdef _WIN32
TEST_F(WholeFileWrite, ADeviceIsWrittenAsItIs) {
  WriteWholeFile("NUL", "nothing kept");
  EXPECT_EQ(NamesIn(temp_.path()), std::vector<std::string>{});
}
#endif

#ifndef _WIN32
// Writes again and again until killed; whatever a kill leaves beside the target is named as the
// writer's own temporary file, and the next write clears it away.
TEST_F(WholeFileWrite, WhatAKillLeavesIsNamedAsOursAndGoesAtTheNextWrite) {
  const std::string bytes(4 << 20, 'x');
  const std::regex ours(R"(\.out\.txt\.mervatil-tmp\.[A-Za-z0-9]{6})");
  int leftovers = 0;
  for (int round = 0; round < 30 && leftovers < 3; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) WriteWholeFile(target_, bytes);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + round * 3));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    for (const std::string& name : NamesIn(temp_.path())) {
      if (name == "out.txt") continue;
      EXPECT_TRUE(std::regex_match(name, ours)) << name;
      ++leftovers;
    }
  }
  ASSERT_GT(leftovers, 0) << "no kill came during a write";
  WriteWholeFile(target_, "done");
  EXPECT_EQ(NamesIn(temp_.path()), std::vector<std::string>{"out.txt"});
}

// With fs.protected_symlinks the kernel follows a link in a sticky folder that everybody may
// write to (/tmp) only for the link's owner or when the folder's owner owns it; the writer
// refuses the others in the same way instead of replacing the file they point to.
TEST_F(WholeFileWrite, RefusesALinkOfAnotherUserInASharedStickyFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
  const fs::path shared = temp_ / "shared";
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const fs::path precious = temp_ / "precious";
  Put(precious, "keep me");
  const fs::path planted = shared / "out.txt";
  fs::create_symlink(precious, planted);
  ASSERT_EQ(::lchown(planted.c_str(), 65534, 65534), 0);
  try {
    WriteWholeFile(planted, "overwritten");
    ADD_FAILURE() << "wrote through the link";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code().value(), EACCES);
    EXPECT_NE(std::string(error.what()).find(planted.string()), std::string::npos);
  }
  EXPECT_EQ(ReadFileBytes(precious), "keep me");
  EXPECT_TRUE(fs::is_symlink(planted));

  // The same link of the folder's owner, or of the writer, is followed as before.
  ASSERT_EQ(::lchown(planted.c_str(), 0, 0), 0);
  WriteWholeFile(planted, "written");
  EXPECT_EQ(ReadFileBytes(precious), "written");
  EXPECT_TRUE(fs::is_symlink(planted));
}

// New files get what the umask allows. The writer reads the umask once, when the program starts:
// reading it means setting it, and that would race with files other threads make meanwhile. So a
// umask changed later (which the program never does) is not seen.
TEST_F(WholeFileWrite, NewFilesTakeTheUmaskThatTheProgramStartedWith) {
  const mode_t startMask = ::umask(077);
  WriteWholeFile(target_, "x");
  ::umask(startMask);
  struct stat status {};
  ASSERT_EQ(::stat(target_.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~startMask);
  // An existing file keeps its own mode.
  ASSERT_EQ(::chmod(target_.c_str(), 0640), 0);
  WriteWholeFile(target_, "y");
  ASSERT_EQ(::stat(target_.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}
#else
MERVATIL_POSIX_ONLY_TEST_F(WholeFileWrite, WhatAKillLeavesIsNamedAsOursAndGoesAtTheNextWrite,
                           "fork and kill")
MERVATIL_POSIX_ONLY_TEST_F(WholeFileWrite, RefusesALinkOfAnotherUserInASharedStickyFolder,
                           "symbolic links anyone may make")
MERVATIL_POSIX_ONLY_TEST_F(WholeFileWrite, NewFilesFollowTheUmaskWithoutChangingItForOtherThreads,
                           "a umask")
#endif

}  // namespace
}  // namespace mervatil
