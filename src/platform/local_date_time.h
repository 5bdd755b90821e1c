#pragma once

#include <compare>
#include <ctime>
#include <filesystem>
#include <string>

namespace mervatil {

// A local date and time of day with one-second resolution.
struct LocalDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const LocalDateTime&) const = default;
};

// "YYYY-MM-DDTHH:MM:SS"
std::string ToIsoText(const LocalDateTime& value);

// The broken-down time of the C library, daylight saving left for the library to find.
std::tm ToTm(const LocalDateTime& value);

// A file's last-write time (seconds since the epoch, as the system keeps it) in local time,
// seconds rounded down to an even number, as the two-second file date format holds it. Throws
// ConversionError when it lies outside the years 1980 to 2107; fileName names the file in it.
LocalDateTime LocalFileTime(std::time_t seconds, const std::string& fileName);

}  // namespace mervatil
