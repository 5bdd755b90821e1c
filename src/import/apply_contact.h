#pragma once

#include <string_view>

#include "import/message_list.h"

namespace mervatil {

// Applies one contact line to the list at once: every item whose caption is exactly the line's
// first word (words are runs of characters other than "=") gets the second word as its caption.
// One bulk update with sorting switched off, then one re-sort.
void ApplyContact(MessageList& list, std::string_view line);

}  // namespace mervatil
