/*
 * Builds message items from fuzz input until the input runs out or the list holds maxItems. For
 * each item, a flags byte picks the direction and whether the date and time sub-items are free
 * text or formatted from bytes; the message text and a numbered path follow.
 */
#include "list_items.h"

#include "platform/date_time_text.h"

namespace mervatil::fuzz {

void AppendItems(FuzzInput& input, MessageList& list, std::size_t maxItems) {
  while (!input.Empty() && list.Count() < maxItems) {
    const std::uint8_t flags = input.Byte();
    const MessageItem& item = list.Append();
    list.SetImageIndex(item, flags & 1 ? kReceivedImage : kSentImage);
    list.SetCaption(item, input.Text(12));
    if (flags & 2) {
      list.AddSubItem(item, input.Text(12));
      list.AddSubItem(item, input.Text(12));
    } else {
      // Few distinct values, so that ties happen.
      const LocalDateTime when{1980 + input.Byte() % 4, 1 + input.Byte() % 12,
                               1 + input.Byte() % 28,   input.Byte() % 24,
                               input.Byte() % 3,        input.Byte() % 60};
      list.AddSubItem(item, FormatShortDate(when));
      list.AddSubItem(item, FormatLongTime(when));
    }
    list.AddSubItem(item, input.Text(80));
    // Count already includes this item, so the first item gets /Mail/1.
    list.AddSubItem(item, "/Mail/" + std::to_string(list.Count()));
  }
}

}  // namespace mervatil::fuzz
