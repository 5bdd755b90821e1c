/*
 * Fills one message list item the way the import does, so that tests can build lists without
 * running an import.
 */
#include "message_list_fill.h"

namespace mervatil::testing {

const MessageItem& AddMessage(MessageList& list, int imageIndex, const std::string& caption,
                              const std::string& date, const std::string& time,
                              const std::string& text, const std::string& file,
                              const std::string& number) {
  const MessageItem& item = list.Append();
  list.SetImageIndex(item, imageIndex);
  list.SetCaption(item, caption);
  // An empty number falls back to the caption, so a caller that passes none gets an item numbered
  // by its caption.
  list.SetNumber(item, number.empty() ? caption : number);
  list.AddSubItem(item, date);
  list.AddSubItem(item, time);
  list.AddSubItem(item, text);
  list.AddSubItem(item, file);
  return item;
}

}  // namespace mervatil::testing
