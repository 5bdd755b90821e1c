#include "export/message_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_list_fill.h"
#include "time_text.h"

namespace mervatil {
namespace {

// Imported under their numbers; the contacts name two of them.
class MessageFilterTest : public ::testing::Test {
 protected:
  MessageFilterTest() {
    from_.SetSortType(SortType::None);
    to_.SetSortType(SortType::None);
    testing::AddMessage(from_, kReceivedImage, "+49111", "31.12.2001",
                        testing::TimeText("23:59:58"), "Alles Gute");
    testing::AddMessage(from_, kSentImage, "+49111", "01.01.2002", testing::TimeText("00:00:00"),
                        "DANKE sch\xD6n");
    testing::AddMessage(from_, kReceivedImage, "0171", "02.01.2002", testing::TimeText("12:00:00"),
                        "Kino?");
    testing::AddMessage(from_, kSentImage, "+49333", "03.01.2002", testing::TimeText("08:30:00"),
                        "Gute Nacht");
    contacts_.Add("+49111=J\xFCrgen");
    contacts_.Add("0171=Ute");
  }

  std::vector<std::string> Kept(const MessageFilter& filter) {
    to_.Clear();
    CopyMatchingMessages(from_, contacts_, filter, to_);
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < to_.Count(); ++i)
      kept.push_back(to_.ItemAt(i).Caption() + " " + to_.ItemAt(i).SubItem(kDateSubItem));
    return kept;
  }

  MessageList from_;
  MessageList to_;
  ContactList contacts_;
};

TEST_F(MessageFilterTest, NoConditionKeepsAllUnderTheirNamesWithAllSubItems) {
  EXPECT_EQ(Kept({}), (std::vector<std::string>{"J\xFCrgen 31.12.2001", "J\xFCrgen 01.01.2002",
                                                "Ute 02.01.2002", "+49333 03.01.2002"}));
  EXPECT_EQ(to_.ItemAt(1).ImageIndex(), kSentImage);
  EXPECT_EQ(to_.ItemAt(1).SubItem(kTimeSubItem), testing::TimeText("00:00:00"));
  EXPECT_EQ(to_.ItemAt(1).SubItem(kTextSubItem), "DANKE sch\xD6n");
  EXPECT_EQ(to_.ItemAt(1).SubItem(kFileSubItem), "f");
}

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

const FilterCase kCases[] = {
    {"PartyByNameIgnoringCaseOfUmlauts",
     Filter([](MessageFilter& f) { f.party = "J\xDCR"; }),
     {"J\xFCrgen 31.12.2001", "J\xFCrgen 01.01.2002"}},
    {"PartyByTheNumberBehindAName",
     Filter([](MessageFilter& f) { f.party = "017"; }),
     {"Ute 02.01.2002"}},
    {"PartyByANumberWithoutName",
     Filter([](MessageFilter& f) { f.party = "333"; }),
     {"+49333 03.01.2002"}},
    {"TextIgnoringCase",
     Filter([](MessageFilter& f) { f.text = "gute"; }),
     {"J\xFCrgen 31.12.2001", "+49333 03.01.2002"}},
    {"TextWithAccentedCapital",
     Filter([](MessageFilter& f) { f.text = "sch\xF6N"; }),
     {"J\xFCrgen 01.01.2002"}},
    {"Sent",
     Filter([](MessageFilter& f) { f.direction = DirectionFilter::Sent; }),
     {"J\xFCrgen 01.01.2002", "+49333 03.01.2002"}},
    {"Received",
     Filter([](MessageFilter& f) { f.direction = DirectionFilter::Received; }),
     {"J\xFCrgen 31.12.2001", "Ute 02.01.2002"}},
    {"SinceIsInclusiveFromMidnight",
     Filter([](MessageFilter& f) { f.since = LocalDateTime{2002, 1, 1, 0, 0, 0}; }),
     {"J\xFCrgen 01.01.2002", "Ute 02.01.2002", "+49333 03.01.2002"}},
    {"UntilIsInclusiveToTheLastSecond",
     Filter([](MessageFilter& f) { f.until = LocalDateTime{2001, 12, 31, 23, 59, 59}; }),
     {"J\xFCrgen 31.12.2001"}},
    {"AllCombined",
     Filter([](MessageFilter& f) {
       f.party = "e";
       f.text = "e";
       f.direction = DirectionFilter::Received;
       f.since = LocalDateTime{2001, 12, 31, 0, 0, 0};
       f.until = LocalDateTime{2002, 1, 2, 23, 59, 59};
     }),
     {"J\xFCrgen 31.12.2001"}},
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
  testing::AddMessage(from_, kSentImage, "1", "??", "??", "x");
  EXPECT_EQ(
      Kept(Filter([](MessageFilter& f) { f.since = LocalDateTime{1980, 1, 1, 0, 0, 0}; })).size(),
      4u);
  EXPECT_EQ(Kept({}).size(), 5u);
}

TEST(ParseIsoDayTest, ReadsRealDaysOnly) {
  EXPECT_EQ(ParseIsoDay("2002-01-31", false), (LocalDateTime{2002, 1, 31, 0, 0, 0}));
  EXPECT_EQ(ParseIsoDay("2000-02-29", true), (LocalDateTime{2000, 2, 29, 23, 59, 59}));
  for (const char* bad : {"", "2002-1-31", "2002-01-32", "2001-02-29", "1900-02-29", "2002-13-01",
                          "2002-00-10", "31.01.2002", "2002/01/31", "2002-01-31 ", "+002-01-31"})
    EXPECT_FALSE(ParseIsoDay(bad, false)) << bad;
}

}  // namespace
}  // namespace mervatil
