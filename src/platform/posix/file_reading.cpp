#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_buffer.h"
#include "platform/file_io.h"
#include "platform/system_path.h"

namespace mervatil {

FileContents ReadFileContents(const std::filesystem::path& path) {
  const std::string name = PathText(path);
  // open, fstat, read, close: the size from fstat sizes the buffer once and, for a file that
  // does not change meanwhile, one read fills it.
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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

}  // namespace mervatil
