/*
 * Writes dates as "dd.mm.yyyy" and times through a TimeTextRule built from the user's long time
 * pattern. The rule is cached per thread and rebuilt when the time locale key changes, so reading
 * and writing use one rule. ParseDateTimeText reads the date by hand, hands the rest to the time
 * rule, and then checks the date against the calendar.
 */
#include "platform/date_time_text.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "platform/system_time.h"
#include "platform/time_pattern.h"

namespace mervatil {
namespace {

bool IsLeapYear(int year) {
  // Gregorian rule: 2000 is a leap year, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must lie in 1 to 12. ParseDateTimeText checks that before calling, through short-circuit
  // evaluation.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Decided once per time locale: the texts are read back by the same rule that wrote them.
const TimeTextRule& CurrentRule() {
  // thread_local state gives each thread its own cached rule. The key is compared on every call,
  // so a locale change takes effect on the next call.
  thread_local std::string decidedFor;
  thread_local TimeTextRule rule{std::nullopt};
  thread_local bool decided = false;
  const std::string key = TimeLocaleKey();
  if (!decided || key != decidedFor) {
    rule = TimeTextRule(UserLongTimePattern());
    decidedFor = key;
    decided = true;
  }
  return rule;
}

// count digits at position at (fewer when minimum allows), as a number.
std::optional<int> ReadDigits(std::string_view text, std::size_t& at, std::size_t minimum,
                              std::size_t maximum) {
  int value = 0;
  std::size_t digits = 0;
  // Reads at most maximum digits and advances at past them. at stays advanced even when too few
  // digits make the call fail.
  while (digits < maximum && at < text.size() && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++digits;
  }
  if (digits < minimum) return std::nullopt;
  return value;
}

bool ReadChar(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

std::string FormatShortDate(const LocalDateTime& value) {
  char text[32];
  // Zero-padded, so 5 March 2021 gives "05.03.2021".
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", value.day, value.month, value.year);
  return text;
}

std::string FormatLongTime(const LocalDateTime& value) {
  return CurrentRule().Format(value);
}

std::string FormatTimeWithoutSeconds(const LocalDateTime& value) {
  return CurrentRule().FormatWithoutSeconds(value);
}

LocalDateTime LocalNow() {
  std::tm local{};
  ToLocalCalendar(std::time(nullptr), local);
  // tm_year counts from 1900 and tm_mon from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::optional<LocalDateTime> ParseTimeText(std::string_view text) {
  return CurrentRule().Parse(text);
}

std::optional<LocalDateTime> ParseDateTimeText(std::string_view text) {
  std::size_t at = 0;
  const auto day = ReadDigits(text, at, 1, 2);
  if (!day || !ReadChar(text, at, '.')) return std::nullopt;
  const auto month = ReadDigits(text, at, 1, 2);
  if (!month || !ReadChar(text, at, '.')) return std::nullopt;
  const auto year = ReadDigits(text, at, 4, 4);
  if (!year || !ReadChar(text, at, ' ')) return std::nullopt;
  // The time rule leaves the date as 0, so the date read above is copied in afterwards.
  auto value = ParseTimeText(text.substr(at));
  if (!value) return std::nullopt;
  value->year = *year;
  value->month = *month;
  value->day = *day;
  // Rejects impossible dates: "29.02.2023" fails because 2023 is not a leap year, and day 0, month
  // 13 and year 0000 fail too.
  if (value->year < 1 || value->month < 1 || value->month > 12 || value->day < 1 ||
      value->day > DaysInMonth(value->year, value->month))
    return std::nullopt;
  return value;
}

}  // namespace mervatil
