#include "platform/file_io.h"

#include <cerrno>
#include <new>
#include <stdexcept>

#ifdef _WIN32
#include <chrono>
#include <cstdio>
#include <memory>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mervatil {
namespace {

// A buffer of size bytes, or the error that says the file is too large.
void SizeBuffer(std::string& buffer, std::uintmax_t size, const std::string& name) {
  if (size > buffer.max_size()) throw FileTooLargeError(name);
  try {
    buffer.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    throw FileTooLargeError(name);
  } catch (const std::length_error&) {
    throw FileTooLargeError(name);
  }
}

}  // namespace

FileTooLargeError::FileTooLargeError(const std::string& path)
    : IoError(EFBIG, path), text_("file too large to read: " + path) {}

#ifdef _WIN32

FileContents ReadFileContents(const std::filesystem::path& path) {
  const std::string name = path.string();
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  errno = 0;
  std::unique_ptr<std::FILE, Closer> file(std::fopen(name.c_str(), "rb"));
  if (!file) throw IoError(errno ? errno : EIO, name);
  FileContents contents;
  char chunk[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
    const std::size_t had = contents.bytes.size();
    SizeBuffer(contents.bytes, had + got, name);
    contents.bytes.replace(had, got, chunk, got);
    if (got < sizeof chunk) {
      if (std::ferror(file.get())) throw IoError(errno ? errno : EIO, name);
      break;
    }
  }
  std::error_code error;
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) throw IoError(error.value(), name);
  contents.lastWrite = std::chrono::system_clock::to_time_t(
      std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(time)));
  return contents;
}

#else

FileContents ReadFileContents(const std::filesystem::path& path) {
  const std::string name = path.string();
  // open, fstat, read, close: the size from fstat sizes the buffer once and, for a file that
  // does not change meanwhile, one read fills it.
  int fd;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw IoError(errno, name);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  struct stat status {};
  if (::fstat(fd, &status) != 0) throw IoError(errno, name);
  FileContents contents;
  contents.lastWrite = status.st_mtim.tv_sec;
  // One byte more than the size tells a file that grew since; files of the system that report
  // no size (size 0) are read until their end as well.
  const std::uintmax_t size = status.st_size > 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
  std::string& bytes = contents.bytes;
  SizeBuffer(bytes, size + 1, name);
  std::size_t filled = 0;
  for (;;) {
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw IoError(errno, name);
    }
    filled += static_cast<std::size_t>(got);
    if (got == 0 || filled == size) break;  // the end, or all that fstat promised
    if (filled == bytes.size()) SizeBuffer(bytes, bytes.size() * 2, name);
  }
  bytes.resize(filled);
  return contents;
}

#endif

std::string ReadFileBytes(const std::filesystem::path& path) {
  return ReadFileContents(path).bytes;
}

}  // namespace mervatil
