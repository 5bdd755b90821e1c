#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mervatil {

// The decoded text of a message file's bytes: the cell text after the marker substitutions, the
// restoration of the bytes 128 to 255, the removal of blanks and the return of the blank cells.
std::string DecodeMessageBytes(std::string_view bytes);

// DecodeMessageBytes of the file's content. Throws IoError when the file cannot be opened or read.
std::string DecodeMessageFile(const std::filesystem::path& path);

}  // namespace mervatil
