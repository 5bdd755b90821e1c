#pragma once

#include <filesystem>
#include <string_view>

namespace mervatil {

enum class WholeFileMode { Overwrite, Append };

// Writes a file a user keeps whole or not at all: the new content (for Append, the old content
// followed by bytes) goes to a new file in the same folder (temporary_file_name.h), which is
// flushed to the disk and then takes the old one's place (rename; MoveFileExW on Windows). A reader (or the next start after a crash or a kill) finds either the old file or the
// complete new one; temporary files of the same target that an earlier run left behind are
// removed after a successful write. On Linux a file reached through a symbolic link is replaced
// where it lies, keeping the link and the old file's permissions; a link is followed only where
// the kernel's protection of shared folders would follow it. A device such as /dev/null is
// written as it is.
//
// Throws IoError naming path when anything fails (also for a write-protected old file, or a
// file another program holds open on Windows); the new file is removed then and the old one is
// untouched.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes,
                    WholeFileMode mode = WholeFileMode::Overwrite);

}  // namespace mervatil
