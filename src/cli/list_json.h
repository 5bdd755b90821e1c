#pragma once

#include <cstdio>
#include <string>

#include "import/message_list.h"

namespace mervatil::cli {

// One JSON object per line and message, in list order, UTF-8: direction, name, date, time,
// datetime (ISO 8601), text, file. Throws IoError naming fileName when writing fails.
void WriteMessagesAsJson(const MessageList& list, std::FILE* out, const std::string& fileName);

}  // namespace mervatil::cli
