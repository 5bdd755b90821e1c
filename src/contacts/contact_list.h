#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mervatil {

// The contact lines, by convention number, "=", name, kept sorted alphabetically without regard
// to case. Any text is accepted as a line, duplicates and empty lines included.
class ContactList {
 public:
  // Inserts the line at its sorted place (after lines that compare equal) and returns that place.
  std::size_t Add(std::string line);
  void RemoveAt(std::size_t index);
  void Clear() { lines_.clear(); }
  std::size_t Count() const { return lines_.size(); }
  const std::string& At(std::size_t index) const { return lines_.at(index); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// The name for a number or address: the text after the first "=" of the first line whose text
// before its first "=" equals number without regard to case; number itself when no line matches
// or the name is empty.
std::string LookupName(const ContactList& contacts, std::string_view number);

inline constexpr const char* kNewContactTitle = "Enter new contact: \"<number>=<name>\"";

// The text the contact input box starts with for a message listed under caption: the caption
// and "=", when the caption begins with "+" or a digit (a number); nothing for a name or an
// address, which are not offered.
std::optional<std::string> ContactTextForCaption(const std::string& caption);

}  // namespace mervatil
