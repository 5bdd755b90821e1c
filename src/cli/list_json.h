#pragma once

#include <string>

#include "import/message_list.h"

namespace mervatil::cli {

// One JSON object per line and message, in list order, UTF-8: direction, name, date, time,
// datetime (ISO 8601), text, file.
std::string MessagesAsJson(const MessageList& list);

}  // namespace mervatil::cli
