#include "export/message_filter.h"

#include "export/sub_item_text.h"
#include "platform/text_case.h"

namespace mervatil {
namespace {

std::optional<int> Digits(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool Passes(const MessageFilter& filter, const MessageItem& item, const std::string& name) {
  if (filter.direction != DirectionFilter::Any &&
      (filter.direction == DirectionFilter::Received) != IsReceived(item))
    return false;
  if (!ContainsIgnoringCase(name, filter.party) &&
      !ContainsIgnoringCase(item.Caption(), filter.party))
    return false;
  if (!ContainsIgnoringCase(SubItemText(item, kTextSubItem), filter.text)) return false;
  if (filter.since || filter.until) {
    // A message whose date cannot be read back lies in no period.
    const std::optional<LocalDateTime>& when = item.DateTimeOfTexts();
    if (!when) return false;
    if (filter.since && *when < *filter.since) return false;
    if (filter.until && *when > *filter.until) return false;
  }
  return true;
}

}  // namespace

std::optional<LocalDateTime> ParseIsoDay(std::string_view text, bool atEnd) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int> year = Digits(text.substr(0, 4));
  const std::optional<int> month = Digits(text.substr(5, 2));
  const std::optional<int> day = Digits(text.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month))
    return std::nullopt;
  if (atEnd) return LocalDateTime{*year, *month, *day, 23, 59, 59};
  return LocalDateTime{*year, *month, *day, 0, 0, 0};
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  if (part.empty()) return true;
  // The code page's letters have one byte in either case, so windows of equal length suffice.
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    if (EqualsIgnoringCase(text.substr(i, part.size()), part)) return true;
  }
  return false;
}

void CopyMatchingMessages(const MessageList& from, const ContactList& contacts,
                          const MessageFilter& filter, MessageList& to) {
  to.BeginUpdate();
  for (std::size_t i = 0; i < from.Count(); ++i) {
    const MessageItem& item = from.ItemAt(i);
    std::string name = LookupName(contacts, item.Caption());
    if (!Passes(filter, item, name)) continue;
    const MessageItem& copy = to.Append();
    to.SetImageIndex(copy, item.ImageIndex());
    to.SetCaption(copy, std::move(name));
    to.SetNumber(copy, item.Number().empty() ? item.Caption() : item.Number());
    for (int k = kDateSubItem; k <= kFileSubItem; ++k) to.AddSubItem(copy, SubItemText(item, k));
  }
  to.EndUpdate();
}

}  // namespace mervatil
