/*
 * Checks the date and time texts. FormatShortDate writes DD.MM.YYYY, FormatLongTime and
 * FormatTimeWithoutSeconds write the clock as the locale's time pattern gives it, and
 * ParseDateTimeText and ParseTimeText read such texts back into a LocalDateTime. TimeTextRule
 * applies one TimePattern, made from a strftime format or a Windows time picture, to write and
 * read times. A pattern that cannot be written in Windows-1252 or read back, or no pattern at all,
 * gives 24-hour "HH:MM:SS". Tests that need a locale set LC_TIME through TimeLocale and skip where
 * it is not installed.
 */
#include "platform/date_time_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/system_time.h"
#include "platform/time_pattern.h"

namespace mervatil {
namespace {

// Sets LC_TIME for one test and puts the C locale back afterwards. On Windows the user's locale,
// not LC_TIME, gives the time format: there the tests that set a locale skip themselves.
class TimeLocale {
 public:
  // On Windows available_ stays false, so every test that needs a locale skips there.
  explicit TimeLocale(const char* name) : name_(name) {
#ifndef _WIN32
    available_ = std::setlocale(LC_TIME, name) != nullptr;
#endif
  }
  // Puts "C" back even when the locale could not be set, so no later test runs under a changed
  // LC_TIME.
  ~TimeLocale() {
    std::setlocale(LC_TIME, "C");
  }
  // Not copyable, so the locale is put back once per object.
  TimeLocale(const TimeLocale&) = delete;
  TimeLocale& operator=(const TimeLocale&) = delete;
  bool available() const {
    return available_;
  }
  std::string Missing() const {
#ifdef _WIN32
    return "LC_TIME does not choose the time format on this system";
#else
    return name_ + " is not installed";
#endif
  }

 private:
  std::string name_;
  bool available_ = false;
};

// Fields are year, month, day, hour, minute and second; day and month are padded to two digits.
TEST(DateTimeText, FormatsTheShortDateWithLeadingZeros) {
  EXPECT_EQ(FormatShortDate({2002, 1, 7, 13, 5, 3}), "07.01.2002");
  EXPECT_EQ(FormatShortDate({2107, 12, 31, 0, 0, 0}), "31.12.2107");
}

TEST(DateTimeText, FormatsWithLeadingZerosInTheCLocale) {
  TimeLocale c("C");
  if (!c.available()) GTEST_SKIP() << c.Missing();
  EXPECT_EQ(FormatLongTime({2002, 1, 7, 9, 5, 3}), "09:05:03");
  EXPECT_EQ(FormatLongTime({2002, 1, 7, 0, 0, 0}), "00:00:00");
}

TEST(DateTimeText, FormatsTheLongTimeWithTheLocalesClock) {
  TimeLocale english("en_US.UTF-8");
  if (!english.available()) GTEST_SKIP() << english.Missing();
  EXPECT_EQ(FormatLongTime({2002, 1, 7, 13, 5, 3}), "01:05:03 PM");
}

// Midnight, noon, the last even second before midnight, a leap day and years far apart, each
// written and then read back.
const LocalDateTime kRoundTripValues[] = {
    {2002, 1, 7, 0, 0, 0},    {2002, 1, 7, 12, 0, 0},   {2002, 1, 7, 23, 59, 58},
    {2004, 2, 29, 9, 41, 12}, {2107, 12, 31, 18, 0, 2}, {1980, 1, 1, 0, 0, 0},
};

// Joins the short date and the long time with one blank, the form ParseDateTimeText reads.
void ExpectRoundTrips() {
  for (const LocalDateTime& value : kRoundTripValues) {
    const std::string text = FormatShortDate(value) + " " + FormatLongTime(value);
    EXPECT_EQ(ParseDateTimeText(text), value) << text;
  }
}

class DateTimeRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(DateTimeRoundTrip, ReadsBackWhatItWrites) {
  TimeLocale locale(GetParam());
  if (!locale.available()) GTEST_SKIP() << locale.Missing();
  ExpectRoundTrips();
}

// A 24-hour and a 12-hour locale besides C; either is skipped where it is not installed.
INSTANTIATE_TEST_SUITE_P(Locales, DateTimeRoundTrip,
                         ::testing::Values("C", "de_DE.UTF-8", "en_US.UTF-8", "ko_KR.UTF-8"),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "de_DE.UTF-8" becomes "de_DEUTF8".
                           std::string name = info.param;
                           std::erase_if(name, [](char c) { return c == '.' || c == '-'; });
                           return name;
                         });

// Whatever locale the tests run under (the Windows build's run once each under en_US, de_DE and
// ko_KR).
TEST(DateTimeText, ReadsBackWhatItWritesUnderTheUsersLocale) {
  ExpectRoundTrips();
  const LocalDateTime value{2002, 1, 7, 13, 5, 3};
  // ParseTimeText fills only the clock; year, month and day stay 0.
  EXPECT_EQ(ParseTimeText(FormatLongTime(value)), (LocalDateTime{0, 0, 0, 13, 5, 3}));
}

// The test runs of the Windows build set MERVATIL_TEST_LOCALE to the locale they start wine
// under; this shows that the program really sees that locale.
TEST(DateTimeText, TheUsersLocaleGivesItsClock) {
  // Without the variable the test skips. With it, the exact text is checked only for en_US and
  // de_DE.
  const char* tag = std::getenv("MERVATIL_TEST_LOCALE");
  if (!tag) GTEST_SKIP() << "runs where MERVATIL_TEST_LOCALE names the user's locale";
  const std::map<std::string, std::string> expected = {{"en_US", "01:05:03 PM"},
                                                       {"de_DE", "13:05:03"}};
  const std::string text = FormatLongTime({2002, 1, 7, 13, 5, 3});
  if (expected.contains(tag)) {
    EXPECT_EQ(text, expected.at(tag)) << tag;
  }
  const auto pattern = UserLongTimePattern();
  // Every tag must yield a time pattern from the user's settings.
  ASSERT_TRUE(pattern.has_value()) << tag;
  if (std::string(tag) == "ko_KR") {
    // The day period first ("tt h:mm:ss"); its Hangul names, where the system has them, have
    // no Windows-1252 form and give 24-hour digits instead.
    ASSERT_FALSE(pattern->pieces.empty());
    EXPECT_EQ(pattern->pieces.front().field, TimePattern::Field::DayPeriod);
    // Either the day period the program can write or the 24-hour form.
    EXPECT_TRUE(text == "PM 01:05:03" || text == "13:05:03") << text;
  }
}

TEST(DateTimeText, ReadsAWellFormedText) {
  TimeLocale c("C");
  if (!c.available()) GTEST_SKIP() << c.Missing();
  // Under C the long time is "HH:MM:SS", the form of this text.
  EXPECT_EQ(ParseDateTimeText("29.02.2000 07:08:09"), (LocalDateTime{2000, 2, 29, 7, 8, 9}));
}

TEST(DateTimeText, ReadsNothingFromAnUnreadableText) {
  // Each is rejected whole. These are a date without a time, anything after the time, an embedded
  // NUL, a day the month lacks, and 29 February outside a leap year (1900 is a century not
  // divisible by 400). Day 0, month 13, hour 25, minute 60 and second 60 are rejected too.
  const std::string texts[] = {
      "",
      "abc",
      "07.01.2002",
      "07.01.2002 10:00:00x",
      "07.01.2002 10:00:00 07.01.2002",
      std::string("07.01.2002 10:00:00\0", 20),
      "31.02.2002 10:00:00",
      "29.02.2003 10:00:00",
      "29.02.1900 10:00:00",
      "00.01.2002 10:00:00",
      "07.13.2002 10:00:00",
      "07.01.2002 25:00:00",
      "07.01.2002 23:60:00",
      "07.01.2002 23:59:60",
  };
  for (const std::string& text : texts) EXPECT_EQ(ParseDateTimeText(text), std::nullopt) << text;
}

struct ClockCase {
  const char* locale;
  const char* expected;  // 13:05:03 without its seconds
};

class TimeWithoutSeconds : public ::testing::TestWithParam<ClockCase> {};

// The seconds and the separator before them go, but a day period stays, as "01:05 PM" shows.
TEST_P(TimeWithoutSeconds, DropsTheSecondsAndTheirSeparator) {
  TimeLocale locale(GetParam().locale);
  if (!locale.available()) GTEST_SKIP() << locale.Missing();
  EXPECT_EQ(FormatTimeWithoutSeconds({2002, 1, 7, 13, 5, 3}), GetParam().expected);
  // The clock reads back the long time text, whatever its form.
  const LocalDateTime value{2002, 1, 7, 13, 5, 3};
  EXPECT_EQ(ParseTimeText(FormatLongTime(value)), (LocalDateTime{0, 0, 0, 13, 5, 3}));
}

INSTANTIATE_TEST_SUITE_P(Locales, TimeWithoutSeconds,
                         ::testing::Values(ClockCase{"C", "13:05"},
                                           ClockCase{"de_DE.UTF-8", "13:05"},
                                           ClockCase{"en_US.UTF-8", "01:05 PM"},
                                           // Hangul has no Windows-1252 form: 24-hour digits.
                                           ClockCase{"ko_KR.UTF-8", "13:05"}),
                         [](const auto& info) {
                           // Same naming rule as for the round-trip suite.
                           std::string name = info.param.locale;
                           std::erase_if(name, [](char c) { return c == '.' || c == '-'; });
                           return name;
                         });

// The program's texts are Windows-1252: a locale whose time texts hold characters without a form
// there gets the 24-hour "HH:MM:SS", which reads back like every other time text.
TEST(DateTimeText, TimeTextsOfTheLocaleThatWindows1252CannotHoldAreTwentyFourHourDigits) {
  TimeLocale korean("ko_KR.UTF-8");
  if (!korean.available()) GTEST_SKIP() << korean.Missing();
  // The 24-hour form is written here and read like any other time text.
  EXPECT_EQ(FormatLongTime({2002, 1, 7, 13, 5, 3}), "13:05:03");
  EXPECT_EQ(ParseDateTimeText("07.01.2002 13:05:03"), (LocalDateTime{2002, 1, 7, 13, 5, 3}));
  EXPECT_EQ(ParseTimeText("13:05:03"), (LocalDateTime{0, 0, 0, 13, 5, 3}));
}

TEST(DateTimeText, TimeTextsThatAreNoTimeReadAsNothing) {
  TimeLocale c("C");
  if (!c.available()) GTEST_SKIP() << c.Missing();
  // A time text needs all three fields and nothing after them.
  EXPECT_EQ(ParseTimeText("10:15:06"), (LocalDateTime{0, 0, 0, 10, 15, 6}));
  for (const char* text : {"", "noon", "25:00:00", "10:15", "10:15:06x"})
    EXPECT_EQ(ParseTimeText(text), std::nullopt) << text;
}

// One rule for the formats of both systems: the same clock gives the same text, whichever
// system's notation described it.
struct RuleCase {
  const char* name;
  // Nothing when the system gives no pattern.
  std::optional<TimePattern> pattern;
  const char* afternoon;  // 13:05:03
  const char* morning;    // 00:07:09
  // The afternoon time written without its seconds.
  const char* withoutSeconds;
};

// Day-period names handed to the pattern makers.
const char kAm[] = "AM";
const char kPm[] = "PM";

// Twelve-hour forms write 00:07:09 as 12:07:09 AM. "t" takes one letter of the name, quoted text
// is copied, and %P writes the names in small letters. A 12-hour pattern with no day period, or
// with two equal names, cannot tell morning from afternoon. Such patterns fall back to 24-hour
// digits, as do patterns without an hour, with %Z or with Hangul, and no pattern at all.
const RuleCase kRuleCases[] = {
    {"StrftimeTwelveHours", PatternOfStrftimeFormat("%r", "%I:%M:%S %p", kAm, kPm), "01:05:03 PM",
     "12:07:09 AM", "01:05 PM"},
    {"WindowsTwelveHours", PatternOfWindowsPicture("h:mm:ss tt", kAm, kPm), "01:05:03 PM",
     "12:07:09 AM", "01:05 PM"},
    {"StrftimeTwentyFourHours", PatternOfStrftimeFormat("%T", "", "", ""), "13:05:03", "00:07:09",
     "13:05"},
    {"WindowsTwentyFourHours", PatternOfWindowsPicture("HH:mm:ss", kAm, kPm), "13:05:03",
     "00:07:09", "13:05"},
    {"WindowsDayPeriodFirst", PatternOfWindowsPicture("tt h:mm:ss", kAm, kPm), "PM 01:05:03",
     "AM 12:07:09", "PM 01:05"},
    {"WindowsOneLetterDayPeriodAndQuotedText",
     PatternOfWindowsPicture("H'h'mm' min 'ss t", kAm, kPm), "13h05 min 03 P", "00h07 min 09 A",
     "13h05 P"},
    {"StrftimeSmallDayPeriodNames", PatternOfStrftimeFormat("%l.%M.%S %P", "", "AM", "PM"),
     "01.05.03 pm", "12.07.09 am", "01.05 pm"},
    {"Windows1252Letters", PatternOfWindowsPicture("HH:mm:ss 'Uhr'", kAm, kPm), "13:05:03 Uhr",
     "00:07:09 Uhr", "13:05 Uhr"},
    // What the program cannot write or read back: 24-hour digits.
    {"HangulDayPeriod",
     PatternOfWindowsPicture("tt h:mm:ss", "\xEC\x98\xA4\xEC\xA0\x84", "\xEC\x98\xA4\xED\x9B\x84"),
     "13:05:03", "00:07:09", "13:05"},
    {"HangulText",
     PatternOfStrftimeFormat("%H\xEC\x8B\x9C %M\xEB\xB6\x84 %S\xEC\xB4\x88", "", "", ""),
     "13:05:03", "00:07:09", "13:05"},
    {"TwelveHoursWithoutDayPeriod", PatternOfWindowsPicture("hh:mm:ss", kAm, kPm), "13:05:03",
     "00:07:09", "13:05"},
    {"TwelveHoursWithEqualNames", PatternOfStrftimeFormat("%I:%M:%S %p", "", "", ""), "13:05:03",
     "00:07:09", "13:05"},
    {"NoHour", PatternOfWindowsPicture("mm:ss", kAm, kPm), "13:05:03", "00:07:09", "13:05"},
    {"DateField", PatternOfStrftimeFormat("%H:%M:%S %Z", "", "", ""), "13:05:03", "00:07:09",
     "13:05"},
    {"NoPattern", std::nullopt, "13:05:03", "00:07:09", "13:05"},
};

class TimeTextRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(TimeTextRuleTest, WritesTheClockAndReadsItBack) {
  // Built straight from the pattern, so no locale is involved.
  const TimeTextRule rule(GetParam().pattern);
  const LocalDateTime afternoon{2002, 1, 7, 13, 5, 3};
  const LocalDateTime morning{2002, 1, 7, 0, 7, 9};
  EXPECT_EQ(rule.Format(afternoon), GetParam().afternoon);
  EXPECT_EQ(rule.Format(morning), GetParam().morning);
  EXPECT_EQ(rule.FormatWithoutSeconds(afternoon), GetParam().withoutSeconds);
  EXPECT_EQ(rule.Parse(GetParam().afternoon), (LocalDateTime{0, 0, 0, 13, 5, 3}));
  EXPECT_EQ(rule.Parse(GetParam().morning), (LocalDateTime{0, 0, 0, 0, 7, 9}));
  // Every hour must read back, which covers noon and midnight in 12-hour forms.
  for (int hour = 0; hour < 24; ++hour) {
    const LocalDateTime value{2002, 1, 7, hour, 59, 58};
    EXPECT_EQ(rule.Parse(rule.Format(value)), (LocalDateTime{0, 0, 0, hour, 59, 58}))
        << rule.Format(value);
  }
  // A trailing blank or an empty text reads as nothing.
  EXPECT_EQ(rule.Parse(std::string(GetParam().afternoon) + " "), std::nullopt);
  EXPECT_EQ(rule.Parse(""), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Patterns, TimeTextRuleTest, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Hours may have one digit and day-period names any case, and "12:00:00 am" is midnight. A 12-hour
// text rejects hour 13, hour 0, a missing day period and an unknown one.
TEST(TimeTextRule, ReadsNumbersOfOneDigitAndDayPeriodsInAnyCase) {
  const TimeTextRule rule(PatternOfWindowsPicture("h:mm:ss tt", kAm, kPm));
  EXPECT_EQ(rule.Parse("1:05:03 pm"), (LocalDateTime{0, 0, 0, 13, 5, 3}));
  EXPECT_EQ(rule.Parse("12:00:00 am"), (LocalDateTime{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rule.Parse("13:05:03 PM"), std::nullopt);
  EXPECT_EQ(rule.Parse("00:05:03 AM"), std::nullopt);
  EXPECT_EQ(rule.Parse("01:05:03"), std::nullopt);
  EXPECT_EQ(rule.Parse("01:05:03 XM"), std::nullopt);
}

}  // namespace
}  // namespace mervatil
