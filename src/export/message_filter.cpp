/*
 * Names messages from the phone book and filters a message list by direction, party, a word in the
 * text and a date period. NameAndFilterMessages first decides a keep flag for each item and
 * renames it. Then KeepOnly drops the unkept items, all between BeginUpdate and EndUpdate with
 * sorting switched off. ParseIsoDay turns the command-line days into period bounds.
 * ContainsIgnoringCase does the byte-wise word search in message texts.
 */
#include "export/message_filter.h"

#include "contacts/unicode_case.h"
#include "export/sub_item_text.h"
#include "platform/codepage.h"
#include "platform/text_case.h"

namespace mervatil {
namespace {

// Only called on fixed slices of four or two characters, so the value cannot overflow; any
// non-digit gives nothing.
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
  // The Gregorian rule: years divisible by 400 are leap, other century years are not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool InPeriod(const MessageFilter& filter, const MessageItem& item) {
  if (!filter.since && !filter.until) return true;
  // A message whose date cannot be read back lies in no period.
  const std::optional<LocalDateTime>& when = item.DateTimeOfTexts();
  if (!when) return false;
  // Both bounds are inclusive: a message exactly at since or until is kept.
  if (filter.since && *when < *filter.since) return false;
  if (filter.until && *when > *filter.until) return false;
  return true;
}

// The filter's word for message texts in their code page; nothing when no such text can hold it.
std::optional<std::string> TextWord(const MessageFilter& filter) {
  // A word with a character outside the code page yields nothing, so a non-empty text filter then
  // rejects every message.
  if (!FitsCp1252(filter.text)) return std::nullopt;
  return Utf8ToCp1252(filter.text);
}

}  // namespace

std::optional<LocalDateTime> ParseIsoDay(std::string_view text, bool atEnd) {
  // Only the exact ten-character shape passes. A day 30 in month 02 fails the day check, because
  // February has 28 or 29 days.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int> year = Digits(text.substr(0, 4));
  const std::optional<int> month = Digits(text.substr(5, 2));
  const std::optional<int> day = Digits(text.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month))
    return std::nullopt;
  // The last second of the day, so an until bound covers the whole day.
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

void NameAndFilterMessages(MessageList& list, PhoneBook* book, const MessageFilter& filter) {
  const std::optional<std::string> textWord = TextWord(filter);
  std::vector<bool> keep(list.Count());
  list.BeginUpdate();
  // Sorted once, at the end, rather than after every name.
  const SortType sortType = list.GetSortType();
  // With no sort order, giving an item a name does not move it, so keep[i] still matches
  // PositionOf in KeepOnly.
  list.SetSortType(SortType::None);
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const MessageItem& item = list.ItemAt(i);
    const std::optional<std::string> name =
        book ? book->NameFor(item.Number().empty() ? item.Caption() : item.Number()) : std::nullopt;
    // The party test reads the caption before the rename below, so it matches either the book's
    // name or the original caption.
    keep[i] = (filter.direction == DirectionFilter::Any ||
               (filter.direction == DirectionFilter::Received) == IsReceived(item)) &&
              (filter.party.empty() || (name && ContainsIgnoringUnicodeCase(*name, filter.party)) ||
               ContainsIgnoringUnicodeCase(item.CaptionUtf8(), filter.party)) &&
              (filter.text.empty() ||
               (textWord && ContainsIgnoringCase(SubItemText(item, kTextSubItem), *textWord))) &&
              InPeriod(filter, item);
    if (name) list.SetUnicodeCaption(item, *name);
  }
  list.KeepOnly([&](const MessageItem& item) { return keep[list.PositionOf(item)]; });
  // Restoring the saved sort type sorts the list once, in its own order.
  list.SetSortType(sortType);
  list.EndUpdate();
}

}  // namespace mervatil
