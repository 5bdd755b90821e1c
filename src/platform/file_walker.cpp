#include "platform/file_walker.h"

#include <algorithm>
#include <string>

#include "platform/folder_listing.h"

namespace mervatil {
namespace {

// listPath opens the folder; reportPath is how its entries are named to the visitor. The two
// differ only for a root whose trailing separator was dropped ("/" or "C:\").
void WalkFolder(const std::string& listPath, const std::string& reportPath,
                const FileVisitor& visit) {
  auto names = ListFolderNames(listPath);
  if (!names) return;
  std::sort(names->begin(), names->end());

  const FileInfo folderInfo{.isFolder = true, .size = 0};
  const std::string prefix = reportPath + kPathSeparator;
  visit(prefix + ".", folderInfo);
  visit(prefix + "..", folderInfo);

  for (const std::string& name : *names) {
    const std::string path = prefix + name;
    std::uintmax_t size = 0;
    switch (ExamineEntry(path, size)) {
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

}  // namespace

void WalkFolderTree(const std::string& root, const FileVisitor& visit) {
  std::string reportRoot = root;
  if (!reportRoot.empty() && IsPathSeparator(reportRoot.back())) reportRoot.pop_back();
  WalkFolder(root, reportRoot, visit);
}

std::string FileNameOf(const std::string& path) {
  return path.substr(FileNameStart(path));
}

}  // namespace mervatil
