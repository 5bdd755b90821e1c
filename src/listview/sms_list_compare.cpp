/*
 * Orders messages by up to three keys: direction (image index, sent before received), caption
 * bytes, and date-time last. SMSListCompare answers for one pair, while SortMessageItems sorts a
 * vector of pointers. Both read the order number from the option text through ParseSortOrder.
 */
#include "listview/sms_list_compare.h"

#include <algorithm>

#include "listview/options_panel.h"

namespace mervatil {
namespace {

int DateTimeRule(const LocalDateTime& a, const LocalDateTime& b) {
  // Never 0: equal date-times give 1 whichever item comes first.
  return a >= b ? 1 : -1;
}

int Sign(int value) {
  return (value > 0) - (value < 0);
}

// Strictly before, in one of the four orders, for items whose date-times read.
struct Before {
  int order;
  // A strict ordering: equal keys give false both ways, so stable_sort keeps tied items in their
  // order.
  bool operator()(const MessageItem* a, const MessageItem* b) const {
    if (order == kByDirectionDateTime || order == kByDirectionCaption) {
      if (a->ImageIndex() != b->ImageIndex()) return a->ImageIndex() < b->ImageIndex();
    }
    if (order == kByCaption || order == kByDirectionCaption) {
      if (const int c = a->Caption().compare(b->Caption())) return c < 0;
    }
    // Dereferencing is valid here only because SortMessageItems passes only items whose date-time
    // reads.
    return *a->DateTimeOfTexts() < *b->DateTimeOfTexts();
  }
};

}  // namespace

std::optional<int> ParseSortOrder(std::string_view text) {
  const std::optional<int> value = ReadOptionNumber(text);
  if (!value || *value < kByDateTime || *value > kByDirectionCaption) return std::nullopt;
  return value;
}

std::optional<int> SMSListCompare(const MessageItem& a, const MessageItem& b,
                                  std::string_view orderText) {
  const std::optional<int> order = ParseSortOrder(orderText);
  const auto& timeA = a.DateTimeOfTexts();
  const auto& timeB = b.DateTimeOfTexts();
  if (!order || !timeA || !timeB) return std::nullopt;

  // Byte strings compare by unsigned character code.
  const int captions = Sign(a.Caption().compare(b.Caption()));
  // The difference of image indexes is reduced to its sign, so sent (0) comes before received (1).
  const int direction = Sign(a.ImageIndex() - b.ImageIndex());
  switch (*order) {
    case kByCaption:
      if (captions) return captions;
      break;
    case kByDirectionDateTime:
      if (direction) return direction;
      break;
    case kByDirectionCaption:
      if (direction) return direction;
      if (captions) return captions;
      break;
    default:
      break;
  }
  return DateTimeRule(*timeA, *timeB);
}

void SortMessageItems(std::vector<const MessageItem*>& items, std::string_view orderText) {
  const std::optional<int> order = ParseSortOrder(orderText);
  if (!order) return;
  // Items whose date-time reads come first, and each group keeps its order. Only the first group
  // is sorted.
  const auto unreadable = std::stable_partition(
      items.begin(), items.end(),
      [](const MessageItem* item) { return item->DateTimeOfTexts().has_value(); });
  std::stable_sort(items.begin(), unreadable, Before{*order});
}

}  // namespace mervatil
