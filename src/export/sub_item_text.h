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

// The caption as the UTF-8 files write it: a name given in Unicode keeps every character.
inline std::string CaptionUtf8(const MessageItem& item) {
  return item.CaptionUtf8();
}

}  // namespace mervatil
