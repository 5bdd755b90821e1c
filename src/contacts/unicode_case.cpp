#include "contacts/unicode_case.h"

#include "platform/codepage.h"
#include "platform/small_letter.h"
#include "platform/text_case.h"

namespace mervatil {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point at text[i] of well-formed UTF-8; i moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  char32_t c = lead & (0x3F >> (length - 1));
  for (std::size_t k = 1; k < length && i < text.size(); ++k)
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  return c;
}

char32_t FoldedLetter(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
  if (c >= 0xA0 && c < 0x100) {
    // Here the code page's bytes are the code points: fold as the window compares.
    const char byte = static_cast<char>(c);
    return static_cast<unsigned char>(FoldCase(std::string_view(&byte, 1))[0]);
  }
  return SmallLetter(c);
}

}  // namespace

std::string FoldUnicodeCase(std::string_view utf8) {
  const std::string text = ReplaceInvalidUtf8(utf8);
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size();)
    AppendUtf8(folded, FoldedLetter(NextCodePoint(text, i)));
  return folded;
}

bool ContainsIgnoringUnicodeCase(std::string_view text, std::string_view part) {
  if (part.empty()) return true;
  return FoldUnicodeCase(text).find(FoldUnicodeCase(part)) != std::string::npos;
}

bool FitsCp1252(std::string_view utf8) {
  return Cp1252ToUtf8(Utf8ToCp1252(utf8)) == utf8;
}

}  // namespace mervatil
