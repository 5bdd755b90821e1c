#pragma once

#include "fuzz_input.h"
#include "import/message_list.h"

namespace mervatil::fuzz {

// Appends up to maxItems messages made from the input: direction, caption, date and time texts
// (mostly valid ones, sometimes any text), message text and file.
void AppendItems(FuzzInput& input, MessageList& list, std::size_t maxItems);

}  // namespace mervatil::fuzz
