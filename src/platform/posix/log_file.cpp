/*
 * Writes log bytes with raw file descriptors. Each call opens the path with create plus either
 * truncate or append, writes every byte, and closes it. Any failure raises IoError with the path
 * text.
 */
#include "platform/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/system_path.h"

namespace mervatil {
namespace {

// Plain system calls: the log costs one open, write and close per line, nothing more.
void WriteAndClose(const std::filesystem::path& path, int flags, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
  if (fd < 0) throw IoError(errno, PathText(path));
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // A write interrupted by a signal is retried, and a short write goes on from where it stopped.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so it is reported as EIO.
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      throw IoError(error, PathText(path));
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) throw IoError(errno, PathText(path));
}

}  // namespace

void StartLogFile(const std::filesystem::path& path) {
  WriteAndClose(path, O_TRUNC, {});
}

void AppendToLogFile(const std::filesystem::path& path, std::string_view bytes) {
  WriteAndClose(path, O_APPEND, bytes);
}

}  // namespace mervatil
