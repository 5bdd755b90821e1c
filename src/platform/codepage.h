#pragma once

#include <string>
#include <string_view>

namespace mervatil {

// Windows-1252 bytes as UTF-8. The five bytes the code page leaves undefined (81, 8D, 8F, 90,
// 9D) map to the control characters of the same number.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 as Windows-1252 bytes; a character the code page lacks, and a byte that is not valid
// UTF-8, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// UTF-8 kept as it is, each byte that is not part of well-formed UTF-8 replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view utf8);

// A path text (UTF-8 on Linux and on Windows, system_path.h) as Windows-1252 text, for the texts of
// the program that quote it; a character without a Windows-1252 form becomes "?".
std::string NativePathToCp1252(std::string_view path);

}  // namespace mervatil
