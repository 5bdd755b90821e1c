#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace mervatil {

// What the walker tells of an entry.
struct FileInfo {
  bool isFolder = false;
  std::uintmax_t size = 0;  // 0 for folders
};

// Called for each reported entry with its full path (the root, the native separator and the
// names below it) as a path text (system_path.h).
using FileVisitor = std::function<void(const std::string& path, const FileInfo& info)>;

// Walks the folder tree below root (one trailing separator of root is dropped):
// - in each folder "." and ".." come first, reported as folders and never entered; then the other
//   entries in byte order of their names;
// - hidden entries (names beginning with "."; on Windows also entries with the hidden or the
//   system attribute) are neither reported nor entered;
// - a folder is walked completely first and reported afterwards;
// - a link to a folder is reported as a folder but not entered; a link to a file is a file;
//   entries that are neither files nor folders (devices, pipes, sockets, broken links) are not
//   reported, so that reading them can never block;
// - a folder that cannot be listed contributes nothing and is no error.
// An exception from the visitor ends the walk and is passed on.
void WalkFolderTree(const std::string& root, const FileVisitor& visit);

// The part of a path after its last separator (on Windows also after ":").
std::string FileNameOf(const std::string& path);

// Why a folder cannot be listed, in the system's words, or nothing when it can.
std::optional<std::string> FolderListingProblem(const std::string& folder);

}  // namespace mervatil
