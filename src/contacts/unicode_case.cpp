#include "contacts/unicode_case.h"

#include "platform/codepage.h"
#include "platform/small_letter.h"
#include "platform/text_case.h"
#include "platform/utf8.h"

namespace mervatil {
namespace {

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
  // Well-formed now: every step reads a whole character.
  for (std::string_view rest = text; !rest.empty();) {
    const Utf8Front front = DecodeUtf8Front(rest);
    AppendUtf8(folded, FoldedLetter(front.codePoint));
    rest.remove_prefix(front.length);
  }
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
