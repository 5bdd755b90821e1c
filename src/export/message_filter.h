#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contacts/contact_list.h"
#include "import/message_list.h"
#include "platform/local_date_time.h"

namespace mervatil {

enum class DirectionFilter { Any, Sent, Received };

// Which messages an export keeps; every condition that is set must hold.
struct MessageFilter {
  std::string party;  // the name or the number contains it, ignoring case (Windows-1252)
  std::string text;   // the message text contains it, ignoring case (Windows-1252)
  DirectionFilter direction = DirectionFilter::Any;
  std::optional<LocalDateTime> since;  // the first date-time kept
  std::optional<LocalDateTime> until;  // the last date-time kept
};

// "YYYY-MM-DD" as the first (atEnd false) or last second (atEnd true) of that day; nothing when
// the text is no such date or the day does not exist.
std::optional<LocalDateTime> ParseIsoDay(std::string_view text, bool atEnd);

// Whether part occurs in text, letters compared without regard to case as
// CompareIgnoringCase does. An empty part occurs everywhere.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

// Appends to `to` the items of `from` that pass the filter, in their order, each under the name
// the contacts give its number. `from` must list its items under their numbers (an import
// without contacts). `to` is sorted once at the end, in its own order.
void CopyMatchingMessages(const MessageList& from, const ContactList& contacts,
                          const MessageFilter& filter, MessageList& to);

}  // namespace mervatil
