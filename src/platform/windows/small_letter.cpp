/*
 * Lowercases one code point with the invariant locale, passing it as one UTF-16 unit or a
 * surrogate pair.
 */
#include "platform/small_letter.h"

#include <windows.h>

namespace mervatil {

char32_t SmallLetter(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return c;
  // The invariant locale: the same letters for every user.
  wchar_t in[2];
  int length = 1;
  if (c < 0x10000) {
    in[0] = static_cast<wchar_t>(c);
  } else {
    // Example: U+10400 gives 0x400 after subtracting 0x10000, so the high unit is 0xD801 and the
    // low one 0xDC00.
    in[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
    in[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    length = 2;
  }
  wchar_t out[2];
  // Any result length other than the input's leaves c unchanged.
  if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, in, length, out, length, nullptr,
                      nullptr, 0) != length)
    return c;
  if (length == 1) return out[0];
  return 0x10000 + ((static_cast<char32_t>(out[0]) - 0xD800) << 10) +
         (static_cast<char32_t>(out[1]) - 0xDC00);
}

}  // namespace mervatil
