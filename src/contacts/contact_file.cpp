/*
 * Reads a contact file into entries. After a UTF-8 byte order mark is stripped, vCard data goes
 * through ReadVCards and anything else is parsed as "<number>=<name>" lines. Those lines are
 * sorted as the window's contact list sorts them, so precedence follows that list's order.
 */
#include "contacts/contact_file.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/text_case.h"

namespace mervatil {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<ContactEntry> ContactLines(std::string_view text) {
  // The whole file counts as UTF-8 only when replacing invalid sequences changes nothing. A single
  // bad byte makes every line Windows-1252.
  const bool utf8 = ReplaceInvalidUtf8(text) == text;
  struct Line {
    std::string sortKey;  // as the window's list holds it
    ContactEntry entry;
  };
  std::vector<Line> lines;
  std::size_t number = 1;
  for (std::size_t begin = 0; begin < text.size(); ++number) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    begin = end + 1;
    const std::string unicode = utf8 ? std::string(line) : Cp1252ToUtf8(line);
    const std::size_t separator = unicode.find('=');
    if (separator == std::string::npos) continue;
    // The sort key is the Windows-1252 form of the line, as the window's list holds it, while the
    // entry keeps UTF-8. The line number also counts lines skipped for having no "=".
    lines.push_back({utf8 ? Utf8ToCp1252(line) : std::string(line),
                     {unicode.substr(0, separator), unicode.substr(separator + 1), number}});
  }
  // The sort is stable, so lines that compare equal stay in file order.
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
    return CompareIgnoringCase(a.sortKey, b.sortKey) < 0;
  });
  std::vector<ContactEntry> entries;
  entries.reserve(lines.size());
  for (Line& line : lines) entries.push_back(std::move(line.entry));
  return entries;
}

}  // namespace

ContactFileContents ReadContactFile(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    bytes.remove_prefix(kByteOrderMark.size());
  ContactFileContents contents;
  if (!LooksLikeVCard(bytes)) {
    contents.entries = ContactLines(bytes);
    return contents;
  }
  contents.cards = true;
  VCardContents cards = ReadVCards(bytes);
  for (VCardNumber& entry : cards.numbers)
    contents.entries.push_back({std::move(entry.number), std::move(entry.name), entry.line});
  contents.warnings = std::move(cards.warnings);
  return contents;
}

}  // namespace mervatil
