#include "contacts/phone_book.h"

#include <utility>

#include "contacts/unicode_case.h"
#include "platform/codepage.h"

namespace mervatil {

std::string WithoutSeparators(std::string_view number) {
  std::string plain;
  for (const char c : number) {
    if (std::string_view(" \t-./()").find(c) == std::string_view::npos) plain += c;
  }
  return plain;
}

PhoneBook::PhoneBook(std::vector<ContactEntry> entries, NumberMatching matching)
    : entries_(std::move(entries)), matching_(std::move(matching)) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::string& number = entries_[i].number;
    Add(exact_, FoldUnicodeCase(number), i);
    if (matching_.ignoreSeparators) Add(plain_, FoldUnicodeCase(WithoutSeparators(number)), i);
    if (matching_.phones) {
      if (std::optional<std::string> key = matching_.phones->KeyOf(number))
        Add(phones_, std::move(*key), i);
    }
  }
}

void PhoneBook::Add(Index& index, std::string key, std::size_t entry) {
  const auto [place, added] = index.emplace(std::move(key), entry);
  if (added) return;
  const ContactEntry& kept = entries_[place->second];
  const ContactEntry& dropped = entries_[entry];
  // An empty name hides the number on purpose, as in the window's list.
  if (kept.name == dropped.name || kept.name.empty() || dropped.name.empty()) return;
  // One warning for a number, though it may meet earlier ones in several ways.
  if (!conflicts_.empty() && conflicts_.back().dropped.line == dropped.line &&
      conflicts_.back().dropped.number == dropped.number)
    return;
  conflicts_.push_back({kept, dropped});
}

std::optional<std::size_t> PhoneBook::Find(const std::string& utf8Number) const {
  const auto in = [](const Index& index, const std::string& key) -> std::optional<std::size_t> {
    const auto found = index.find(key);
    if (found == index.end()) return std::nullopt;
    return found->second;
  };
  if (const auto entry = in(exact_, FoldUnicodeCase(utf8Number))) return entry;
  // The same phone, before the same digits: among cards that write one phone in several ways,
  // the first card wins.
  if (matching_.phones) {
    if (const std::optional<std::string> key = matching_.phones->KeyOf(utf8Number)) {
      if (const auto entry = in(phones_, *key)) return entry;
    }
  }
  if (matching_.ignoreSeparators) return in(plain_, FoldUnicodeCase(WithoutSeparators(utf8Number)));
  return std::nullopt;
}

std::optional<std::string> PhoneBook::NameFor(const std::string& listedNumber) {
  auto seen = seen_.find(listedNumber);
  if (seen == seen_.end())
    seen = seen_.emplace(listedNumber, Find(Cp1252ToUtf8(listedNumber))).first;
  if (!seen->second) return std::nullopt;
  const std::string& name = entries_[*seen->second].name;
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace mervatil
