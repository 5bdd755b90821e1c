#pragma once

#include <filesystem>
#include <string_view>

namespace mervatil {

// A log written a line at a time: every call opens the file, writes and closes it again, so that
// the file is complete on disk at every moment. Both throw IoError naming the file.

// Creates the file anew, empty (an old one is emptied).
void StartLogFile(const std::filesystem::path& path);
// Appends bytes at the end; the file is created when missing.
void AppendToLogFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace mervatil
