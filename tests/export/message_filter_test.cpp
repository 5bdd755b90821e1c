/*
 * Tests NameAndFilterMessages, which gives rows names from an optional PhoneBook and keeps only
 * rows that match a MessageFilter. The filter works on party, text, direction and an inclusive
 * since-until period. Kept refills the list, builds a book naming three of the numbers and returns
 * each kept row as UTF-8 caption plus date, so the table cases compare plain strings. ParseIsoDay
 * reads a YYYY-MM-DD day as either its first or its last second.
 */
#include "export/message_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_list_fill.h"
#include "time_text.h"

namespace mervatil {
namespace {

// Imported under their numbers; the contacts name three of them, one in a script the code page
// lacks.
class MessageFilterTest : public ::testing::Test {
 protected:
  void Fill() {
    list_.Clear();
    list_.SetSortType(SortType::None);
    testing::AddMessage(list_, kReceivedImage, "+49111", "31.12.2001",
                        testing::TimeText("23:59:58"), "Alles Gute");
    testing::AddMessage(list_, kSentImage, "+49111", "01.01.2002", testing::TimeText("00:00:00"),
                        "DANKE sch\xD6n");
    testing::AddMessage(list_, kReceivedImage, "0171", "02.01.2002", testing::TimeText("12:00:00"),
                        "Kino?");
    testing::AddMessage(list_, kSentImage, "+49333", "03.01.2002", testing::TimeText("08:30:00"),
                        "Gute Nacht");
    testing::AddMessage(list_, kReceivedImage, "+48222", "04.01.2002",
                        testing::TimeText("09:00:00"), "Cze?? ?ukasz");
  }

  std::vector<std::string> Kept(const MessageFilter& filter) {
    Fill();
    // +49333 is missing from the book, so it keeps its number as its caption.
    PhoneBook book({{"+49111", "J\xC3\xBCrgen", 1},
                    {"0171", "Ute", 2},
                    {"+48222", "\xC5\x81ukasz \xF0\x9F\x98\x80", 3}},
                   NumberMatching{});
    // The book is built with default NumberMatching before it is passed in.
    NameAndFilterMessages(list_, &book, filter);
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < list_.Count(); ++i)
      kept.push_back(list_.ItemAt(i).CaptionUtf8() + " " + list_.ItemAt(i).SubItem(kDateSubItem));
    return kept;
  }

  MessageList list_;
};

TEST_F(MessageFilterTest, NoConditionKeepsAllUnderTheirNamesWithAllSubItems) {
  EXPECT_EQ(Kept({}), (std::vector<std::string>{
                          "J\xC3\xBCrgen 31.12.2001", "J\xC3\xBCrgen 01.01.2002", "Ute 02.01.2002",
                          "+49333 03.01.2002", "\xC5\x81ukasz \xF0\x9F\x98\x80 04.01.2002"}));
  // The code-page caption is the book name converted, with "?" for each character the code page
  // cannot hold.
  EXPECT_EQ(list_.ItemAt(1).Caption(),
            "J\xFC"
            "rgen");
  EXPECT_EQ(list_.ItemAt(4).Caption(), "?ukasz ?");
  // Renaming changes only the caption: direction, time, text and file sub-items stay as they were.
  EXPECT_EQ(list_.ItemAt(1).ImageIndex(), kSentImage);
  EXPECT_EQ(list_.ItemAt(1).SubItem(kTimeSubItem), testing::TimeText("00:00:00"));
  EXPECT_EQ(list_.ItemAt(1).SubItem(kTextSubItem), "DANKE sch\xD6n");
  EXPECT_EQ(list_.ItemAt(1).SubItem(kFileSubItem), "f");
}

// Without contacts the numbers stay and the filters still apply.
TEST_F(MessageFilterTest, WithoutABookOnlyFilters) {
  Fill();
  MessageFilter filter;
  // Part of a number is enough to match the party.
  filter.party = "111";
  NameAndFilterMessages(list_, nullptr, filter);
  ASSERT_EQ(list_.Count(), 2u);
  EXPECT_EQ(list_.ItemAt(0).Caption(), "+49111");
}

// Lets each table case set its fields in a lambda, starting from a default filter.
MessageFilter Filter(void (*set)(MessageFilter&)) {
  MessageFilter filter;
  set(filter);
  return filter;
}

struct FilterCase {
  const char* name;
  MessageFilter filter;
  std::vector<std::string> kept;
};

// The party matches either the name or the number behind it, ignoring case even in other scripts.
// "?" matches nothing although the code-page captions contain "?", so the party is compared with
// the Unicode name. Since and until are both inclusive, down to the second.
const FilterCase kCases[] = {
    {"PartyByNameIgnoringCaseOfUmlauts",
     Filter([](MessageFilter& f) { f.party = "J\xC3\x9CR"; }),
     {"J\xC3\xBCrgen 31.12.2001", "J\xC3\xBCrgen 01.01.2002"}},
    {"PartyInAnotherScriptIgnoringCase",
     Filter([](MessageFilter& f) { f.party = "\xC5\x82UK"; }),
     {"\xC5\x81ukasz \xF0\x9F\x98\x80 04.01.2002"}},
    {"PartyEmoji",
     Filter([](MessageFilter& f) { f.party = "\xF0\x9F\x98\x80"; }),
     {"\xC5\x81ukasz \xF0\x9F\x98\x80 04.01.2002"}},
    {"PartyQuestionMarkIsNoStandInForLetters", Filter([](MessageFilter& f) { f.party = "?"; }), {}},
    {"TextWithACharacterNoMessageTextHoldsMatchesNone",
     Filter([](MessageFilter& f) { f.text = "\xC5\x81"; }),
     {}},
    {"PartyByTheNumberBehindAName",
     Filter([](MessageFilter& f) { f.party = "017"; }),
     {"Ute 02.01.2002"}},
    {"PartyByANumberWithoutName",
     Filter([](MessageFilter& f) { f.party = "333"; }),
     {"+49333 03.01.2002"}},
    {"TextIgnoringCase",
     Filter([](MessageFilter& f) { f.text = "gute"; }),
     {"J\xC3\xBCrgen 31.12.2001", "+49333 03.01.2002"}},
    {"TextWithAccentedCapital",
     Filter([](MessageFilter& f) { f.text = "sch\xC3\xB6N"; }),
     {"J\xC3\xBCrgen 01.01.2002"}},
    {"Sent",
     Filter([](MessageFilter& f) { f.direction = DirectionFilter::Sent; }),
     {"J\xC3\xBCrgen 01.01.2002", "+49333 03.01.2002"}},
    {"Received",
     Filter([](MessageFilter& f) { f.direction = DirectionFilter::Received; }),
     {"J\xC3\xBCrgen 31.12.2001", "Ute 02.01.2002", "\xC5\x81ukasz \xF0\x9F\x98\x80 04.01.2002"}},
    {"SinceIsInclusiveFromMidnight",
     Filter([](MessageFilter& f) { f.since = LocalDateTime{2002, 1, 1, 0, 0, 0}; }),
     {"J\xC3\xBCrgen 01.01.2002", "Ute 02.01.2002", "+49333 03.01.2002",
      "\xC5\x81ukasz \xF0\x9F\x98\x80 04.01.2002"}},
    {"UntilIsInclusiveToTheLastSecond",
     Filter([](MessageFilter& f) { f.until = LocalDateTime{2001, 12, 31, 23, 59, 59}; }),
     {"J\xC3\xBCrgen 31.12.2001"}},
    {"AllCombined",
     Filter([](MessageFilter& f) {
       // Tracing the fields: "e" in the party keeps both Jürgen rows and Ute; "e" in the text then
       // drops Ute's "Kino?".
       f.party = "e";
       f.text = "e";
       // Received keeps the 31.12 row and drops the sent 01.01 row.
       f.direction = DirectionFilter::Received;
       // The period 31.12.2001 to 02.01.2002 would still admit 02.01, but that row was already
       // gone, so one row is left.
       f.since = LocalDateTime{2001, 12, 31, 0, 0, 0};
       f.until = LocalDateTime{2002, 1, 2, 23, 59, 59};
     }),
     {"J\xC3\xBCrgen 31.12.2001"}},
    {"NothingMatches", Filter([](MessageFilter& f) { f.party = "Zoe"; }), {}},
};

class FilterTableTest : public MessageFilterTest,
                        public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTableTest, KeepsWhatMatches) {
  EXPECT_EQ(Kept(GetParam().filter), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, FilterTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageFilterTest, AMessageWhoseDateDoesNotReadBackLiesInNoPeriod) {
  Fill();
  testing::AddMessage(list_, kSentImage, "1", "??", "??", "x");
  MessageFilter filter;
  filter.since = LocalDateTime{1980, 1, 1, 0, 0, 0};
  NameAndFilterMessages(list_, nullptr, filter);
  EXPECT_EQ(list_.Count(), 5u);
}

TEST(ParseIsoDayTest, ReadsRealDaysOnly) {
  // true gives the day's last second instead of midnight.
  EXPECT_EQ(ParseIsoDay("2002-01-31", false), (LocalDateTime{2002, 1, 31, 0, 0, 0}));
  EXPECT_EQ(ParseIsoDay("2000-02-29", true), (LocalDateTime{2000, 2, 29, 23, 59, 59}));
  // Rejected inputs: a one-digit month, impossible days including 29.02 in 2001 and 1900, months 0
  // and 13, other layouts, a trailing space and a leading sign.
  for (const char* bad : {"", "2002-1-31", "2002-01-32", "2001-02-29", "1900-02-29", "2002-13-01",
                          "2002-00-10", "31.01.2002", "2002/01/31", "2002-01-31 ", "+002-01-31"})
    EXPECT_FALSE(ParseIsoDay(bad, false)) << bad;
}

}  // namespace
}  // namespace mervatil
