#pragma once

#include <string>

#include "import/message_list.h"

namespace mervatil {

// What the viewer shows of the selected item. Texts are Windows-1252 bytes.
struct ViewerTexts {
  std::string fromLabel;      // "From:" or "To:"
  std::string name;           // the caption
  std::string dateAndTime;    // date text " / " time text
  std::string messageText;    // the third sub-item
  std::string clockTimeText;  // the time text, for the analog clock
  int imageIndex = 0;
  std::string listCaption;  // "<position> / <count> SMS"
};

// The viewer's texts for an item of the list. Throws std::out_of_range when the item has not
// all its sub-items yet (the import is still filling it); the viewer then stops silently.
ViewerTexts ViewerTextsOf(const MessageList& list, const MessageItem& item);

}  // namespace mervatil
