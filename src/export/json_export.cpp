/*
 * Writes JSON Lines. For each message in list order it builds an ordered_json object, whose keys
 * keep their insertion order, and dumps it compactly followed by a newline. Date, time and text
 * are converted from Windows-1252 to UTF-8; the file subitem is passed as it stands. The export
 * context is not used.
 */
#include "export/json_export.h"

#include <nlohmann/json.hpp>

#include "export/sub_item_text.h"
#include "platform/codepage.h"

namespace mervatil {

std::string JsonLinesDocument(const MessageList& list, const ExportContext&) {
  using Json = nlohmann::ordered_json;
  std::string out;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const MessageItem& item = list.ItemAt(i);
    Json line;
    line["direction"] = IsReceived(item) ? "received" : "sent";
    line["name"] = CaptionUtf8(item);
    line["date"] = Cp1252ToUtf8(SubItemText(item, kDateSubItem));
    line["time"] = Cp1252ToUtf8(SubItemText(item, kTimeSubItem));
    const auto& dateTime = item.DateTimeOfTexts();
    // A null keeps the key present, so every line carries the same seven keys in the same order.
    line["datetime"] = dateTime ? Json(ToIsoText(*dateTime)) : Json(nullptr);
    line["text"] = Cp1252ToUtf8(SubItemText(item, kTextSubItem));
    line["file"] = SubItemText(item, kFileSubItem);
    // A file name need not be valid UTF-8; replacing its bad bytes beats losing the message.
    out += line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  }
  return out;
}

}  // namespace mervatil
