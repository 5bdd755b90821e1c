#pragma once

#include <string>
#include <string_view>

namespace mervatil {

// UTF-8 and the system's UTF-16. What does not convert (a lone surrogate in a file name, bytes
// that are no UTF-8) becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace mervatil
