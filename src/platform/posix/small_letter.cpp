#include "platform/small_letter.h"

#include <cwchar>
#include <locale>
#include <stdexcept>

namespace mervatil {
namespace {

// The character classes of a UTF-8 locale, whatever the user's locale is: "C" knows only
// A to Z.
const std::ctype<wchar_t>& UnicodeCharacterClasses() {
  static const std::locale locale = [] {
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
      try {
        return std::locale(name);
      } catch (const std::runtime_error&) {
      }
    }
    return std::locale::classic();
  }();
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

}  // namespace

char32_t SmallLetter(char32_t c) {
  // A wchar_t of 16 bits holds no character beyond U+FFFF; those have no case worth folding.
  if (c > static_cast<char32_t>(WCHAR_MAX)) return c;
  return static_cast<char32_t>(UnicodeCharacterClasses().tolower(static_cast<wchar_t>(c)));
}

}  // namespace mervatil
