#include "platform/date_time_text.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#ifndef _WIN32
#include <langinfo.h>
#include <locale.h>
#endif

#include "platform/codepage.h"

#ifdef _WIN32
#include <iomanip>
#include <sstream>
#endif

namespace mervatil {
namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// strptime lets through what no clock shows: leap seconds, and days like 31.02.
bool IsValid(const LocalDateTime& v) {
  return v.year >= 1 && v.month >= 1 && v.month <= 12 && v.day >= 1 &&
         v.day <= DaysInMonth(v.year, v.month) && v.hour >= 0 && v.hour <= 23 && v.minute >= 0 &&
         v.minute <= 59 && v.second >= 0 && v.second <= 59;
}

// Reads the whole text with the format, under the current LC_TIME; false when anything is left.
bool ReadWholeText(const std::string& text, const char* format, std::tm& out) {
#ifdef _WIN32
  // No strptime here; the stream reads with the global C++ locale instead.
  std::istringstream in(text);
  in >> std::get_time(&out, format);
  return !in.fail() && in.peek() == std::char_traits<char>::eof();
#else
  const char* end = strptime(text.c_str(), format, &out);
  return end == text.c_str() + text.size();
#endif
}

std::string Format(const LocalDateTime& value, const char* format) {
  // Only the fields the formats read; mktime would move the time to match a daylight saving rule.
  const std::tm time = ToTm(value);
  char text[128];
  const std::size_t length = std::strftime(text, sizeof text, format, &time);
  return std::string(text, length);
}

// How the locale's time texts become the program's Windows-1252 texts.
enum class TimeTexts {
  kAsTheyAre,   // ASCII, or a system code page taken as it is
  kFromUtf8,    // UTF-8 whose every character has a Windows-1252 form
  kTwentyFour,  // characters that Windows-1252 lacks: "HH:MM:SS" instead
};

#ifndef _WIN32
bool IsAscii(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

TimeTexts DecideTimeTexts() {
  // Morning and afternoon, so that both day-period names are seen.
  const std::string samples = Format({2002, 1, 7, 1, 2, 3}, "%X") + "|" +
                              Format({2002, 1, 7, 13, 14, 15}, "%X") + "|" + nl_langinfo(T_FMT);
  if (IsAscii(samples)) return TimeTexts::kAsTheyAre;
  // The texts come in the code page of the time locale, which need not be that of LC_CTYPE.
  bool utf8 = false;
  if (const locale_t time = newlocale(LC_CTYPE_MASK, std::setlocale(LC_TIME, nullptr), nullptr)) {
    const char* codeset = nl_langinfo_l(CODESET, time);
    utf8 = std::strcmp(codeset, "UTF-8") == 0;
    freelocale(time);
  }
  if (utf8 && Cp1252ToUtf8(Utf8ToCp1252(samples)) == samples) return TimeTexts::kFromUtf8;
  return TimeTexts::kTwentyFour;
}
#endif

// Decided once per time locale: the texts are read back by the same rule that wrote them.
TimeTexts CurrentTimeTexts() {
#ifdef _WIN32
  return TimeTexts::kAsTheyAre;
#else
  thread_local std::string decidedFor;
  thread_local TimeTexts decided = TimeTexts::kAsTheyAre;
  const char* name = std::setlocale(LC_TIME, nullptr);
  if (!name) return TimeTexts::kAsTheyAre;
  if (decidedFor != name) {
    decided = DecideTimeTexts();
    decidedFor = name;
  }
  return decided;
#endif
}

std::string InProgramCodePage(const std::string& text, TimeTexts texts) {
  return texts == TimeTexts::kFromUtf8 ? Utf8ToCp1252(text) : text;
}

// The text and format that strptime reads under the current time locale.
std::string InLocaleCodePage(std::string_view text, TimeTexts texts) {
  return texts == TimeTexts::kFromUtf8 ? Cp1252ToUtf8(text) : std::string(text);
}

const char* LongTimeFormat(TimeTexts texts) {
  return texts == TimeTexts::kTwentyFour ? "%H:%M:%S" : "%X";
}

}  // namespace

std::string FormatShortDate(const LocalDateTime& value) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", value.day, value.month, value.year);
  return text;
}

std::string FormatLongTime(const LocalDateTime& value) {
  const TimeTexts texts = CurrentTimeTexts();
  return InProgramCodePage(Format(value, LongTimeFormat(texts)), texts);
}

std::string FormatTimeWithoutSeconds(const LocalDateTime& value) {
#ifdef _WIN32
  return Format(value, "%H:%M");
#else
  const TimeTexts texts = CurrentTimeTexts();
  if (texts == TimeTexts::kTwentyFour) return Format(value, "%H:%M");
  // The locale's own format for %X, with the composite conversions spelled out.
  std::string format = nl_langinfo(T_FMT);
  for (std::size_t at; (at = format.find("%T")) != std::string::npos;)
    format.replace(at, 2, "%H:%M:%S");
  for (std::size_t at; (at = format.find("%r")) != std::string::npos;)
    format.replace(at, 2, nl_langinfo(T_FMT_AMPM));
  for (std::size_t at; (at = format.find("%T")) != std::string::npos;)
    format.replace(at, 2, "%H:%M:%S");
  const std::size_t seconds = format.find("%S");
  if (seconds != std::string::npos) {
    // The seconds go with the separator in front of them (":" in "%H:%M:%S").
    std::size_t from = seconds;
    while (from > 0 && !(from >= 2 && format[from - 2] == '%')) --from;
    format.erase(from, seconds + 2 - from);
  }
  return InProgramCodePage(Format(value, format.c_str()), texts);
#endif
}

LocalDateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::optional<LocalDateTime> ParseTimeText(std::string_view text) {
  const TimeTexts texts = CurrentTimeTexts();
  const std::string terminated = InLocaleCodePage(text, texts);
  std::tm time{};
  if (!ReadWholeText(terminated, LongTimeFormat(texts), time)) return std::nullopt;
  if (time.tm_hour < 0 || time.tm_hour > 23 || time.tm_min < 0 || time.tm_min > 59 ||
      time.tm_sec < 0 || time.tm_sec > 59)
    return std::nullopt;
  return LocalDateTime{0, 0, 0, time.tm_hour, time.tm_min, time.tm_sec};
}

std::optional<LocalDateTime> ParseDateTimeText(std::string_view text) {
  // A copy, for the terminating zero strptime needs; a zero inside the text then ends the
  // reading early and fails the whole-text check.
  const TimeTexts texts = CurrentTimeTexts();
  const std::string terminated = InLocaleCodePage(text, texts);
  const std::string format = std::string("%d.%m.%Y ") + LongTimeFormat(texts);
  std::tm time{};
  if (!ReadWholeText(terminated, format.c_str(), time)) return std::nullopt;
  const LocalDateTime value{time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                            time.tm_hour,        time.tm_min,     time.tm_sec};
  if (!IsValid(value)) return std::nullopt;
  return value;
}

}  // namespace mervatil
