#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "settings/version_text.h"

namespace mervatil {

// Writes the version history as Windows-1252 text with CR LF line ends, whole or not at all: a
// failure (a full disk) leaves the file as it was. afterVersionLine runs once the file holds the
// line naming this version (line 4), that is once it is written. Throws IoError naming the file.
void WriteHistoryFile(const std::filesystem::path& path, std::string_view supportAddress,
                      const std::function<void()>& afterVersionLine);

// Whether a start writes the history: when there is none, or only an empty file, as a write that
// failed on a full disk may have left.
bool HistoryFileWanted(const std::filesystem::path& path);

}  // namespace mervatil
