#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mervatil {

// Bytes in the named character set (ISO-8859-15, KOI8-R, Shift_JIS, ...) as UTF-8, through the
// system's conversion tables (iconv; Windows' code pages); a byte sequence the set does not hold
// becomes U+FFFD. Nothing when the system knows no set of that name.
std::optional<std::string> ConvertToUtf8(std::string_view bytes, std::string_view charset);

}  // namespace mervatil
