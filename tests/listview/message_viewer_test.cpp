/*
 * Tests ViewerTextsOf, which builds the viewer's texts for one item from its sub-items and its
 * place in the list. It also tests the options panel's mapping from the last command number to a
 * choice and to a mark.
 */
#include "listview/message_viewer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "listview/options_panel.h"
#include "message_list_fill.h"

namespace mervatil {
namespace {

using testing::AddMessage;

TEST(MessageViewerTest, ShowsTheItemAndItsPlaceInTheList) {
  MessageList list;
  // Sorting is off so the received item stays second, giving "2 / 3 SMS". A received item is
  // labelled "From:" and a sent one "To:".
  list.SetSortType(SortType::None);
  AddMessage(list, kSentImage, "Bernd", "06.01.2002", "09:00:00", "Ja");
  const MessageItem& received =
      AddMessage(list, kReceivedImage, "Anna", "07.01.2002", "10:15:06", "Hi\r\nthere");
  AddMessage(list, kSentImage, "Carl", "08.01.2002", "11:00:00", "No");

  const ViewerTexts texts = ViewerTextsOf(list, received);
  EXPECT_EQ(texts.fromLabel, "From:");
  EXPECT_EQ(texts.name, "Anna");
  EXPECT_EQ(texts.dateAndTime, "07.01.2002 / 10:15:06");
  EXPECT_EQ(texts.messageText, "Hi\r\nthere");
  EXPECT_EQ(texts.clockTimeText, "10:15:06");
  EXPECT_EQ(texts.imageIndex, kReceivedImage);
  EXPECT_EQ(texts.listCaption, "2 / 3 SMS");
  EXPECT_EQ(ViewerTextsOf(list, list.ItemAt(0)).fromLabel, "To:");
}

TEST(MessageViewerTest, AnItemStillBeingFilledIsNotShown) {
  MessageList list;
  const MessageItem& item = list.Append();
  list.SetCaption(item, "Anna");
  // The item has only a caption and no sub-items yet, so building its texts throws out_of_range.
  EXPECT_THROW(ViewerTextsOf(list, item), std::out_of_range);
}

TEST(OptionsPanelTest, TheLastCommandButtonDecidesWhatAChoiceDoes) {
  // Only 2 and 3 lead to a choice, and any other number drops it. OptionToMark turns -1 into 0 and
  // keeps 3.
  EXPECT_EQ(ChoiceFor(2), OptionsChoice::Sort);
  EXPECT_EQ(ChoiceFor(3), OptionsChoice::Export);
  for (const int mode : {-1, 1, 4}) EXPECT_EQ(ChoiceFor(mode), OptionsChoice::Drop);
  EXPECT_EQ(OptionToMark(-1), 0);
  EXPECT_EQ(OptionToMark(3), 3);
}

}  // namespace
}  // namespace mervatil
