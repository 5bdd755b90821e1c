#include "platform/file_io.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "address_sanitizer.h"
#include "posix_only.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
 protected:
  fs::path Make(const std::string& name, const std::string& bytes) const {
    const fs::path path = temp_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  testing::TempFolder temp_;
};

TEST_F(FileIo, ReadsEveryByteAndTheTimeOfTheSameFile) {
  for (const std::size_t size : {0u, 1u, 4095u, 65536u, 65537u, 3u << 20}) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    const fs::path path = Make("f" + std::to_string(size), bytes);
    using namespace std::chrono;
    fs::last_write_time(path, file_clock::from_sys(sys_seconds(1012345679s) + 999999us));

    const FileContents contents = ReadFileContents(path);
    EXPECT_EQ(contents.bytes, bytes) << size;
    EXPECT_EQ(contents.lastWrite, 1012345679) << size;  // seconds, rounded down
    EXPECT_EQ(ReadFileBytes(path), bytes) << size;
  }
}

TEST_F(FileIo, ReadsAFileThatReportsNoSizeToItsEnd) {
  MERVATIL_SKIP_UNLESS_POSIX("/proc");
  // Files of the system's own kind report the size 0 and still have content.
  const std::string status = ReadFileBytes("/proc/self/status");
  EXPECT_NE(status.find("Name:"), std::string::npos);
  EXPECT_EQ(status.back(), '\n');
}

TEST_F(FileIo, AFileThatCannotBeReadIsAnIoErrorNamingIt) {
  const std::string missing = (temp_ / "missing").string();
  try {
    ReadFileBytes(missing);
    FAIL() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code().value(), ENOENT);
    EXPECT_EQ(error.path(), missing);
  }
  EXPECT_THROW(ReadFileBytes(temp_.path()), IoError);  // a folder
}

#ifndef _WIN32
// A sparse file of 1 TiB, or nothing when the file system cannot hold one. (Unused where the
// address sanitizer skips the test.)
[[maybe_unused]] std::optional<fs::path> HugeSparseFile(const fs::path& folder) {
  const fs::path path = folder / "huge";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return std::nullopt;
  const bool made = ::ftruncate(fd, off_t{1} << 40) == 0;
  ::close(fd);
  if (!made) return std::nullopt;
  return path;
}

// Exits 0 when reading path with 4 GiB of address space fails with the error text expected.
[[maybe_unused]] [[noreturn]] void ReadUnderAddressLimit(const fs::path& path,
                                                         const std::string& expected) {
  const rlimit limit{rlim_t{4} << 30, rlim_t{4} << 30};
  if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
  try {
    ReadFileBytes(path);
  } catch (const IoError& error) {
    std::_Exit(error.what() == expected && error.path() == path.string() ? 0 : 1);
  }
  std::_Exit(2);
}

TEST_F(FileIo, AFileTooLargeForMemoryIsAnIoErrorSayingSo) {
#ifdef MERVATIL_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
  const auto huge = HugeSparseFile(temp_.path());
  if (!huge) GTEST_SKIP() << "no sparse file of 1 TiB here";
  const std::string expected = "file too large to read: " + huge->string();
  // In a child with a limit on its address space, so that no buffer of that size can be had
  // whatever the machine's memory and its overcommit setting.
  EXPECT_EXIT(ReadUnderAddressLimit(*huge, expected), ::testing::ExitedWithCode(0), "");
#endif
}
#else
MERVATIL_POSIX_ONLY_TEST_F(FileIo, AFileTooLargeForMemoryIsAnIoErrorSayingSo, "setrlimit")
#endif

}  // namespace
}  // namespace mervatil
