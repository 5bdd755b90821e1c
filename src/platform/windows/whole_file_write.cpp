#include "platform/whole_file_write.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/system_path.h"
#include "platform/temporary_file_name.h"
#include "platform/windows/windows_error.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() {
    const bool closed = !Valid() || ::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

void WriteAll(HANDLE file, std::string_view bytes, const std::string& name) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
    if (!::WriteFile(file, bytes.data(), size, &written, nullptr) || written == 0)
      throw LastIoError(name);
    bytes.remove_prefix(written);
  }
}

std::string RandomSuffix(std::mt19937& random) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
  std::string suffix;
  for (int i = 0; i < 6; ++i) suffix += kLetters[pick(random)];
  return suffix;
}

// A new file beside target with a name of its own. Opened without sharing: while it is written
// nobody else can open, rename or delete it, so that a later writer does not take it for stale.
class TemporaryFile {
 public:
  TemporaryFile(const fs::path& target, const std::string& name) : name_(name) {
    std::random_device seed;
    std::mt19937 random(seed());
    const std::string prefix = TemporaryNamePrefix(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = target.parent_path() / PathFromText(prefix + RandomSuffix(random));
      file_ = ::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file_ != INVALID_HANDLE_VALUE) return;
      if (::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    const IoError error = LastIoError(name_);
    path_.clear();
    throw error;
  }
  ~TemporaryFile() {
    if (file_ != INVALID_HANDLE_VALUE) ::CloseHandle(file_);
    if (!path_.empty()) ::DeleteFileW(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(std::string_view bytes) { WriteAll(file_, bytes, name_); }

  // Flushed to the disk and closed, then moved into target's place, the move itself written
  // through. The new file takes over the old one's attributes (hidden, for one); ReplaceFileW
  // would keep more, but where it fails half-way it leaves a file of its own behind.
  void ReplaceWith(const fs::path& target, DWORD oldAttributes) {
    if (!::FlushFileBuffers(file_)) throw LastIoError(name_);
    const bool closed = ::CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    if (!closed) throw LastIoError(name_);
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (oldAttributes != INVALID_FILE_ATTRIBUTES && (oldAttributes & kKept))
      ::SetFileAttributesW(path_.c_str(), oldAttributes & kKept);
    if (!::MoveFileExW(path_.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      throw LastIoError(name_);
    path_.clear();
  }

 private:
  std::string name_;
  fs::path path_;
  HANDLE file_ = INVALID_HANDLE_VALUE;
};

// NUL, CON and the like cannot be replaced and are written as they are.
bool WrittenAsDevice(const fs::path& target, const std::string& name, std::string_view bytes) {
  Handle device(::CreateFileW(target.c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!device.Valid() || ::GetFileType(device.Get()) == FILE_TYPE_DISK) return false;
  WriteAll(device.Get(), bytes, name);
  if (!device.Close()) throw LastIoError(name);
  return true;
}

}  // namespace

void WriteWholeFile(const fs::path& target, std::string_view bytes, WholeFileMode mode) {
  const std::string name = PathText(target);
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) throw IoError(EISDIR, name);
    // A file made read-only keeps its content, though its folder would let it be replaced.
    if (attributes & FILE_ATTRIBUTE_READONLY) throw IoError(EACCES, name);
  }
  if (WrittenAsDevice(target, name, bytes)) return;
  const std::string oldContent =
      exists && mode == WholeFileMode::Append ? ReadFileBytes(target) : std::string();

  {
    TemporaryFile file(target, name);
    file.Write(oldContent);
    file.Write(bytes);
    file.ReplaceWith(target, attributes);
  }
  ForEachTemporaryFileOf(target, [](const fs::path& stale) {
    // A writer at work holds its file unshared, and the deletion is refused.
    ::DeleteFileW(stale.c_str());
  });
}

}  // namespace mervatil
