#include "export/local_epoch.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace mervatil {
namespace {

// Whether the instant is value on the local clock.
bool ShowsAs(std::time_t instant, const LocalDateTime& value) {
  // The exports run on one thread; localtime's shared result is read at once.
  const std::tm* local = std::localtime(&instant);
  return local && local->tm_year + 1900 == value.year && local->tm_mon + 1 == value.month &&
         local->tm_mday == value.day && local->tm_hour == value.hour &&
         local->tm_min == value.minute && local->tm_sec == value.second;
}

}  // namespace

std::optional<std::int64_t> LocalEpochMilliseconds(const LocalDateTime& value) {
  // mktime reads the wall time with the offset the flag asks for (or one it finds); every reading
  // that shows the same wall time again is a true instant of it.
  std::vector<std::time_t> readings;
  for (const int daylightSaving : {0, 1, -1}) {
    std::tm fields = ToTm(value);
    fields.tm_isdst = daylightSaving;
    const std::time_t instant = std::mktime(&fields);
    if (instant != static_cast<std::time_t>(-1) || ShowsAs(instant, value))
      readings.push_back(instant);
  }
  if (readings.empty()) return std::nullopt;
  std::vector<std::time_t> exact;
  for (const std::time_t instant : readings)
    if (ShowsAs(instant, value)) exact.push_back(instant);
  // Twice: the earlier. Never: the reading with the offset from before the change, which lies
  // after it, moved forward by the gap.
  const std::time_t chosen = exact.empty() ? *std::max_element(readings.begin(), readings.end())
                                           : *std::min_element(exact.begin(), exact.end());
  return static_cast<std::int64_t>(chosen) * 1000;
}

}  // namespace mervatil
