#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "contacts/phone_numbers.h"

namespace mervatil {

// One number with its name, both UTF-8, and the line of the file it comes from (from 1).
struct ContactEntry {
  std::string number;
  std::string name;
  std::size_t line = 0;
};

// Two entries that give two names for one number: the first is kept.
struct ContactConflict {
  ContactEntry kept;
  ContactEntry dropped;
};

// How numbers find their entries besides their exact text (which always counts).
struct NumberMatching {
  // Blanks, dashes, dots, slashes and brackets count for nothing (numbers as cards write them).
  bool ignoreSeparators = false;
  // The same phone however written (see PhoneNumberKeys); nothing for exact texts only.
  std::optional<PhoneNumberKeys> phones;
};

// Names for the numbers of a message list. Every number is looked at once and then found by
// hashing, so that the cost does not grow with the product of messages and entries. The
// numbering tables read an entry only when a message's number ends in the same four digits (as
// two ways of writing one phone do), and a message's number only when some entry does.
class PhoneBook {
 public:
  // entries in the order in which they take precedence: the first entry for a number wins.
  PhoneBook(std::vector<ContactEntry> entries, NumberMatching matching);

  // The name for a number as the message list holds it (Windows-1252), as UTF-8: the name of
  // the first entry whose number is the same text ignoring case, or else (as matching allows)
  // the same phone written otherwise, or else the same text without separators. Nothing when
  // none matches or that entry's name is empty.
  std::optional<std::string> NameFor(const std::string& listedNumber);

  // The entries that lost their number to an earlier one with another name, each once, in file
  // order: for the same text always, for the same phone written otherwise once a message's
  // number led there.
  std::vector<ContactConflict> Conflicts() const;

 private:
  using Index = std::unordered_map<std::string, std::size_t>;

  // The entries whose numbers end in the same four digits, read by the numbering tables once.
  struct Group {
    std::vector<std::size_t> entries;
    bool read = false;
  };

  void Add(Index& index, std::string key, std::size_t entry);
  std::optional<std::size_t> FindPhone(const std::string& utf8Number);
  std::optional<std::size_t> Find(const std::string& utf8Number);

  std::vector<ContactEntry> entries_;
  NumberMatching matching_;
  Index exact_;                                    // folded texts
  Index plain_;                                    // folded texts without separators
  Index phones_;                                   // international forms
  std::unordered_map<std::string, Group> groups_;  // by the last four digits
  std::vector<ContactConflict> conflicts_;
  std::unordered_set<std::size_t> dropped_;
  std::unordered_map<std::string, std::optional<std::size_t>> seen_;  // by listed number
};

// The number without blanks, tabs, dashes, dots, slashes and brackets.
std::string WithoutSeparators(std::string_view number);

}  // namespace mervatil
