#include "contacts/contact_list.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/text_case.h"

namespace mervatil {
namespace {

// Sorting is off while captions change, so that the list is re-sorted once rather than after each
// caption. Switching it back on and ending the update also happen when a change throws; otherwise
// the view would stay frozen and unsorted.
class UnsortedBulkUpdate {
 public:
  explicit UnsortedBulkUpdate(MessageList& list) : list_(list) {
    list_.BeginUpdate();
    try {
      list_.SetSortType(SortType::None);
    } catch (...) {
      list_.EndUpdate();
      throw;
    }
  }
  ~UnsortedBulkUpdate() {
    if (finished_) return;
    // Already unwinding: a second exception would end the program.
    try {
      list_.SetSortType(SortType::Text);
    } catch (...) {
    }
    try {
      list_.EndUpdate();
    } catch (...) {
    }
  }
  UnsortedBulkUpdate(const UnsortedBulkUpdate&) = delete;
  UnsortedBulkUpdate& operator=(const UnsortedBulkUpdate&) = delete;

  void Finish() {
    finished_ = true;
    try {
      list_.SetSortType(SortType::Text);
    } catch (...) {
      list_.EndUpdate();
      throw;
    }
    list_.EndUpdate();
  }

 private:
  MessageList& list_;
  bool finished_ = false;
};

// The next run of characters other than "=" at or after from; empty when there is none.
std::string_view NextWord(std::string_view line, std::size_t& from) {
  const std::size_t start = line.find_first_not_of('=', from);
  if (start == std::string_view::npos) {
    from = line.size();
    return {};
  }
  std::size_t end = line.find('=', start);
  if (end == std::string_view::npos) end = line.size();
  from = end;
  return line.substr(start, end - start);
}

}  // namespace

std::size_t ContactList::Add(std::string line) {
  const auto place =
      std::upper_bound(lines_.begin(), lines_.end(), line,
                       [](const auto& a, const auto& b) { return CompareIgnoringCase(a, b) < 0; });
  const auto index = static_cast<std::size_t>(std::distance(lines_.begin(), place));
  lines_.insert(place, std::move(line));
  return index;
}

void ContactList::RemoveAt(std::size_t index) {
  if (index >= lines_.size())
    throw std::out_of_range("There is no contact line " + std::to_string(index));
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string LookupName(const ContactList& contacts, std::string_view number) {
  for (const std::string& line : contacts.Lines()) {
    const std::size_t separator = line.find('=');
    if (separator == std::string::npos) continue;
    if (!EqualsIgnoringCase(std::string_view(line).substr(0, separator), number)) continue;
    const std::string_view name = std::string_view(line).substr(separator + 1);
    return std::string(name.empty() ? number : name);
  }
  return std::string(number);
}

void ApplyContact(MessageList& list, std::string_view line) {
  UnsortedBulkUpdate update(list);
  std::size_t from = 0;
  const std::string_view number = NextWord(line, from);
  const std::string_view name = NextWord(line, from);
  if (!name.empty()) {
    for (std::size_t i = 0; i < list.Count(); ++i) {
      const MessageItem& item = list.ItemAt(i);
      if (item.Caption() == number) list.SetCaption(item, std::string(name));
    }
  }
  update.Finish();
}

std::optional<std::string> ContactTextForCaption(const std::string& caption) {
  if (caption.empty()) return std::nullopt;
  const char first = caption.front();
  if (first != '+' && (first < '0' || first > '9')) return std::nullopt;
  return caption + "=";
}

}  // namespace mervatil
