#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/local_date_time.h"

namespace mervatil {

// "dd.mm.yyyy"
std::string FormatShortDate(const LocalDateTime& value);

// The time of day in the user's long time format, by one rule on every system (TimeTextRule): the
// fields of the locale's time format (LC_TIME on Linux, the user's locale on Windows) in its
// order, with its separators and day-period names, every number in two digits; "HH:MM:SS" in
// the C locale and wherever the locale's texts have no Windows-1252 form.
std::string FormatLongTime(const LocalDateTime& value);

// The time of day in the long time format without its seconds: the locale's time format with
// the seconds field and the separator before it taken out ("HH:MM", "hh:MM AM").
std::string FormatTimeWithoutSeconds(const LocalDateTime& value);

// The current local date and time, to the second.
LocalDateTime LocalNow();

// A time of day in the long time format read back, as hour, minute and second of a
// LocalDateTime whose date is 0; nothing when the text is no valid time.
std::optional<LocalDateTime> ParseTimeText(std::string_view text);

// Reads "<short date> <long time>" back, as the two functions above write them; nothing when the
// text does not read as a valid date and time.
std::optional<LocalDateTime> ParseDateTimeText(std::string_view text);

}  // namespace mervatil
