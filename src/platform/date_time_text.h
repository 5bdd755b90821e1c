#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/local_date_time.h"

namespace mervatil {

// "dd.mm.yyyy"
std::string FormatShortDate(const LocalDateTime& value);

// The time of day in the user's long time format: the locale's time representation (strftime's
// %X under the current LC_TIME; "HH:MM:SS" in the C locale).
std::string FormatLongTime(const LocalDateTime& value);

// Reads "<short date> <long time>" back, as the two functions above write them; nothing when the
// text does not read as a valid date and time.
std::optional<LocalDateTime> ParseDateTimeText(std::string_view text);

}  // namespace mervatil
