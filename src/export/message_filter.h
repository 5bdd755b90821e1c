#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contacts/phone_book.h"
#include "import/message_list.h"
#include "platform/local_date_time.h"

namespace mervatil {

enum class DirectionFilter { Any, Sent, Received };

// Which messages an export keeps; every condition that is set must hold.
struct MessageFilter {
  std::string party;  // the name or the number contains it, ignoring case (UTF-8)
  std::string text;   // the message text contains it, ignoring case (UTF-8)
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

// Gives every item the name the phone book has for its number (when there is a book) and keeps
// only the items that pass the filter, in their order; the filter sees both number and name.
// The list must hold its items under their numbers (an import without contacts). Names and words
// compare in Unicode: a word with a character Windows-1252 lacks is in no message text (which is
// Windows-1252) but may be in a name. The list is sorted once at the end, in its own order.
void NameAndFilterMessages(MessageList& list, PhoneBook* book, const MessageFilter& filter);

}  // namespace mervatil
