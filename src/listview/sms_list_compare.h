#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "import/message_list.h"

namespace mervatil {

// The four sort orders; the value is what the sort option text holds.
enum SortOrder : int {
  kByDateTime = 0,           // date-time alone
  kByCaption = 1,            // caption, then date-time
  kByDirectionDateTime = 2,  // sent before received, then date-time
  kByDirectionCaption = 3,   // sent before received, then caption, then date-time
};
inline constexpr int kDefaultSortOrder = kByCaption;

// The sort order a text names: an option number (ReadOptionNumber) from 0 to 3; nothing for any
// other text.
std::optional<int> ParseSortOrder(std::string_view text);

// The comparison of two items in the order that orderText names: negative puts a first,
// positive b. Equal date-times compare as "later or equal" both ways, so the result is never 0.
// Nothing when it has no result: a date or time that does not read back, or an order text that
// names none of the four orders.
std::optional<int> SMSListCompare(const MessageItem& a, const MessageItem& b,
                                  std::string_view orderText);

// Sorts in the order that orderText names, stably (ties keep their order). Items whose date and
// time do not read back go to the end in their current order; with an order text that names none
// of the orders the list keeps its order.
void SortMessageItems(std::vector<const MessageItem*>& items, std::string_view orderText);

}  // namespace mervatil
