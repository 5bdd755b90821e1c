#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/time_pattern.h"

namespace mervatil {

// The system's part of local times and their texts.

// Seconds since the epoch as local calendar time by the system's time zone rules (TZ included);
// false when the system cannot convert them.
bool ToLocalCalendar(std::time_t seconds, std::tm& local);

// The user's long time format: on Linux that of the current LC_TIME, on Windows that of the
// user's locale (with what the user changed in the settings). Nothing when the system gives it
// in a form the program cannot take (another code page than ASCII or UTF-8, a date field).
std::optional<TimePattern> UserLongTimePattern();

// Changes whenever UserLongTimePattern may give something else (the name of LC_TIME on Linux).
std::string TimeLocaleKey();

}  // namespace mervatil
