#pragma once

#include <filesystem>
#include <string_view>

#include "platform/whole_file_write.h"

namespace mervatil {

using ExportFileMode = WholeFileMode;

// Export files are written whole or not at all (see WriteWholeFile).
inline void WriteExportFile(const std::filesystem::path& path, std::string_view bytes,
                            ExportFileMode mode) {
  WriteWholeFile(path, bytes, mode);
}

}  // namespace mervatil
