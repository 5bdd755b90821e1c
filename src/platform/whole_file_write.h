#pragma once

#include <filesystem>
#include <string_view>

namespace mervatil {

// Replaces the file's contents with bytes, whole or not at all: the bytes go to a new file in the
// same folder, which is flushed to the disk and then renamed over the old one. A reader (or the
// next start after a crash or a kill) finds either the old file or the complete new one. A file
// that is a symbolic link stays one; the new contents go to the file it names, which keeps its
// permissions.
//
// On failure nothing is replaced, the new file is removed and IoError names path. A process
// ended between writing and renaming can leave the new file behind under a name ending in ".tmp".
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace mervatil
