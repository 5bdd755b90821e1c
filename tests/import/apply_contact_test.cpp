/*
 * Tests ApplyContact, which takes one "number=name" line and gives the name to every list item
 * whose caption equals the number byte for byte. The fixture installs a counting sort by caption
 * and observes the list, so each test can check that the renames end in exactly one sort inside
 * one bulk update. Each test then checks that sorting is left switched to Text. Fill builds the
 * list with sorting off before any of this is counted. The last two tests check that the update is
 * still ended when a rename or the sort throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "import/apply_contact.h"
#include "import/message_list.h"

namespace mervatil {
namespace {

using Captions = std::vector<std::string>;

// A message list sorted by caption bytes that counts its sorts and bulk updates.
class ApplyContactTest : public ::testing::Test, protected MessageListObserver {
 protected:
  // Captions are compared with std::string's operator<, so by bytes: "456" sorts before "Anna"
  // because '4' is below 'A'. The sort is stable, so equal captions keep their order.
  void SetUp() override {
    list_.SetSortProcedure([this](std::vector<const MessageItem*>& items) {
      ++sorts_;
      std::stable_sort(items.begin(), items.end(),
                       [](const auto* a, const auto* b) { return a->Caption() < b->Caption(); });
    });
  }

  // Sorting is switched off while filling, so the items stay in the given order. The observer is
  // attached only after filling and sorts_ is zeroed, so the counters hold only what the call
  // under test does.
  void Fill(const Captions& captions) {
    list_.SetSortType(SortType::None);
    for (const std::string& caption : captions) list_.SetCaption(list_.Append(), caption);
    list_.SetObserver(this);
    sorts_ = 0;
  }

  Captions CaptionsInOrder() const {
    Captions captions;
    for (std::size_t i = 0; i < list_.Count(); ++i) captions.push_back(list_.ItemAt(i).Caption());
    return captions;
  }

  void BulkUpdateBegun() override { ++begun_; }
  void BulkUpdateEnded() override { ++ended_; }

  MessageList list_;
  int sorts_ = 0;
  int begun_ = 0;
  int ended_ = 0;
};

struct Application {
  const char* name;
  const char* line;
  Captions before;
  Captions after;  // sorted by bytes; at least two items, as a single one is never sorted
};

// In the first case only the word after the first "=" is the name, so both "123" items become
// "Anna" and sorting gives {"456", "Anna", "Anna"}. In BlanksBelongToTheNumber only the exact "+49
// 170" matches. "+49 170 " sorts first because a blank is below '1'.
const Application kApplications[] = {
    {"SecondWordIsTheName", "123=Anna=Berlin", {"123", "456", "123"}, {"456", "Anna", "Anna"}},
    {"LeadingEqualsSkipped", "=123=Anna", {"123", "456"}, {"456", "Anna"}},
    {"RunOfEqualsIsOneSeparator", "123===Anna", {"123", "456"}, {"456", "Anna"}},
    {"NoNameRenamesNothing", "123", {"456", "123"}, {"123", "456"}},
    {"EmptyNameRenamesNothing", "123=", {"456", "123"}, {"123", "456"}},
    {"CaseCounts",
     "ANNA@example.org=Anna",
     {"anna@example.org", "ANNA@example.org"},
     {"Anna", "anna@example.org"}},
    {"AccentedCaseCounts", "\xC4rger=Name", {"\xE4rger", "\xC4rger"}, {"Name", "\xE4rger"}},
    {"BlanksBelongToTheNumber",
     "+49 170=Bob",
     {"+49170", "+49 170", "49 170", "+49 170 "},
     {"+49 170 ", "+49170", "49 170", "Bob"}},
    {"WholeCaptionMustMatch", "12=Bob", {"123", "1"}, {"1", "123"}},
    {"ItemShowingANameLeftAlone", "123=Bob", {"Anna", "123"}, {"Anna", "Bob"}},
};

class ApplyContactCases : public ApplyContactTest,
                          public ::testing::WithParamInterface<Application> {};

// A line that renames nothing still gives one sort and one begin/end pair, as NoNameRenamesNothing
// shows when {"456", "123"} becomes {"123", "456"}.
TEST_P(ApplyContactCases, RenamesExactMatchesAndSortsOnce) {
  const Application& c = GetParam();
  Fill(c.before);
  ApplyContact(list_, c.line);

  EXPECT_EQ(CaptionsInOrder(), c.after);
  EXPECT_EQ(sorts_, 1);
  EXPECT_EQ(begun_, 1);
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(list_.InUpdate());
  EXPECT_EQ(list_.GetSortType(), SortType::Text);
}

// Each instantiated test is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Cases, ApplyContactCases, ::testing::ValuesIn(kApplications),
                         [](const auto& info) { return std::string(info.param.name); });

// Many renames under automatic sorting still give a single sort.
TEST_F(ApplyContactTest, SortedListIsSortedOnceForManyRenames) {
  // Fill leaves sorting off, and switching it to Text here sorts once, so sorts_ is zeroed again.
  // Three renames of "123" must then cost only the one sort.
  Fill({"9", "123", "5", "123", "123"});
  list_.SetSortType(SortType::Text);
  sorts_ = 0;
  ApplyContact(list_, "123=Anna");
  EXPECT_EQ(CaptionsInOrder(), (Captions{"5", "9", "Anna", "Anna", "Anna"}));
  EXPECT_EQ(sorts_, 1);
}

// Throws on the first item change, so ApplyContact fails after its bulk update has begun.
class ThrowingObserver : public MessageListObserver {
 public:
  void ItemChanged(std::size_t) override { throw std::runtime_error("view failed"); }
};

TEST_F(ApplyContactTest, FailingRenameStillEndsUpdateAndSwitchesSortingBackOn) {
  Fill({"123", "123"});
  ThrowingObserver observer;
  list_.SetObserver(&observer);
  EXPECT_THROW(ApplyContact(list_, "123=Anna"), std::runtime_error);
  EXPECT_FALSE(list_.InUpdate());
  EXPECT_EQ(list_.GetSortType(), SortType::Text);
}

TEST_F(ApplyContactTest, FailingSortStillEndsUpdate) {
  Fill({"123", "456"});
  // Replacing the counting sort means the only throw comes from the sort at the end of
  // ApplyContact. ended_ still counts, because Fill attached the fixture as observer.
  list_.SetSortProcedure([](std::vector<const MessageItem*>&) { throw std::runtime_error("x"); });
  EXPECT_THROW(ApplyContact(list_, "123=Anna"), std::runtime_error);
  EXPECT_FALSE(list_.InUpdate());
  EXPECT_EQ(ended_, 1);
}

}  // namespace
}  // namespace mervatil
