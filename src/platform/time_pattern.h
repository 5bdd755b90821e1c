#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local_date_time.h"

namespace mervatil {

// A long time format as a list of pieces: the locale's order, its separators and its day-period
// names, whichever system it comes from. Texts are UTF-8.
struct TimePattern {
  enum class Field { Text, Hour24, Hour12, Minute, Second, DayPeriod };
  struct Piece {
    Field field = Field::Text;
    std::string text;  // for Text pieces
    auto operator<=>(const Piece&) const = default;
  };
  std::vector<Piece> pieces;
  std::string am;
  std::string pm;
  auto operator<=>(const TimePattern&) const = default;
};

// A strftime time format (Linux's T_FMT); %r stands for ampmFormat (T_FMT_AMPM), %p for am or
// pm, %P for them in small letters. The E and O modifiers are read as the plain conversion.
// Nothing when the format holds a conversion that is no time of day.
std::optional<TimePattern> PatternOfStrftimeFormat(std::string_view format,
                                                   std::string_view ampmFormat,
                                                   const std::string& am, const std::string& pm);

// A Windows time picture (LOCALE_STIMEFORMAT, "h:mm:ss tt"): h and hh a 12-hour clock, H and HH
// a 24-hour one, m, s, t (the first letter of the day period), tt, text in single quotes.
std::optional<TimePattern> PatternOfWindowsPicture(std::string_view picture, const std::string& am,
                                                   const std::string& pm);

// How the program writes a time of day and reads it back: the pattern's pieces in its order,
// every number in two digits, in Windows-1252. A pattern that Windows-1252 cannot write, or
// that would not read back (a 12-hour clock without two distinct day-period names, no hour),
// gives "HH:MM:SS"; so does no pattern at all.
class TimeTextRule {
 public:
  explicit TimeTextRule(const std::optional<TimePattern>& pattern);

  std::string Format(const LocalDateTime& value) const;
  // The pattern without its seconds and the separator in front of them ("HH:MM", "hh:MM PM").
  std::string FormatWithoutSeconds(const LocalDateTime& value) const;
  // Hour, minute and second of a text Format wrote, in a LocalDateTime whose date is 0; nothing
  // when the text is not wholly such a text. Numbers may have one digit; the day-period names
  // are read without regard to the case of A to Z.
  std::optional<LocalDateTime> Parse(std::string_view text) const;

 private:
  std::vector<TimePattern::Piece> pieces_;  // Text pieces in Windows-1252
  std::string am_;
  std::string pm_;
};

}  // namespace mervatil
