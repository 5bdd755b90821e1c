#include "platform/whole_file_write.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/errors.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

// The file a link leads to, so that the link itself is not replaced by a plain file.
fs::path FinalTarget(fs::path path) {
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(path, error); ++hops) {
    const fs::path next = fs::read_symlink(path, error);
    if (error) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

std::string UniqueSuffix() {
  static std::mt19937_64 generator{std::random_device{}()};
  char text[32];
  std::snprintf(text, sizeof text, ".%012llx.tmp",
                static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFull));
  return text;
}

void SyncFolder([[maybe_unused]] const fs::path& folder) {
#ifndef _WIN32
  // Makes the rename itself survive a power cut; a failure here loses nothing already written.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#endif
}

}  // namespace

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
  const std::string name = path.string();
  const fs::path target = FinalTarget(path);
#ifndef _WIN32
  // A file made read-only keeps its contents, though its folder would let it be replaced.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
    throw IoError(errno, name);
  }
#endif

  fs::path temp;
  std::FILE* file = nullptr;
  for (int attempt = 0; !file && attempt < 100; ++attempt) {
    temp = target;
    temp += UniqueSuffix();
    errno = 0;
    // "x": never an existing file, and never through a link someone placed there.
    file = std::fopen(temp.string().c_str(), "wbx");
    if (!file && errno != EEXIST) throw IoError(errno ? errno : EIO, name);
  }
  if (!file) throw IoError(EEXIST, name);

  const auto fail = [&](int error) {
    if (file) std::fclose(file);
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw IoError(error ? error : EIO, name);
  };

  // The new file gets the old one's permissions.
  std::error_code statusError;
  const fs::file_status old = fs::status(target, statusError);
  if (!statusError && fs::exists(old)) {
    std::error_code ignored;
    fs::permissions(temp, old.permissions(), ignored);
  }

  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) fail(errno);
  if (std::fflush(file) != 0) fail(errno);
#ifndef _WIN32
  if (::fsync(::fileno(file)) != 0) fail(errno);
#endif
  const int closed = std::fclose(file);
  file = nullptr;
  if (closed != 0) fail(errno);

  std::error_code renameError;
  fs::rename(temp, target, renameError);
  if (renameError) fail(renameError.value());
  SyncFolder(target.parent_path());
}

}  // namespace mervatil
