#include "import/apply_contact.h"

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

}  // namespace mervatil
