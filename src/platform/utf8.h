#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mervatil {

// Appends the UTF-8 form of the code point c (at most U+10FFFF, no surrogate).
void AppendUtf8(std::string& out, char32_t c);

// The code point of the UTF-8 sequence at the front of text and its length in bytes; length 0
// when the front byte does not begin a well-formed sequence (overlong forms, surrogates and
// values above U+10FFFF included).
struct Utf8Front {
  char32_t codePoint = 0;
  std::size_t length = 0;
};
Utf8Front DecodeUtf8Front(std::string_view text);

}  // namespace mervatil
