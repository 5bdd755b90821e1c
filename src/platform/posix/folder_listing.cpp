/*
 * Is the POSIX side of the file walker. It lists a folder's names through std::filesystem,
 * classifies an entry with lstat and stat, tests whether a folder opens, and finds where a path's
 * last name begins.
 */
#include "platform/folder_listing.h"

#include "platform/file_walker.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace mervatil {

const char kPathSeparator = '/';

bool IsPathSeparator(char c) {
  return c == '/';
}

std::optional<std::vector<std::string>> ListFolderNames(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The error_code overload keeps failures out of exceptions, so a folder that cannot be opened
  // yields nothing.
  fs::directory_iterator entry(fs::path(folder), error);
  if (error) return std::nullopt;
  std::vector<std::string> names;
  for (const fs::directory_iterator end; entry != end; entry.increment(error)) {
    std::string name = entry->path().filename().native();
    // The iterator never yields "." or "..", and dropping every other name that begins with "."
    // drops the hidden entries.
    if (!name.empty() && name.front() != '.') names.push_back(std::move(name));
  }
  return names;
}

// One lstat, and a second look only for a link, at what it points to.
EntryKind ExamineEntry(const std::string& path, std::uintmax_t& size) {
  struct stat status {};
  // An entry that has vanished or cannot be examined counts as Other, and the walker skips it.
  if (::lstat(path.c_str(), &status) != 0) return EntryKind::Other;
  const bool link = S_ISLNK(status.st_mode);
  // stat follows the link, so a broken link fails here and counts as Other.
  if (link && ::stat(path.c_str(), &status) != 0) return EntryKind::Other;
  if (S_ISDIR(status.st_mode)) return link ? EntryKind::LinkToFolder : EntryKind::Folder;
  // Devices, pipes and sockets are never read: reading them could block.
  if (!S_ISREG(status.st_mode)) return EntryKind::Other;
  size = static_cast<std::uintmax_t>(status.st_size);
  return EntryKind::File;
}

std::optional<std::string> FolderListingProblem(const std::string& folder) {
  errno = 0;
  DIR* dir = ::opendir(folder.c_str());
  // Opening the folder, rather than only testing that it exists, also reports missing permission,
  // and the message comes from the generic error category.
  if (!dir) return std::generic_category().message(errno ? errno : EIO);
  ::closedir(dir);
  return std::nullopt;
}

std::size_t FileNameStart(const std::string& path) {
  const auto last = path.find_last_of('/');
  // For example, "/a/b" gives 3 and "b" gives 0.
  return last == std::string::npos ? 0 : last + 1;
}

}  // namespace mervatil
