#pragma once

namespace mervatil {

// The small letter of a Unicode character by the system's tables (the character itself when it
// has none), whatever the user's locale is.
char32_t SmallLetter(char32_t c);

}  // namespace mervatil
