/*
 * Keeps contact lines sorted without regard to case, and looks up names by the text before "="
 * with a linear scan.
 */
#include "contacts/contact_list.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/text_case.h"

namespace mervatil {

std::size_t ContactList::Add(std::string line) {
  // upper_bound places a new line after every line it equals, so equal lines stay in insertion
  // order; adding "a=1" to ["A=2"] returns 1.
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
    // A line with an empty name still ends the search: "123=" hides any later line for 123, and
    // the number itself is given back.
    return std::string(name.empty() ? number : name);
  }
  return std::string(number);
}

std::optional<std::string> ContactTextForCaption(const std::string& caption) {
  if (caption.empty()) return std::nullopt;
  const char first = caption.front();
  // Only a leading "+" or digit counts, so "+" alone gives "+=".
  if (first != '+' && (first < '0' || first > '9')) return std::nullopt;
  return caption + "=";
}

}  // namespace mervatil
