#include "export/local_epoch.h"

#include <ctime>

#include "platform/system_time.h"

namespace mervatil {
namespace {

constexpr std::int64_t kDay = 86400;

bool IsDateAndTime(const LocalDateTime& value) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (value.month < 1 || value.month > 12) return false;
  const bool leap = value.year % 4 == 0 && (value.year % 100 != 0 || value.year % 400 == 0);
  const int days = kDays[value.month - 1] + (value.month == 2 && leap ? 1 : 0);
  return value.day >= 1 && value.day <= days && value.hour >= 0 && value.hour <= 23 &&
         value.minute >= 0 && value.minute <= 59 && value.second >= 0 && value.second <= 59;
}

// Days since 1970-01-01 of a day of the Gregorian calendar (also before 1582).
std::int64_t DaysSinceEpoch(std::int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The wall clock's reading in seconds, counted as if it were UTC.
std::int64_t WallSeconds(std::int64_t year, int month, int day, int hour, int minute, int second) {
  return DaysSinceEpoch(year, month, day) * kDay + hour * 3600 + minute * 60 + second;
}

// How far the local clock is ahead of UTC at the instant; nothing when the system cannot tell.
// The system's reentrant conversion, unlike mktime and localtime, does not look at the zone's
// file again on every call.
std::optional<std::int64_t> OffsetAt(std::int64_t instant) {
  std::tm local{};
  if (!ToLocalCalendar(static_cast<std::time_t>(instant), local)) return std::nullopt;
  return WallSeconds(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec) -
         instant;
}

}  // namespace

std::optional<std::int64_t> LocalEpochMilliseconds(const LocalDateTime& value) {
  if (!IsDateAndTime(value)) return std::nullopt;
  const std::int64_t wall =
      WallSeconds(value.year, value.month, value.day, value.hour, value.minute, value.second);
  // A zone changes its offset at most once within two days: the offsets a day before and a day
  // after are the only ones the clock can have shown.
  const std::optional<std::int64_t> before = OffsetAt(wall - kDay);
  const std::optional<std::int64_t> after = OffsetAt(wall + kDay);
  if (!before || !after) return std::nullopt;
  std::optional<std::int64_t> chosen;
  for (const std::int64_t offset : {*before, *after}) {
    const std::int64_t instant = wall - offset;
    if (OffsetAt(instant) == offset && (!chosen || instant < *chosen)) chosen = instant;
  }
  // Never on the clock: read with the offset from before the change, it lies after the change,
  // moved forward by the skipped span.
  if (!chosen) chosen = wall - *before;
  return *chosen * 1000;
}

}  // namespace mervatil
