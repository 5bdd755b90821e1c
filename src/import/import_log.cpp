#include "import/import_log.h"

#include <cerrno>
#include <string>

#include "platform/errors.h"

#ifdef _WIN32
#include <cstdio>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace mervatil {
namespace {

// Opens, writes text and closes; the file is created when missing. truncate empties it first.
void WriteAndClose(const std::filesystem::path& path, bool truncate, std::string_view text) {
  const std::string name = path.string();
#ifdef _WIN32
  errno = 0;
  std::FILE* file = std::fopen(name.c_str(), truncate ? "wb" : "ab");
  if (!file) throw IoError(errno ? errno : EIO, name);
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const int writeError = errno;
  if (std::fclose(file) != 0 || !written) throw IoError(written ? errno : writeError, name);
#else
  // Plain system calls: the log costs one open, write and close per line, nothing more.
  const int fd =
      ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND), 0666);
  if (fd < 0) throw IoError(errno, name);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      throw IoError(error, name);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) throw IoError(errno, name);
#endif
}

}  // namespace

void ImportLog::Create() const {
  WriteAndClose(path_, true, {});
}

void ImportLog::Append(std::string_view text) const {
  std::string line(text);
  line += "\r\n";
  WriteAndClose(path_, false, line);
}

}  // namespace mervatil
