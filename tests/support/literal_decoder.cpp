/*
 * Builds the reference result for decoder tests by running each decoding step over the whole text
 * in turn.
 */
#include "literal_decoder.h"

#include "decoding/cell_text.h"
#include "decoding/replace_all.h"
#include "decoding/substitution_table.h"

namespace mervatil::testing {

std::string DecodeLiterally(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) text += CellOf(static_cast<unsigned char>(byte));
  for (const Substitution& s : kSubstitutions) text = ReplaceAll(text, s.pattern, s.replacement);
  for (int b = 128; b <= 255; ++b)
    text = ReplaceAll(text, std::to_string(b), std::string(1, static_cast<char>(b)));
  // Spaces go before the blank marker turns into a space; the other way round, the new blanks
  // would be removed too.
  text = ReplaceAll(text, " ", "");
  text = ReplaceAll(text, "B*L*A*N*K", " ");
  return text;
}

}  // namespace mervatil::testing
