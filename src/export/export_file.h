#pragma once

#include <filesystem>
#include <string_view>

namespace mervatil {

enum class ExportFileMode { Overwrite, Append };

// Writes an export file whole or not at all: the new content (for Append, the old content
// followed by bytes) goes to a new file in the same folder, which is flushed to the disk and then
// renamed over the old one. Until that rename the old file stays as it was; after it the new one
// is complete. A file reached through a symbolic link is replaced where it lies, keeping the link
// and the old file's permissions.
//
// Throws IoError naming path when anything fails (also a write-protected old file); the new file
// is removed then and the old one is untouched.
void WriteExportFile(const std::filesystem::path& path, std::string_view bytes,
                     ExportFileMode mode);

}  // namespace mervatil
