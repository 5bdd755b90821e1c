#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mervatil {

// One telephone number of a card, as written, with the card's name, both UTF-8, and the line of
// the number (from 1).
struct VCardNumber {
  std::string number;
  std::string name;
  std::size_t line = 0;
};

// A card or property that was left out, and why. line counts from 1.
struct VCardWarning {
  std::size_t line = 0;
  std::string reason;
};

struct VCardContents {
  std::vector<VCardNumber> numbers;  // in the order of the file
  std::vector<VCardWarning> warnings;
};

// Reads the cards of a vCard file (versions 2.1 and 3.0; 4.0 reads as well): folded lines,
// quoted-printable values with soft line breaks, CHARSET= (any set the system converts, such as
// ISO-8859-15, KOI8-R or Shift_JIS; ISO-8859-1 read as Windows-1252; without it UTF-8, or
// Windows-1252 when the bytes are no UTF-8), backslash escapes. Every TEL of a card gives one
// entry under the card's FN, or else its N put in reading order; the number as written, a "tel:"
// URI without "tel:" and its parameters. A card without TEL or without a name gives nothing; a
// broken card is skipped with a warning naming its line, and the others still count; a property
// in an unknown character set is skipped with a warning naming its line, and the rest of its
// card still counts.
VCardContents ReadVCards(std::string_view text);

// Whether the text (after blank lines) begins with "BEGIN:VCARD".
bool LooksLikeVCard(std::string_view text);

}  // namespace mervatil
