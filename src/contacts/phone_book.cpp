#include "contacts/phone_book.h"

#include <algorithm>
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

namespace {

// The last four digits of a number, or nothing when it has fewer. Every way of writing one phone
// ends in its national number, which has at least four digits.
std::optional<std::string> LastFourDigits(std::string_view number) {
  std::string digits;
  for (auto c = number.rbegin(); c != number.rend() && digits.size() < 4; ++c) {
    if (*c >= '0' && *c <= '9') digits.insert(digits.begin(), *c);
  }
  if (digits.size() < 4) return std::nullopt;
  return digits;
}

}  // namespace

PhoneBook::PhoneBook(std::vector<ContactEntry> entries, NumberMatching matching)
    : entries_(std::move(entries)), matching_(std::move(matching)) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::string& number = entries_[i].number;
    Add(exact_, FoldUnicodeCase(number), i);
    if (matching_.ignoreSeparators) Add(plain_, FoldUnicodeCase(WithoutSeparators(number)), i);
    if (matching_.phones) {
      if (std::optional<std::string> tail = LastFourDigits(number))
        groups_[*tail].entries.push_back(i);
    }
  }
}

std::vector<ContactConflict> PhoneBook::Conflicts() const {
  std::vector<ContactConflict> conflicts = conflicts_;
  std::stable_sort(conflicts.begin(), conflicts.end(),
                   [](const auto& a, const auto& b) { return a.dropped.line < b.dropped.line; });
  return conflicts;
}

void PhoneBook::Add(Index& index, std::string key, std::size_t entry) {
  const auto [place, added] = index.emplace(std::move(key), entry);
  if (added) return;
  const ContactEntry& kept = entries_[place->second];
  const ContactEntry& dropped = entries_[entry];
  // An empty name hides the number on purpose, as in the window's list.
  if (kept.name == dropped.name || kept.name.empty() || dropped.name.empty()) return;
  // One warning for an entry, though it may meet earlier ones in several ways.
  if (dropped_.insert(entry).second) conflicts_.push_back({kept, dropped});
}

std::optional<std::size_t> PhoneBook::FindPhone(const std::string& utf8Number) {
  const std::optional<std::string> tail = LastFourDigits(utf8Number);
  if (!tail) return std::nullopt;
  const auto group = groups_.find(*tail);
  if (group == groups_.end()) return std::nullopt;
  if (!group->second.read) {
    // In entry order, so that the first entry for a phone wins.
    for (const std::size_t entry : group->second.entries) {
      if (std::optional<std::string> key = matching_.phones->KeyOf(entries_[entry].number))
        Add(phones_, std::move(*key), entry);
    }
    group->second.read = true;
  }
  const std::optional<std::string> key = matching_.phones->KeyOf(utf8Number);
  if (!key) return std::nullopt;
  const auto found = phones_.find(*key);
  if (found == phones_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::size_t> PhoneBook::Find(const std::string& utf8Number) {
  const auto in = [](const Index& index, const std::string& key) -> std::optional<std::size_t> {
    const auto found = index.find(key);
    if (found == index.end()) return std::nullopt;
    return found->second;
  };
  if (const auto entry = in(exact_, FoldUnicodeCase(utf8Number))) return entry;
  // The same phone, before the same digits: among cards that write one phone in several ways,
  // the first card wins.
  if (matching_.phones) {
    if (const auto entry = FindPhone(utf8Number)) return entry;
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
