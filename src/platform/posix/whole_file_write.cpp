#include "platform/whole_file_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/system_path.h"
#include "platform/temporary_file_name.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

int ErrorOr(int error) {
  return error ? error : EIO;
}

// The user's umask, read once before any thread of the program can create a file: setting it
// to read it would race with files made meanwhile. Linux shows it in /proc without changing it.
mode_t ReadUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

const mode_t kUmask = ReadUmask();

// Links are followed as the kernel follows them with fs.protected_symlinks: a link in a sticky
// folder that others may write to (/tmp) is followed only by its owner, or when it belongs to
// the folder's owner. Anything else may be a trap set by another user, and fails as the kernel
// fails it: "Permission denied".
void CheckLinkMayBeFollowed(const fs::path& link, const std::string& name) {
  struct stat own {};
  struct stat folder {};
  const fs::path parent = link.parent_path().empty() ? fs::path(".") : link.parent_path();
  if (::lstat(link.c_str(), &own) != 0 || ::stat(parent.c_str(), &folder) != 0) return;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  if (shared && own.st_uid != ::geteuid() && own.st_uid != folder.st_uid)
    throw IoError(EACCES, name);
}

// The file a link leads to, so that the link itself is not replaced by a plain file.
fs::path FinalTarget(fs::path path, const std::string& name) {
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
    CheckLinkMayBeFollowed(path, name);
    const fs::path next = fs::read_symlink(path, error);
    if (error) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// A temporary file left behind is removed only when no writer holds it: each writer keeps a
// lock on its own from the moment it is made.
void RemoveIfStale(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0)
    ::unlink(file.c_str());
  ::close(fd);
}

// A new file beside target with a name of its own; mkstemp never opens an existing file or a
// link someone placed there.
class TemporaryFile {
 public:
  TemporaryFile(const fs::path& target, const std::string& name) : name_(name) {
    const fs::path folder = target.parent_path();
    std::string pattern = PathText(folder.empty() ? fs::path(TemporaryNamePrefix(target))
                                                  : folder / TemporaryNamePrefix(target)) +
                          "XXXXXX";
    errno = 0;
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw IoError(ErrorOr(errno), name_);
    path_ = pattern;
    ::flock(fd, LOCK_EX);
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

  // Flushed to the disk and renamed to target; closed (and so unlocked) only then. What fsync
  // has accepted is on the disk, so closing has nothing left to fail on.
  void ReplaceWith(const fs::path& target, fs::perms permissions) {
    errno = 0;
    if (std::fflush(file_) != 0) Fail(errno);
    if (::fsync(::fileno(file_)) != 0) Fail(errno);
    if (::fchmod(::fileno(file_), static_cast<mode_t>(permissions)) != 0) Fail(errno);
    std::error_code error;
    fs::rename(path_, target, error);
    if (error) Fail(error.value());
    path_.clear();
    std::fclose(file_);
    file_ = nullptr;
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
  const std::string name = PathText(path);
  const fs::path target = FinalTarget(path, name);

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

  {
    TemporaryFile file(target, name);
    file.Write(oldContent);
    file.Write(bytes);
    // mkstemp gives 0600; a new file gets what the user's umask allows any new file.
    file.ReplaceWith(target, exists ? old.permissions() : static_cast<fs::perms>(0666 & ~kUmask));
  }
  SyncFolder(target.parent_path());
  ForEachTemporaryFileOf(target, RemoveIfStale);
}

}  // namespace mervatil
