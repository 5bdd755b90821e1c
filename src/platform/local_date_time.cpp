/*
 * Converts between the program's local date-time fields, the C library's std::tm and ISO text. It
 * also turns a file's time stamp into local fields, limited to the years the two-second file date
 * format holds.
 */
#include "platform/local_date_time.h"

#include <cstdio>
#include <ctime>

#include "platform/errors.h"
#include "platform/system_time.h"

namespace mervatil {

std::string ToIsoText(const LocalDateTime& v) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", v.year, v.month, v.day, v.hour,
                v.minute, v.second);
  return text;
}

std::tm ToTm(const LocalDateTime& value) {
  std::tm fields{};
  // std::tm counts years from 1900 and months from 0, so year 1980 is stored as 80 and month 1 as
  // 0.
  fields.tm_year = value.year - 1900;
  fields.tm_mon = value.month - 1;
  fields.tm_mday = value.day;
  fields.tm_hour = value.hour;
  fields.tm_min = value.minute;
  fields.tm_sec = value.second;
  fields.tm_isdst = -1;
  return fields;
}

LocalDateTime LocalFileTime(std::time_t seconds, const std::string& fileName) {
  std::tm local{};
  const bool converted = ToLocalCalendar(seconds, local);
  const int year = local.tm_year + 1900;
  if (!converted || year < 1980 || year > 2107) {
    throw ConversionError("The time stamp of " + fileName + " is not a valid date (1980 to 2107)");
  }
  // Integer division halves the seconds and the multiplication doubles them again, so 59 gives 58
  // and 58 stays 58.
  return LocalDateTime{year,          local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min,     local.tm_sec / 2 * 2};
}

}  // namespace mervatil
