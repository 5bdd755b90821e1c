/*
 * Builds the viewer's texts for one item from its caption, image index and first three sub-items.
 * The list supplies the position and count.
 */
#include "listview/message_viewer.h"

namespace mervatil {

ViewerTexts ViewerTextsOf(const MessageList& list, const MessageItem& item) {
  ViewerTexts texts;
  texts.messageText = item.SubItem(kTextSubItem);
  texts.clockTimeText = item.SubItem(kTimeSubItem);
  texts.fromLabel = item.ImageIndex() == kSentImage ? "To:" : "From:";
  texts.name = item.Caption();
  texts.dateAndTime = item.SubItem(kDateSubItem) + " / " + item.SubItem(kTimeSubItem);
  texts.imageIndex = item.ImageIndex();
  texts.listCaption =
      std::to_string(list.PositionOf(item) + 1) + " / " + std::to_string(list.Count()) + " SMS";
  return texts;
}

}  // namespace mervatil
