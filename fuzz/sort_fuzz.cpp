// The four sort orders: "a strictly before b" (a first and b not first when the two are
// compared both ways) is a strict weak ordering on the items, and sorting gives a permutation in
// that order that keeps ties in their order and puts unreadable dates last.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "list_items.h"
#include "listview/sms_list_compare.h"

namespace {

using mervatil::MessageItem;
using mervatil::fuzz::Check;

// Both directions are compared. a counts as before b only when a sorts first and b sorts last. A
// result in one direction only, or a zero, fails the run. A tie therefore shows as both calls
// giving the same sign, which counts as before in neither direction.
bool Before(const MessageItem& a, const MessageItem& b, const std::string& order) {
  const auto ab = mervatil::SMSListCompare(a, b, order);
  const auto ba = mervatil::SMSListCompare(b, a, order);
  Check(ab.has_value() == ba.has_value(), "comparison has a result one way only");
  Check(!ab || (*ab != 0 && *ba != 0), "comparison gave 0");
  return ab && *ab < 0 && *ba > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mervatil::fuzz::FuzzInput input(data, size);
  // One byte picks the order text "0" to "3"; for example, byte 6 gives "2".
  const std::string order = std::to_string(input.Byte() % 4);
  mervatil::MessageList list;
  mervatil::fuzz::AppendItems(input, list, 12);
  const std::size_t n = list.Count();

  // Only items whose date and time texts can be read take part in the ordering checks. Unreadable
  // ones are checked only after sorting.
  std::vector<const MessageItem*> readable;
  for (std::size_t i = 0; i < n; ++i) {
    if (list.ItemAt(i).DateTimeOfTexts()) readable.push_back(&list.ItemAt(i));
  }
  // The four rules of a strict weak ordering are checked: irreflexive, asymmetric, transitive, and
  // transitive ties. With at most 12 items this covers at most 1728 triples.
  for (const MessageItem* a : readable) {
    Check(!Before(*a, *a, order), "an item before itself");
    for (const MessageItem* b : readable) {
      if (Before(*a, *b, order)) Check(!Before(*b, *a, order), "before both ways");
      for (const MessageItem* c : readable) {
        if (Before(*a, *b, order) && Before(*b, *c, order))
          Check(Before(*a, *c, order), "before is not transitive");
        const bool abTie = !Before(*a, *b, order) && !Before(*b, *a, order);
        const bool bcTie = !Before(*b, *c, order) && !Before(*c, *b, order);
        const bool acTie = !Before(*a, *c, order) && !Before(*c, *a, order);
        if (abTie && bcTie) Check(acTie, "ties are not transitive");
      }
    }
  }

  std::vector<const MessageItem*> items;
  for (std::size_t i = 0; i < n; ++i) items.push_back(&list.ItemAt(i));
  std::vector<const MessageItem*> sorted = items;
  mervatil::SortMessageItems(sorted, order);
  Check(std::is_permutation(sorted.begin(), sorted.end(), items.begin(), items.end()),
        "sorting lost or doubled an item");
  // The index in the unsorted list is the append order, used to see that sorting keeps equal items
  // where they were.
  const auto position = [&items](const MessageItem* item) {
    return std::find(items.begin(), items.end(), item) - items.begin();
  };
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    const MessageItem& a = *sorted[i - 1];
    const MessageItem& b = *sorted[i];
    // A readable item may come just before an unreadable one. Two unreadable neighbours must keep
    // their input order.
    if (!b.DateTimeOfTexts()) {
      if (!a.DateTimeOfTexts()) Check(position(&a) < position(&b), "unreadable items reordered");
      continue;
    }
    Check(a.DateTimeOfTexts().has_value(), "an unreadable item before a readable one");
    Check(!Before(b, a, order), "sorted items out of order");
    // A tie must leave the earlier-appended item first, which demands a stable sort.
    if (!Before(a, b, order)) Check(position(&a) < position(&b), "ties reordered");
  }
  return 0;
}
