#include "contacts/contact_file.h"

#include "platform/codepage.h"

namespace mervatil {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> TextLines(std::string_view text) {
  const bool utf8 = ReplaceInvalidUtf8(text) == text;
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(utf8 ? Utf8ToCp1252(line) : std::string(line));
    begin = end + 1;
  }
  return lines;
}

}  // namespace

ContactFileContents ReadContactFile(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    bytes.remove_prefix(kByteOrderMark.size());
  ContactFileContents contents;
  if (!LooksLikeVCard(bytes)) {
    contents.lines = TextLines(bytes);
    return contents;
  }
  VCardContents cards = ReadVCards(bytes);
  for (const VCardNumber& entry : cards.numbers)
    contents.lines.push_back(Utf8ToCp1252(entry.number + "=" + entry.name));
  contents.warnings = std::move(cards.warnings);
  return contents;
}

}  // namespace mervatil
