/*
 * Gives local calendar time and the current LC_TIME's time format from the C library.
 * UserLongTimePattern passes the four nl_langinfo texts to PatternOfStrftimeFormat only when all
 * of them are ASCII or the time locale's code set is UTF-8.
 */
#include "platform/system_time.h"

#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <cstring>

namespace mervatil {
namespace {

bool IsAscii(const char* text) {
  for (; *text; ++text) {
    if (static_cast<unsigned char>(*text) >= 0x80) return false;
  }
  return true;
}

// The texts come in the code page of the time locale, which need not be that of LC_CTYPE.
bool TimeLocaleIsUtf8() {
  bool utf8 = false;
  // This locale is built from LC_TIME's name, so its CODESET is the time locale's. If it cannot be
  // built, the texts count as not UTF-8.
  if (const locale_t time = newlocale(LC_CTYPE_MASK, std::setlocale(LC_TIME, nullptr), nullptr)) {
    utf8 = std::strcmp(nl_langinfo_l(CODESET, time), "UTF-8") == 0;
    freelocale(time);
  }
  return utf8;
}

}  // namespace

bool ToLocalCalendar(std::time_t seconds, std::tm& local) {
  return localtime_r(&seconds, &local) != nullptr;
}

std::optional<TimePattern> UserLongTimePattern() {
  const std::string format = nl_langinfo(T_FMT);
  const std::string ampmFormat = nl_langinfo(T_FMT_AMPM);
  const std::string am = nl_langinfo(AM_STR);
  const std::string pm = nl_langinfo(PM_STR);
  const std::string all = format + ampmFormat + am + pm;
  if (!IsAscii(all.c_str()) && !TimeLocaleIsUtf8()) return std::nullopt;
  return PatternOfStrftimeFormat(format, ampmFormat, am, pm);
}

std::string TimeLocaleKey() {
  const char* name = std::setlocale(LC_TIME, nullptr);
  return name ? name : "";
}

}  // namespace mervatil
