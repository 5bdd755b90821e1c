/*
 * Lists folders and classifies paths on Windows. FolderSearch wraps a FindFirstFileExW search for
 * every name in a folder and keeps the code of a failed start. ListFolderNames and
 * FolderListingProblem each build one and read its outcome the same way, so an empty drive root
 * counts as listable in both. ExamineEntry opens links and junctions to report what they lead to.
 */
#include "platform/folder_listing.h"

#include "platform/file_walker.h"

#include <windows.h>

#include <system_error>

#include "platform/windows/wide_text.h"
#include "platform/windows/windows_error.h"

namespace mervatil {
namespace {

constexpr DWORD kHidden = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

class FolderSearch {
 public:
  // A backslash is added only when missing, so "C:\" and "C:\data" become "C:\*" and "C:\data\*";
  // an empty folder name gives "*".
  explicit FolderSearch(const std::string& folder) {
    std::wstring pattern = WideFromUtf8(folder);
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    handle_ = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found_, FindExSearchNameMatch,
                                 nullptr, FIND_FIRST_EX_LARGE_FETCH);
    // The code is taken at once, before another call can change GetLastError.
    error_ = handle_ == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
  }
  ~FolderSearch() {
    if (handle_ != INVALID_HANDLE_VALUE) ::FindClose(handle_);
  }
  FolderSearch(const FolderSearch&) = delete;
  FolderSearch& operator=(const FolderSearch&) = delete;

  // ERROR_FILE_NOT_FOUND: nothing matched, which only an empty drive's root gives.
  DWORD Error() const { return error_; }
  bool Found() const { return handle_ != INVALID_HANDLE_VALUE; }
  const WIN32_FIND_DATAW& Entry() const { return found_; }
  // False both at the end of the listing and on failure; either ends the loop.
  bool Next() { return ::FindNextFileW(handle_, &found_) != 0; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAW found_{};
  DWORD error_ = ERROR_SUCCESS;
};

bool IsFolder(const std::string& folder) {
  const DWORD attributes = ::GetFileAttributesW(WideFromUtf8(folder).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

const char kPathSeparator = '\\';

bool IsPathSeparator(char c) {
  return c == '\\' || c == '/';
}

std::optional<std::vector<std::string>> ListFolderNames(const std::string& folder) {
  FolderSearch search(folder);
  std::vector<std::string> names;
  if (!search.Found()) {
    // Nothing matched, yet the path is a folder: an empty list rather than a failure.
    if (search.Error() == ERROR_FILE_NOT_FOUND && IsFolder(folder)) return names;
    return std::nullopt;
  }
  do {
    const WIN32_FIND_DATAW& entry = search.Entry();
    // Skips every name starting with '.', "." and ".." included, and every hidden or system entry.
    if (entry.cFileName[0] == L'.' || (entry.dwFileAttributes & kHidden)) continue;
    names.push_back(Utf8FromWide(entry.cFileName));
  } while (search.Next());
  return names;
}

EntryKind ExamineEntry(const std::string& path, std::uintmax_t& size) {
  const std::wstring wide = WideFromUtf8(path);
  WIN32_FILE_ATTRIBUTE_DATA own{};
  if (!::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &own)) return EntryKind::Other;
  const bool folder = own.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
  // Without a reparse point the entry's own attributes are final; size is set only when the result
  // is File.
  if (!(own.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    if (folder) return EntryKind::Folder;
    size = (static_cast<std::uintmax_t>(own.nFileSizeHigh) << 32) | own.nFileSizeLow;
    return EntryKind::File;
  }
  // A link or a junction: what it leads to, if anything.
  const HANDLE target = ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened, and the open follows the link, so a link
  // leading nowhere fails here and is Other.
  if (target == INVALID_HANDLE_VALUE) return EntryKind::Other;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = ::GetFileInformationByHandle(target, &information);
  ::CloseHandle(target);
  if (!known) return EntryKind::Other;
  if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return EntryKind::LinkToFolder;
  size = (static_cast<std::uintmax_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
  return EntryKind::File;
}

std::optional<std::string> FolderListingProblem(const std::string& folder) {
  FolderSearch search(folder);
  if (search.Found() || (search.Error() == ERROR_FILE_NOT_FOUND && IsFolder(folder)))
    return std::nullopt;
  // The Windows code goes through its errno counterpart, so the message reads as on other systems.
  return std::generic_category().message(ErrnoOfWindowsError(search.Error()));
}

std::size_t FileNameStart(const std::string& path) {
  // ':' also ends a drive prefix, so "C:name" gives 2.
  const auto last = path.find_last_of("\\/:");
  return last == std::string::npos ? 0 : last + 1;
}

}  // namespace mervatil
