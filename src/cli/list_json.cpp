/*
 * Turns a message list into JSON Lines, one ordered object per item, so the keys keep their
 * insertion order. The list's Windows-1252 sub-item texts are converted to UTF-8, while the
 * caption is taken as UTF-8 already.
 */
#include "cli/list_json.h"

#include <nlohmann/json.hpp>

#include "platform/codepage.h"

namespace mervatil::cli {

std::string MessagesAsJson(const MessageList& list) {
  using Json = nlohmann::ordered_json;
  std::string out;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const MessageItem& item = list.ItemAt(i);
    Json line;
    line["direction"] = item.ImageIndex() == kReceivedImage ? "received" : "sent";
    line["name"] = item.CaptionUtf8();
    line["date"] = Cp1252ToUtf8(item.SubItem(kDateSubItem));
    line["time"] = Cp1252ToUtf8(item.SubItem(kTimeSubItem));
    const auto& dateTime = item.DateTimeOfTexts();
    // When the item's texts give no date and time, the field is null rather than an empty text.
    line["datetime"] = dateTime ? Json(ToIsoText(*dateTime)) : Json(nullptr);
    line["text"] = Cp1252ToUtf8(item.SubItem(kTextSubItem));
    line["file"] = item.SubItem(kFileSubItem);
    // A file name need not be valid UTF-8; replacing its bad bytes beats losing the message.
    out += line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  }
  return out;
}

}  // namespace mervatil::cli
