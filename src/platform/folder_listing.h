#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mervatil {

// The system's part of the file walker; paths are path texts (see system_path.h).

// The path separator the walker joins names with.
extern const char kPathSeparator;
bool IsPathSeparator(char c);

// The names in a folder that a walk sees: neither "." and ".." nor hidden entries (on Linux
// names beginning with "."; on Windows those too, and entries with the hidden or the system
// attribute). Nothing when the folder cannot be opened; a failure part way through ends the list
// with what was read so far. The folder is closed again before this returns, so that deep trees
// do not pile up open handles.
std::optional<std::vector<std::string>> ListFolderNames(const std::string& folder);

enum class EntryKind { Folder, LinkToFolder, File, Other };

// What an entry is (a link is looked through once), and for a file its size.
EntryKind ExamineEntry(const std::string& path, std::uintmax_t& size);

// Where the name of an entry begins: after the last separator (on Windows also after ":").
std::size_t FileNameStart(const std::string& path);

}  // namespace mervatil
