/*
 * Turns a text of exactly the "HH:MM:SS" shape into the program's locale time format through
 * FormatLongTime; any other text is returned as it is.
 */
#include "time_text.h"

#include "platform/date_time_text.h"

namespace mervatil::testing {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int Number(std::string_view text, std::size_t at) {
  // Reads the two decimal digits starting at at, so "13:05:09" at 3 gives 5.
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace

std::string TimeText(std::string_view hhmmss) {
  const bool shaped = hhmmss.size() == 8 && hhmmss[2] == ':' && hhmmss[5] == ':' &&
                      IsDigit(hhmmss[0]) && IsDigit(hhmmss[1]) && IsDigit(hhmmss[3]) &&
                      IsDigit(hhmmss[4]) && IsDigit(hhmmss[6]) && IsDigit(hhmmss[7]);
  if (!shaped) return std::string(hhmmss);
  return FormatLongTime({2002, 1, 1, Number(hhmmss, 0), Number(hhmmss, 3), Number(hhmmss, 6)});
}

}  // namespace mervatil::testing
