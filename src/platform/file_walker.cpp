#include "platform/file_walker.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace mervatil {
namespace {

namespace fs = std::filesystem;

// The names in a folder, or nothing when it cannot be opened. A failure part way through ends the
// listing with what was read so far. The folder is closed again before anything below it is
// opened, so that deep trees do not pile up open handles.
std::optional<std::vector<std::string>> ListFolder(const std::string& folder) {
  std::error_code error;
  fs::directory_iterator entry(fs::path(folder), error);
  if (error) return std::nullopt;
  std::vector<std::string> names;
  for (const fs::directory_iterator end; entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool IsHidden(const std::string& name) {
  return !name.empty() && name.front() == '.';
}

enum class EntryKind { Folder, LinkToFolder, File, Other };

// What an entry is, from one lstat (a second look only for a link, at what it points to), and
// for a file its size.
EntryKind Examine(const std::string& path, std::uintmax_t& size) {
#ifdef _WIN32
  std::error_code error;
  const fs::file_status own = fs::symlink_status(path, error);
  if (error) return EntryKind::Other;
  const fs::file_status target = fs::is_symlink(own) ? fs::status(path, error) : own;
  if (error) return EntryKind::Other;
  if (fs::is_directory(target))
    return fs::is_symlink(own) ? EntryKind::LinkToFolder : EntryKind::Folder;
  if (!fs::is_regular_file(target)) return EntryKind::Other;
  size = fs::file_size(path, error);
  return error ? EntryKind::Other : EntryKind::File;
#else
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return EntryKind::Other;
  const bool link = S_ISLNK(status.st_mode);
  if (link && ::stat(path.c_str(), &status) != 0) return EntryKind::Other;
  if (S_ISDIR(status.st_mode)) return link ? EntryKind::LinkToFolder : EntryKind::Folder;
  if (!S_ISREG(status.st_mode)) return EntryKind::Other;
  size = static_cast<std::uintmax_t>(status.st_size);
  return EntryKind::File;
#endif
}

// listPath opens the folder; reportPath is how its entries are named to the visitor. The two
// differ only for a root whose trailing separator was dropped ("/" or "C:\").
void WalkFolder(const std::string& listPath, const std::string& reportPath,
                const FileVisitor& visit) {
  const auto names = ListFolder(listPath);
  if (!names) return;

  const FileInfo folderInfo{.isFolder = true, .size = 0};
  visit(reportPath + "/.", folderInfo);
  visit(reportPath + "/..", folderInfo);

  for (const std::string& name : *names) {
    if (IsHidden(name)) continue;
    const std::string path = reportPath + "/" + name;
    std::uintmax_t size = 0;
    switch (Examine(path, size)) {
      case EntryKind::Folder:
        WalkFolder(path, path, visit);
        visit(path, folderInfo);
        break;
      case EntryKind::LinkToFolder:
        // Reported but never entered: a link to an ancestor would never end.
        visit(path, folderInfo);
        break;
      case EntryKind::File:
        visit(path, FileInfo{.isFolder = false, .size = size});
        break;
      case EntryKind::Other:
        break;
    }
  }
}

bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

}  // namespace

void WalkFolderTree(const std::string& root, const FileVisitor& visit) {
  std::string reportRoot = root;
  if (!reportRoot.empty() && IsSeparator(reportRoot.back())) reportRoot.pop_back();
  WalkFolder(root, reportRoot, visit);
}

std::string FileNameOf(const std::string& path) {
#ifdef _WIN32
  const auto last = path.find_last_of("\\/:");
#else
  const auto last = path.find_last_of('/');
#endif
  return last == std::string::npos ? path : path.substr(last + 1);
}

}  // namespace mervatil
