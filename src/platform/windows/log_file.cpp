#include "platform/log_file.h"

#include <windows.h>

#include <algorithm>

#include "platform/system_path.h"
#include "platform/windows/windows_error.h"

namespace mervatil {
namespace {

// Others may read the log (and rename or delete it) while it is written.
constexpr DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

void WriteAndClose(const std::filesystem::path& path, DWORD access, DWORD disposition,
                   std::string_view text) {
  const HANDLE file = ::CreateFileW(path.c_str(), access, kShared, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw LastIoError(PathText(path));
  while (!text.empty()) {
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1 << 30));
    if (!::WriteFile(file, text.data(), size, &written, nullptr) || written == 0) {
      const IoError error = LastIoError(PathText(path));
      ::CloseHandle(file);
      throw error;
    }
    text.remove_prefix(written);
  }
  if (!::CloseHandle(file)) throw LastIoError(PathText(path));
}

}  // namespace

void StartLogFile(const std::filesystem::path& path) {
  WriteAndClose(path, GENERIC_WRITE, CREATE_ALWAYS, {});
}

void AppendToLogFile(const std::filesystem::path& path, std::string_view bytes) {
  // Append-only access: every write goes to the end, also with another writer at work.
  WriteAndClose(path, FILE_APPEND_DATA, OPEN_ALWAYS, bytes);
}

}  // namespace mervatil
