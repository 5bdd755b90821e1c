#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "settings/version_text.h"

namespace mervatil {

// Writes the version history as Windows-1252 text with CR LF line ends, the file created anew or
// emptied. afterVersionLine runs once the line naming this version (line 4) is in the file.
// Throws IoError naming the file; lines written before a failure stay.
void WriteHistoryFile(const std::filesystem::path& path, std::string_view supportAddress,
                      const std::function<void()>& afterVersionLine);

}  // namespace mervatil
