/*
 * Tests MessageList, which keeps appended items in the order given by an installed sort procedure
 * while sorting is on. A bulk update holds that sort back until the outermost EndUpdate. The
 * fixture sorts by caption bytes and counts each sort, so a test can check both the order and how
 * many sorts it cost. Other tests cover sort-type switching, sub-item access, Clear, the order of
 * observer calls, and a sort that would lose items.
 */
#include "import/message_list.h"
#include "time_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace mervatil {
namespace {

// Records what the list tells a view.
class RecordingObserver : public MessageListObserver {
 public:
  // Each call is recorded in order, and append calls carry the item's position.
  std::vector<std::string> calls;
  void ListAboutToReset() override { calls.push_back("about to reset"); }
  void ListReset() override { calls.push_back("reset"); }
  void ItemAboutToAppend(std::size_t p) override {
    calls.push_back("about to append " + std::to_string(p));
  }
  void ItemAppended(std::size_t p) override { calls.push_back("appended " + std::to_string(p)); }
  void OrderAboutToChange() override { calls.push_back("about to reorder"); }
  void OrderChanged() override { calls.push_back("reordered"); }
  void BulkUpdateBegun() override { calls.push_back("bulk begun"); }
  void BulkUpdateEnded() override { calls.push_back("bulk ended"); }
};

// Sorts by caption and counts the sorts.
class MessageListTest : public ::testing::Test {
 protected:
  MessageListTest() {
    // Stable, by caption bytes. Sorting is left at the list's default here, and the first test
    // shows that default already sorts.
    list.SetSortProcedure([this](std::vector<const MessageItem*>& items) {
      ++sorts;
      std::stable_sort(items.begin(), items.end(),
                       [](auto* a, auto* b) { return a->Caption() < b->Caption(); });
    });
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < list.Count(); ++i) captions.push_back(list.ItemAt(i).Caption());
    return captions;
  }
  MessageList list;
  int sorts = 0;
};

// Items are referenced, not copied by position. After b's caption becomes "0", b moves to the
// front, and the same reference and the selection still point at it.
TEST_F(MessageListTest, SettingACaptionResortsAndItemsKeepTheirIdentity) {
  const MessageItem& b = list.Append();
  list.SetCaption(b, "b");
  const MessageItem& a = list.Append();
  list.SetCaption(a, "a");
  list.Select(&b);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(list.PositionOf(a), 0u);
  EXPECT_EQ(list.PositionOf(b), 1u);
  EXPECT_EQ(list.Selected(), &b);

  list.SetCaption(b, "0");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"0", "a"}));
  EXPECT_EQ(&list.ItemAt(0), &b);
}

// BeginUpdate nests. Only the outer EndUpdate sorts, and then just once for three appends.
TEST_F(MessageListTest, BulkUpdateDefersTheSortToItsOutermostEnd) {
  list.BeginUpdate();
  list.BeginUpdate();
  for (const char* caption : {"c", "a", "b"}) list.SetCaption(list.Append(), caption);
  list.EndUpdate();
  EXPECT_EQ(sorts, 0);
  EXPECT_TRUE(list.InUpdate());
  list.EndUpdate();
  EXPECT_EQ(sorts, 1);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"a", "b", "c"}));
}

// Only a switch from None to a sorting type sorts. Repeating Text or moving from Text to Both
// costs no sort.
TEST_F(MessageListTest, SortTypeSortsOnlyWhenSwitchedOn) {
  list.SetSortType(SortType::None);
  for (const char* caption : {"c", "a", "b"}) list.SetCaption(list.Append(), caption);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"c", "a", "b"}));
  list.SetSortType(SortType::Text);
  EXPECT_EQ(sorts, 1);
  list.SetSortType(SortType::Text);  // the same type again does nothing
  list.SetSortType(SortType::Both);  // from one "on" type to another neither
  EXPECT_EQ(sorts, 1);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"a", "b", "c"}));
}

// The first AddSubItem fills kDateSubItem. A missing index and index 0 both throw out_of_range.
// DateTimeOfTexts stays empty until both date and time are present.
TEST_F(MessageListTest, ReadingAMissingSubItemFails) {
  const MessageItem& item = list.Append();
  list.AddSubItem(item, "07.01.2002");
  EXPECT_EQ(item.SubItem(kDateSubItem), "07.01.2002");
  EXPECT_THROW(item.SubItem(kTimeSubItem), std::out_of_range);
  EXPECT_THROW(item.SubItem(0), std::out_of_range);
  EXPECT_FALSE(item.DateTimeOfTexts().has_value());
  list.AddSubItem(item, testing::TimeText("10:15:06"));
  ASSERT_TRUE(item.DateTimeOfTexts().has_value());
  EXPECT_EQ(*item.DateTimeOfTexts(), (LocalDateTime{2002, 1, 7, 10, 15, 6}));
}

TEST_F(MessageListTest, ClearEmptiesListAndSelection) {
  list.Select(&list.Append());
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.Selected(), nullptr);
}

TEST_F(MessageListTest, ObserverHearsEachChangeBeforeAndAfter) {
  RecordingObserver observer;
  list.SetObserver(&observer);
  list.BeginUpdate();
  list.SetCaption(list.Append(), "b");
  list.SetCaption(list.Append(), "a");
  list.EndUpdate();
  list.Clear();
  // The reorder pair comes once, at the end of the bulk update. Clear sends its own reset pair.
  EXPECT_EQ(observer.calls,
            (std::vector<std::string>{"bulk begun", "about to append 0", "appended 0",
                                      "about to append 1", "appended 1", "about to reorder",
                                      "reordered", "bulk ended", "about to reset", "reset"}));
  // The observer is a local that dies before the fixture's list, so it is detached first.
  list.SetObserver(nullptr);
}

TEST_F(MessageListTest, ASortThatLosesItemsIsRefused) {
  list.SetSortType(SortType::None);
  list.Append();
  list.Append();
  // The procedure overwrites the second pointer with the first, so one item would appear twice.
  // Sort throws logic_error and the two distinct items stay.
  list.SetSortProcedure([](std::vector<const MessageItem*>& items) { items[1] = items[0]; });
  EXPECT_THROW(list.Sort(), std::logic_error);
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_NE(&list.ItemAt(0), &list.ItemAt(1));
}

}  // namespace
}  // namespace mervatil
