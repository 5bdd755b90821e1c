#include "platform/whole_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/errors.h"
#include "platform/file_io.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

// The file a link leads to, so that the link itself is not replaced by a plain file.
fs::path FinalTarget(fs::path path) {
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
    const fs::path next = fs::read_symlink(path, error);
    if (error) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

int ErrorOr(int error) {
  return error ? error : EIO;
}

// A new file beside target with a name of its own; mkstemp never opens an existing file or a
// link someone placed there.
class TemporaryFile {
 public:
  TemporaryFile(const fs::path& target, const std::string& name) : name_(name) {
    std::string pattern = target.string() + ".XXXXXX";
    errno = 0;
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw IoError(ErrorOr(errno), name_);
    path_ = pattern;
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
      const int error = errno;
      ::close(fd);
      Remove();
      throw IoError(ErrorOr(error), name_);
    }
  }
  ~TemporaryFile() {
    if (file_) std::fclose(file_);
    if (!path_.empty()) Remove();
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(std::string_view bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail(errno);
  }

  // Flushed to the disk and closed, then renamed to target.
  void ReplaceWith(const fs::path& target, fs::perms permissions) {
    errno = 0;
    if (std::fflush(file_) != 0) Fail(errno);
    if (::fsync(::fileno(file_)) != 0) Fail(errno);
    if (::fchmod(::fileno(file_), static_cast<mode_t>(permissions)) != 0) Fail(errno);
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) Fail(errno);
    std::error_code error;
    fs::rename(path_, target, error);
    if (error) Fail(error.value());
    path_.clear();
  }

 private:
  [[noreturn]] void Fail(int error) { throw IoError(ErrorOr(error), name_); }
  void Remove() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }

  std::string name_;
  fs::path path_;
  std::FILE* file_ = nullptr;
};

void WriteInPlace(const fs::path& target, const std::string& name, std::string_view bytes,
                  WholeFileMode mode) {
  errno = 0;
  std::FILE* file = std::fopen(target.c_str(), mode == WholeFileMode::Append ? "ab" : "wb");
  if (!file) throw IoError(ErrorOr(errno), name);
  errno = 0;
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  const int error = errno;
  errno = 0;
  const bool closed = std::fclose(file) == 0;
  if (!written) throw IoError(ErrorOr(error), name);
  if (!closed) throw IoError(ErrorOr(errno), name);
}

// What the user's umask allows a new file.
fs::perms NewFilePermissions() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<fs::perms>(0666 & ~mask);
}

// Makes the rename itself survive a power cut; a failure here loses nothing already written.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

void WriteWholeFile(const fs::path& path, std::string_view bytes, WholeFileMode mode) {
  const std::string name = path.string();
  const fs::path target = FinalTarget(path);

  std::error_code statusError;
  const fs::file_status old = fs::status(target, statusError);
  const bool exists = !statusError && fs::exists(old);
  if (exists) {
    if (fs::is_directory(old)) throw IoError(EISDIR, name);
    // A device or a pipe (/dev/null, a terminal) cannot be replaced and is written as it is.
    if (!fs::is_regular_file(old)) {
      WriteInPlace(target, name, bytes, mode);
      return;
    }
    // A file made read-only keeps its content, though its folder would let it be replaced.
    if (::access(target.c_str(), W_OK) != 0) throw IoError(ErrorOr(errno), name);
  }
  const std::string oldContent =
      exists && mode == WholeFileMode::Append ? ReadFileBytes(target) : std::string();

  TemporaryFile file(target, name);
  file.Write(oldContent);
  file.Write(bytes);
  // mkstemp gives 0600; a new file gets what the user's umask allows any new file.
  file.ReplaceWith(target, exists ? old.permissions() : NewFilePermissions());
  SyncFolder(target.parent_path());
}

}  // namespace mervatil
