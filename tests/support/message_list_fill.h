#pragma once

#include <string>

#include "import/message_list.h"

namespace mervatil::testing {

// Appends a filled item as the import does: image index, caption, date, time, text, file, and
// the number it was found under (the caption when none is given).
const MessageItem& AddMessage(MessageList& list, int imageIndex, const std::string& caption,
                              const std::string& date, const std::string& time,
                              const std::string& text = "text", const std::string& file = "f",
                              const std::string& number = "");

}  // namespace mervatil::testing
