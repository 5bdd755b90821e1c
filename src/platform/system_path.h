#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace mervatil {

// How a path is held as text: in the system's own bytes on Linux; in UTF-8 on Windows, whose
// paths are UTF-16, so that every name (Müller, Łódź, 日本) survives. The texts of the walker,
// the import log, the file-path sub-item and the command line are such texts.
std::filesystem::path PathFromText(std::string_view text);
std::string PathText(const std::filesystem::path& path);

// fopen for any path the system can name (narrow fopen on Windows knows only the ANSI code
// page). Sets errno and returns nullptr on failure.
std::FILE* OpenStdioFile(const std::filesystem::path& path, const char* mode);

}  // namespace mervatil
