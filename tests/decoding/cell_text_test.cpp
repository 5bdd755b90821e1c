/*
 * Tests how bytes become fixed-width cell text and checks the substitution table's patterns
 * against the byte sequences of kPatternSequences.
 */
#include "decoding/cell_text.h"

#include <gtest/gtest.h>

#include "decoding/pattern_sequences.h"
#include "decoding/substitution_table.h"
#include "hex.h"

namespace mervatil {
namespace {

using testing::Hex;

// Each cell is four characters ending in a blank: control and high bytes as right-aligned
// decimals, letters padded, digits between a backquote and byte 0xB4, and 0x7F raw. A blank
// becomes the ten-character B*L*A*N*K.
TEST(CellTextTest, CellsOfEachKindOfByte) {
  EXPECT_EQ(CellOf(0x00), "  0 ");
  EXPECT_EQ(CellOf(0x0F), " 15 ");
  EXPECT_EQ(CellOf(0x8E), "142 ");
  EXPECT_EQ(CellOf('K'), "  K ");
  EXPECT_EQ(CellOf('6'), "`6\xB4 ");
  EXPECT_EQ(CellOf(' '), "B*L*A*N*K ");
  EXPECT_EQ(CellOf(0x7F), "  \x7F ");
  EXPECT_EQ(CellOf(0xFF), "255 ");
}

TEST(CellTextTest, LengthCountsFourPerByteAndSixMorePerBlank) {
  EXPECT_EQ(CellText(Hex("41 20 31")), "  A B*L*A*N*K `1\xB4 ");
  // Four bytes at 4 each plus 6 more for each of the two blanks gives 16 + 12 = 28.
  EXPECT_EQ(CellText(Hex("00 20 20 FF")).size(), 4u * 4 + 6 * 2);
}

// Each pattern is the cell text of its bytes, cut as its form says; this checks the table's
// texts against the byte sequences they stand for.
TEST(CellTextTest, EveryPatternIsTheCutCellTextOfItsBytes) {
  // Both tables are read at the same index, so kSubstitutions needs an entry for each sequence, in
  // the same order; a failure names the substitution counting from 1.
  for (std::size_t k = 0; k < kPatternSequences.size(); ++k) {
    const std::string cells = CellText(kPatternSequences[k].bytes);
    std::string cut;
    switch (kPatternSequences[k].form) {
      using enum PatternForm;
      case WholeCells:
        cut = cells;
        break;
      // Every cut drops the last cell's trailing blank. FromBlankBefore puts a blank in front, and
      // the Second and Third forms also drop one or two leading characters.
      case FromBlankBefore:
        cut = " " + cells.substr(0, cells.size() - 1);
        break;
      case FromFirstChar:
        cut = cells.substr(0, cells.size() - 1);
        break;
      case FromSecondChar:
        cut = cells.substr(1, cells.size() - 2);
        break;
      case FromThirdChar:
        cut = cells.substr(2, cells.size() - 3);
        break;
    }
    EXPECT_EQ(kSubstitutions[k].pattern, cut) << "substitution " << k + 1;
  }
}

}  // namespace
}  // namespace mervatil
