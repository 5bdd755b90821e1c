#include "platform/date_time_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace mervatil {
namespace {

// Sets LC_TIME for one test and puts the C locale back afterwards.
class TimeLocale {
 public:
  explicit TimeLocale(const char* name) : available_(std::setlocale(LC_TIME, name) != nullptr) {}
  ~TimeLocale() { std::setlocale(LC_TIME, "C"); }
  TimeLocale(const TimeLocale&) = delete;
  TimeLocale& operator=(const TimeLocale&) = delete;
  bool available() const { return available_; }

 private:
  bool available_;
};

TEST(DateTimeText, FormatsWithLeadingZerosInTheCLocale) {
  EXPECT_EQ(FormatShortDate({2002, 1, 7, 13, 5, 3}), "07.01.2002");
  EXPECT_EQ(FormatShortDate({2107, 12, 31, 0, 0, 0}), "31.12.2107");
  EXPECT_EQ(FormatLongTime({2002, 1, 7, 9, 5, 3}), "09:05:03");
  EXPECT_EQ(FormatLongTime({2002, 1, 7, 0, 0, 0}), "00:00:00");
}

TEST(DateTimeText, FormatsTheLongTimeWithTheLocalesClock) {
  TimeLocale english("en_US.UTF-8");
  if (!english.available()) GTEST_SKIP() << "en_US.UTF-8 is not installed";
  EXPECT_EQ(FormatLongTime({2002, 1, 7, 13, 5, 3}), "01:05:03 PM");
}

class DateTimeRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(DateTimeRoundTrip, ReadsBackWhatItWrites) {
  TimeLocale locale(GetParam());
  if (!locale.available()) GTEST_SKIP() << GetParam() << " is not installed";
  const LocalDateTime values[] = {
      {2002, 1, 7, 0, 0, 0},    {2002, 1, 7, 12, 0, 0},   {2002, 1, 7, 23, 59, 58},
      {2004, 2, 29, 9, 41, 12}, {2107, 12, 31, 18, 0, 2}, {1980, 1, 1, 0, 0, 0},
  };
  for (const LocalDateTime& value : values) {
    const std::string text = FormatShortDate(value) + " " + FormatLongTime(value);
    EXPECT_EQ(ParseDateTimeText(text), value) << text;
  }
}

// A 24-hour and a 12-hour locale besides C; either is skipped where it is not installed.
INSTANTIATE_TEST_SUITE_P(Locales, DateTimeRoundTrip,
                         ::testing::Values("C", "de_DE.UTF-8", "en_US.UTF-8", "ko_KR.UTF-8"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase_if(name, [](char c) { return c == '.' || c == '-'; });
                           return name;
                         });

TEST(DateTimeText, ReadsAWellFormedText) {
  EXPECT_EQ(ParseDateTimeText("29.02.2000 07:08:09"), (LocalDateTime{2000, 2, 29, 7, 8, 9}));
}

TEST(DateTimeText, ReadsNothingFromAnUnreadableText) {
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

}  // namespace
}  // namespace mervatil

namespace mervatil {
namespace {

struct ClockCase {
  const char* locale;
  const char* expected;  // 13:05:03 without its seconds
};

class TimeWithoutSeconds : public ::testing::TestWithParam<ClockCase> {};

TEST_P(TimeWithoutSeconds, DropsTheSecondsAndTheirSeparator) {
  TimeLocale locale(GetParam().locale);
  if (!locale.available()) GTEST_SKIP() << GetParam().locale << " is not installed";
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
                           std::string name = info.param.locale;
                           std::erase_if(name, [](char c) { return c == '.' || c == '-'; });
                           return name;
                         });

// The program's texts are Windows-1252: a locale whose time texts hold characters without a form
// there gets the 24-hour "HH:MM:SS", which reads back like every other time text.
TEST(DateTimeText, TimeTextsOfTheLocaleThatWindows1252CannotHoldAreTwentyFourHourDigits) {
  TimeLocale korean("ko_KR.UTF-8");
  if (!korean.available()) GTEST_SKIP() << "ko_KR.UTF-8 is not installed";
  EXPECT_EQ(FormatLongTime({2002, 1, 7, 13, 5, 3}), "13:05:03");
  EXPECT_EQ(ParseDateTimeText("07.01.2002 13:05:03"), (LocalDateTime{2002, 1, 7, 13, 5, 3}));
  EXPECT_EQ(ParseTimeText("13:05:03"), (LocalDateTime{0, 0, 0, 13, 5, 3}));
}

TEST(DateTimeText, TimeTextsThatAreNoTimeReadAsNothing) {
  EXPECT_EQ(ParseTimeText("10:15:06"), (LocalDateTime{0, 0, 0, 10, 15, 6}));
  for (const char* text : {"", "noon", "25:00:00", "10:15", "10:15:06x"})
    EXPECT_EQ(ParseTimeText(text), std::nullopt) << text;
}

}  // namespace
}  // namespace mervatil
