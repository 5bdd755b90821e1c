/*
 * Checks how message items are put in order by the text of the sort option. "0" sorts by date and
 * time and "1" by caption. "2" puts sent before received and then sorts by date and time, and "3"
 * puts sent before received and then sorts by caption. Each case fills a MessageList with its own
 * sorting off, takes pointers to its items in insertion order and sorts those pointers with
 * SortMessageItems. SMSListCompare is also checked pair by pair, and ParseSortOrder and
 * ReadOptionNumber decide which option texts name one of the four orders.
 */
#include "listview/sms_list_compare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listview/options_panel.h"
#include "message_list_fill.h"
#include "time_text.h"

namespace mervatil {
namespace {

using testing::AddMessage;
using testing::TimeText;

// One message as the test adds it; time goes through TimeText before AddMessage gets it.
struct Row {
  int image;
  std::string caption;
  std::string date;
  std::string time;
};

struct SortCase {
  const char* name;
  const char* order;
  std::vector<Row> rows;
  // expected holds captions only, so rows with equal captions cannot be told apart in the result.
  std::vector<std::string> expected;  // captions in sorted order
};

class SortOrderTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortOrderTest, PutsItemsInOrder) {
  const SortCase& c = GetParam();
  MessageList list;
  // With sorting off the list keeps the rows as given, so the order seen afterwards comes from
  // SortMessageItems alone and the order-keeping cases see the rows as listed.
  list.SetSortType(SortType::None);
  for (const Row& row : c.rows)
    AddMessage(list, row.image, row.caption, row.date, TimeText(row.time));
  std::vector<const MessageItem*> items;
  // The pointers point into list, which must outlive items while they are sorted and read.
  for (std::size_t i = 0; i < list.Count(); ++i) items.push_back(&list.ItemAt(i));
  SortMessageItems(items, c.order);
  std::vector<std::string> captions;
  for (const MessageItem* item : items) captions.push_back(item->Caption());
  EXPECT_EQ(captions, c.expected);
}

const std::vector<Row> kMixed = {
    {kReceivedImage, "anna", "02.01.2002", "10:00:00"},
    {kSentImage, "Anna", "01.01.2002", "09:00:00"},
    {kReceivedImage, "+4917", "03.01.2002", "08:00:00"},
    {kSentImage, "0171", "31.12.2001", "23:59:58"},
    {kReceivedImage, "\xC4rger", "01.01.2002", "08:00:00"},
};

// Tracing "2" through kMixed: the sent rows 0171 (31.12.2001) and Anna (01.01.2002 09:00) come
// first, then the received rows, the caption beginning with byte 0xC4 (01.01.2002 08:00), anna
// (02.01.2002) and +4917 (03.01.2002). With "7" or "x" the rows stay in kMixed order. Under "1"
// with unreadable dates, the readable b and d come first by caption, then c and a in list order.
INSTANTIATE_TEST_SUITE_P(
    Orders, SortOrderTest,
    ::testing::Values(
        SortCase{"DateTime", "0", kMixed, {"0171", "\xC4rger", "Anna", "anna", "+4917"}},
        // "+" (43) before digits, capitals before small letters, codes above 127 last.
        SortCase{"Caption", "1", kMixed, {"+4917", "0171", "Anna", "anna", "\xC4rger"}},
        SortCase{"SignedOptionNumber", "+1", kMixed, {"+4917", "0171", "Anna", "anna", "\xC4rger"}},
        SortCase{
            "DirectionThenDateTime", "2", kMixed, {"0171", "Anna", "\xC4rger", "anna", "+4917"}},
        SortCase{
            "DirectionThenCaption", "3", kMixed, {"0171", "Anna", "+4917", "anna", "\xC4rger"}},
        SortCase{"EqualCaptionsByDateTime",
                 "1",
                 {{kSentImage, "x", "02.01.2002", "10:00:00"},
                  {kSentImage, "x", "01.01.2002", "10:00:00"},
                  {kSentImage, "w", "03.01.2002", "10:00:00"}},
                 {"w", "x", "x"}},
        // The date text counts as a date: 31.12.2001 is before 01.01.2002.
        SortCase{"DatesCompareAsDatesNotTexts",
                 "0",
                 {{kSentImage, "new", "01.01.2002", "00:00:00"},
                  {kSentImage, "old", "31.12.2001", "23:59:58"}},
                 {"old", "new"}},
        SortCase{"UnreadableDatesGoLastInTheirOrder",
                 "1",
                 {{kSentImage, "c", "99.99.2002", "10:00:00"},
                  {kSentImage, "b", "01.01.2002", "10:00:00"},
                  {kSentImage, "a", "01.01.2002", "late"},
                  {kSentImage, "d", "01.01.2002", "09:00:00"}},
                 {"b", "d", "c", "a"}},
        SortCase{"OrderOutsideTheFourKeepsTheList",
                 "7",
                 kMixed,
                 {"anna", "Anna", "+4917", "0171", "\xC4rger"}},
        SortCase{"OrderThatIsNoNumberKeepsTheList",
                 "x",
                 kMixed,
                 {"anna", "Anna", "+4917", "0171", "\xC4rger"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SMSListCompareTest, FollowsTheRulesPairByPair) {
  MessageList list;
  list.SetSortType(SortType::None);
  const MessageItem& early =
      AddMessage(list, kReceivedImage, "b", "01.01.2002", TimeText("10:00:00"));
  const MessageItem& same = AddMessage(list, kSentImage, "b", "01.01.2002", TimeText("10:00:00"));
  const MessageItem& late = AddMessage(list, kSentImage, "a", "02.01.2002", TimeText("10:00:00"));
  // The time text is given straight, not through TimeText, so this item has no readable date and
  // time.
  const MessageItem& broken = AddMessage(list, kSentImage, "a", "02.01.2002", "noon");

  // Equal date-times count as "later or equal" both ways: never 0.
  EXPECT_EQ(SMSListCompare(early, same, "0"), 1);
  EXPECT_EQ(SMSListCompare(same, early, "0"), 1);
  EXPECT_EQ(SMSListCompare(early, late, "0"), -1);
  EXPECT_EQ(SMSListCompare(early, late, "1"), 1);  // caption b after a
  EXPECT_EQ(SMSListCompare(early, late, "2"), 1);  // received after sent
  EXPECT_EQ(SMSListCompare(same, late, "3"), 1);   // same direction, caption b after a
  // An unreadable date-time gives no result even for the caption order.
  EXPECT_EQ(SMSListCompare(late, broken, "1"), std::nullopt);
  // An order outside 0 to 3 gives no result either.
  EXPECT_EQ(SMSListCompare(early, late, "4"), std::nullopt);
}

// Only the four orders count: a value past 3, a negative one, an empty text and trailing letters
// all give nothing.
TEST(ParseSortOrderTest, TakesIntegersFromZeroToThree) {
  EXPECT_EQ(ParseSortOrder("0"), 0);
  EXPECT_EQ(ParseSortOrder("3"), 3);
  EXPECT_EQ(ParseSortOrder("4"), std::nullopt);
  EXPECT_EQ(ParseSortOrder("-1"), std::nullopt);
  EXPECT_EQ(ParseSortOrder(""), std::nullopt);
  EXPECT_EQ(ParseSortOrder("1a"), std::nullopt);
}

// The window reads the option labels with the same rule, so the panel and the sort agree.
TEST(ReadOptionNumberTest, TakesASignedWholeNumberWithBlanksAround) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  // A sign may lead, blanks and tabs may surround the digits, and leading zeros drop away. A lone
  // or doubled sign, an inner blank, hexadecimal, a fraction and a value too large for an int all
  // give nothing.
  for (const Case& c :
       {Case{"1", 1}, Case{"+1", 1}, Case{"-1", -1}, Case{" 2\t", 2}, Case{"007", 7}, Case{"+0", 0},
        Case{"", std::nullopt}, Case{"+", std::nullopt}, Case{"-", std::nullopt},
        Case{"++1", std::nullopt}, Case{"+-1", std::nullopt}, Case{"1 2", std::nullopt},
        Case{"0x1", std::nullopt}, Case{"1.0", std::nullopt}, Case{"99999999999", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadOptionNumber(c.text), c.expected);
  }
  // ParseSortOrder reads through the same rule, so a leading plus is taken.
  EXPECT_EQ(ParseSortOrder("+1"), 1);
  EXPECT_EQ(ParseSortOrder("+3"), 3);
}

}  // namespace
}  // namespace mervatil
