#pragma once

#include <string>

#include "import/message_list.h"
#include "platform/codepage.h"

namespace mervatil {

// Items of a list still being filled may lack sub-items; they export as empty texts.
inline const std::string& SubItemText(const MessageItem& item, int k) {
  static const std::string kEmpty;
  return static_cast<std::size_t>(k) <= item.SubItemCount() ? item.SubItem(k) : kEmpty;
}

inline bool IsReceived(const MessageItem& item) {
  return item.ImageIndex() == kReceivedImage;
}

// The caption as the UTF-8 files write it. The one place that knows the caption's characters.
inline std::string CaptionUtf8(const MessageItem& item) {
  return Cp1252ToUtf8(item.Caption());
}

}  // namespace mervatil
