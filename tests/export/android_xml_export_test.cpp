/*
 * Tests the Android XML export and the local-time conversion its date attribute needs.
 * LocalEpochMilliseconds is checked in the Berlin zone across both summer-time changes, on invalid
 * dates, and under other TZ values. The export tests write AndroidXmlDocument to a file and run a
 * Python reader that returns root, count, tags and each message's attributes as JSON.
 * XmlAttributeValue is checked for escaping and for replacing characters XML forbids.
 */
#include "export/android_xml_export.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "document_reader.h"
#include "export/local_epoch.h"
#include "message_list_fill.h"
#include "posix_only.h"
#include "temp_folder.h"
#include "time_zone.h"

namespace mervatil {
namespace {

using nlohmann::json;

// Milliseconds since 1970 of a time in UTC.
std::int64_t UtcMilliseconds(int year, unsigned month, unsigned day, int hour, int minute,
                             int second) {
  using namespace std::chrono;
  // Days since 1970 come from sys_days; multiplying by 60000LL moves the sum to 64 bits before it
  // outgrows int: one day and one second gives ((1*24+0)*60+0)*60000 + 1000 = 86,401,000.
  const auto days = sys_days(std::chrono::year(year) / month / day).time_since_epoch().count();
  return ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL;
}

// A local wall-clock time and the UTC milliseconds it must convert to.
struct EpochCase {
  const char* name;
  LocalDateTime local;
  std::int64_t utc;
};

// Berlin: CET (+1) in winter, CEST (+2) from 31.03.2002 02:00 to 27.10.2002 03:00.
const EpochCase kBerlinCases[] = {
    {"Winter", {2002, 1, 7, 10, 15, 6}, UtcMilliseconds(2002, 1, 7, 9, 15, 6)},
    {"Summer", {2002, 7, 7, 10, 15, 6}, UtcMilliseconds(2002, 7, 7, 8, 15, 6)},
    // The clocks skip 02:00 to 03:00: 02:30 is moved forward to 03:30 summer time.
    {"SkippedHour", {2002, 3, 31, 2, 30, 0}, UtcMilliseconds(2002, 3, 31, 1, 30, 0)},
    {"LastSecondBeforeTheGap", {2002, 3, 31, 1, 59, 58}, UtcMilliseconds(2002, 3, 31, 0, 59, 58)},
    // 02:30 comes twice: the first time, still in summer time, counts.
    {"RepeatedHour", {2002, 10, 27, 2, 30, 0}, UtcMilliseconds(2002, 10, 27, 0, 30, 0)},
    {"AfterTheRepeatedHour", {2002, 10, 27, 3, 0, 0}, UtcMilliseconds(2002, 10, 27, 2, 0, 0)},
    {"LastPossibleFileYear", {2107, 12, 31, 23, 59, 58}, UtcMilliseconds(2107, 12, 31, 22, 59, 58)},
};

class LocalEpochTest : public ::testing::TestWithParam<EpochCase> {};

TEST_P(LocalEpochTest, BerlinTimesGiveTheirInstant) {
  // Needs named zones, so it is skipped where only other systems run; the Berlin zone is set
  // before the conversion runs.
  MERVATIL_SKIP_UNLESS_POSIX("time zones by name (TZ=Europe/Berlin)");
  const testing::ScopedTimeZone berlin("Europe/Berlin");
  EXPECT_EQ(LocalEpochMilliseconds(GetParam().local), GetParam().utc);
}

INSTANTIATE_TEST_SUITE_P(Berlin, LocalEpochTest, ::testing::ValuesIn(kBerlinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalEpochZoneTest, NoDateNoInstant) {
  // An all-zero value, a February 29 in a non-leap year and hour 24 must each yield nullopt.
  for (const LocalDateTime& none :
       {LocalDateTime{}, LocalDateTime{2002, 2, 29, 0, 0, 0}, LocalDateTime{2002, 1, 7, 24, 0, 0}})
    EXPECT_EQ(LocalEpochMilliseconds(none), std::nullopt) << ToIsoText(none);
}

TEST(LocalEpochZoneTest, TheTimeZoneVariableIsRespected) {
  const LocalDateTime noon{2002, 1, 7, 12, 0, 0};
  {
    // The inner block ends the UTC setting before EST5 is set for the rest of the test.
    const testing::ScopedTimeZone utc("UTC");
    EXPECT_EQ(LocalEpochMilliseconds(noon), UtcMilliseconds(2002, 1, 7, 12, 0, 0));
  }
  // Five hours behind UTC, written as the C libraries of both systems read it.
  const testing::ScopedTimeZone newYork("EST5");
  EXPECT_EQ(LocalEpochMilliseconds(noon), UtcMilliseconds(2002, 1, 7, 17, 0, 0));
}

class AndroidXmlExportTest : public ::testing::Test {
 protected:
  // Without sorting, messages keep the order they were added in, so indexes 0 to 2 below match the
  // AddMessage calls.
  AndroidXmlExportTest() { list_.SetSortType(SortType::None); }

  json Read() {
    const std::string path = (folder_ / "messages.xml").string();
    // The document is written with an empty context, then the Python reader parses the file and
    // prints JSON.
    std::ofstream(path, std::ios::binary) << AndroidXmlDocument(list_, {});
    return testing::ReadDocument({MERVATIL_PYTHON, MERVATIL_ANDROID_XML_READER, path});
  }

  // The zone is held for the fixture's lifetime, since epoch values and readable dates are worked
  // out in Berlin time.
  const testing::ScopedTimeZone berlin_{"Europe/Berlin"};
  MessageList list_;
  testing::TempFolder folder_;
};

using Attributes = std::vector<std::pair<std::string, std::string>>;

// An array of name and value pairs rather than an object, so the comparison also checks attribute
// order.
json AsJson(const Attributes& attributes) {
  json out = json::array();
  for (const auto& [name, value] : attributes) out.push_back({name, value});
  return out;
}

TEST_F(AndroidXmlExportTest, AParserFindsEveryMessageWithTheAttributesAppsRestore) {
  MERVATIL_SKIP_UNLESS_POSIX("time zones by name and a POSIX shell to start the XML reader");
  // Listed under a contact's name, sent in summer time, its text full of XML's own characters.
  testing::AddMessage(list_, kSentImage, "J\xFCrgen", "07.07.2002", "10:15:06",
                      "a < b & \"c\" 'd' > e\r\nZeile 2\nZeile 3\rZeile 4\tTab", "f",
                      "+491711234567");
  // Received without a contact, in the hour that comes twice, with control characters.
  testing::AddMessage(list_, kReceivedImage, "01711234567", "27.10.2002", "02:30:00",
                      "x\x01y\x1Fz\x7F\x80", "f", "01711234567");
  // In the hour the clocks skip.
  testing::AddMessage(list_, kReceivedImage, "anna@example.org", "31.03.2002", "02:30:00", "");

  const json read = Read();
  EXPECT_EQ(read["root"], "smses");
  // The count attribute is compared as the text "3", since the reader hands back attribute values
  // as strings.
  EXPECT_EQ(read["count"], "3");
  EXPECT_EQ(read["tags"], json({"sms"}));
  ASSERT_EQ(read["messages"].size(), 3u);
  // Only address, date, type, body, readable date and contact name vary; every other attribute has
  // a fixed value.
  const auto expected = [](const std::string& address, std::int64_t date, const char* type,
                           const std::string& body, const std::string& readable,
                           const std::string& name) {
    return AsJson({{"protocol", "0"},
                   {"address", address},
                   {"date", std::to_string(date)},
                   {"type", type},
                   {"subject", "null"},
                   {"body", body},
                   {"toa", "null"},
                   {"sc_toa", "null"},
                   {"service_center", "null"},
                   {"read", "1"},
                   {"status", "-1"},
                   {"locked", "0"},
                   {"date_sent", "0"},
                   {"readable_date", readable},
                   {"contact_name", name}});
  };
  // Sent gives type "2"; in the body CR LF, LF and CR all arrive as LF and the tab stays; the
  // Windows-1252 caption arrives as UTF-8.
  EXPECT_EQ(read["messages"][0],
            expected("+491711234567", UtcMilliseconds(2002, 7, 7, 8, 15, 6), "2",
                     "a < b & \"c\" 'd' > e\nZeile 2\nZeile 3\nZeile 4\tTab", "07.07.2002 10:15:06",
                     "J\xC3\xBCrgen"));
  // Control bytes 0x01 and 0x1F become U+FFFD, 0x7F stays, and 0x80 arrives as the UTF-8 form of
  // its Windows-1252 character; 02:30 in the repeated hour maps to 00:30 UTC.
  EXPECT_EQ(read["messages"][1], expected("01711234567", UtcMilliseconds(2002, 10, 27, 0, 30, 0),
                                          "1", "x\xEF\xBF\xBDy\xEF\xBF\xBDz\x7F\xE2\x82\xAC",
                                          "27.10.2002 02:30:00", "(Unknown)"));
  // An address that is no number is kept as given; the skipped 02:30 maps to 01:30 UTC, and both
  // unnamed messages get "(Unknown)".
  EXPECT_EQ(read["messages"][2],
            expected("anna@example.org", UtcMilliseconds(2002, 3, 31, 1, 30, 0), "1", "",
                     "31.03.2002 02:30:00", "(Unknown)"));
}

TEST_F(AndroidXmlExportTest, AnEmptyListIsAnEmptyBackup) {
  MERVATIL_SKIP_UNLESS_POSIX("a POSIX shell to start the XML reader");
  const json read = Read();
  EXPECT_EQ(read["count"], "0");
  EXPECT_EQ(read["messages"].size(), 0u);
}

// The five markup characters become entities, every line-break form becomes &#10;, a tab becomes
// &#9;, and the forbidden controls NUL, 0x0B and 0x1F each become U+FFFD.
TEST(XmlAttributeValueTest, EscapesAndReplacesWhatXmlForbids) {
  EXPECT_EQ(XmlAttributeValue("<&>\"'"), "&lt;&amp;&gt;&quot;&#39;");
  EXPECT_EQ(XmlAttributeValue("1\r\n2\n3\r4\t5"), "1&#10;2&#10;3&#10;4&#9;5");
  EXPECT_EQ(XmlAttributeValue(std::string("\0\x0B\x1F", 3)),
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  // U+FFFE and U+FFFF are no characters; U+FFFD and the C1 controls are.
  EXPECT_EQ(XmlAttributeValue("\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD\xC2\x81"),
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xC2\x81");
}

}  // namespace
}  // namespace mervatil
