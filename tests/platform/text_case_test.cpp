/*
 * Checks that CompareIgnoringCase and EqualsIgnoringCase fold a fixed set of capital bytes onto
 * their small letters and otherwise order strings byte by byte as unsigned values. A table of
 * pairs drives a parameterised test that checks the sign in both argument orders and that the
 * equality function agrees with it. An exhaustive test checks every pair of single bytes against a
 * model of the folding. A last test shows that an embedded zero byte counts like any other.
 */
#include "platform/text_case.h"

#include <gtest/gtest.h>

#include <string>

namespace mervatil {
namespace {

// Maps any int to -1, 0 or 1, so only the sign of a comparison is checked and not its size; for
// example, 7 gives 1 - 0 = 1.
int Sign(int value) {
  return (value > 0) - (value < 0);
}

struct CaseComparison {
  const char* name;
  std::string a;
  std::string b;
  int expected;  // sign of CompareIgnoringCase(a, b)
};

const CaseComparison kComparisons[] = {
    {"Empty", "", "", 0},
    {"AsciiLetters", "Hello World", "hELLO wORLD", 0},
    {"Umlauts", "\xC4\xD6\xDC", "\xE4\xF6\xFC", 0},                 // ÄÖÜ / äöü
    {"AccentedBlockEdges", "\xC0\xDE", "\xE0\xFE", 0},              // ÀÞ / àþ
    {"HighBlockPairs", "\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", 0},  // ŠŒŽŸ / šœžÿ
    {"TimesIsNoLetter", "\xD7", "\xF7", -1},                        // × before ÷
    {"SharpSHasNoCapital", "\xDF", "\xFF", -1},                     // ß folds to itself
    {"DigitsAndSignsUnchanged", "+49", "+49", 0},
    {"BracketsBetweenCasesCompareByByte", "[", "a", -1},  // 5B < 61, though 5B > 41
    {"ShorterPrefixFirst", "Ann", "anna", -1},
    {"LongerAfterPrefix", "ANNA", "ann", 1},
    {"HighBytesAfterAscii", "\xE4", "z", 1},  // unsigned comparison
    {"FirstDifferenceDecides", "abZ", "ABa", 1},
};

class CompareIgnoringCaseTest : public ::testing::TestWithParam<CaseComparison> {};

TEST_P(CompareIgnoringCaseTest, GivesOrderOfFoldedBytes) {
  const CaseComparison& c = GetParam();
  EXPECT_EQ(Sign(CompareIgnoringCase(c.a, c.b)), c.expected);
  // Swapping the arguments must flip the sign, so an ordering that is not antisymmetric fails here
  // even when the first check passes.
  EXPECT_EQ(Sign(CompareIgnoringCase(c.b, c.a)), -c.expected);
  EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.expected == 0);
}

// Each instance takes its case's name, so the names must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CompareIgnoringCaseTest, ::testing::ValuesIn(kComparisons),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the listed capitals fold: every other byte stays distinct from every other byte.
TEST(CompareIgnoringCase, FoldsExactlyTheLetterPairs) {
  auto isCapital = [](int b) {
    return (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7) || b == 0x8A ||
           b == 0x8C || b == 0x8E || b == 0x9F;
  };
  // This model is only asked about bytes that isCapital accepts: 'A' (0x41) gives 0x61, 0x8C gives
  // 0x9C, and 0x9F gives 0xFF.
  auto smallOf = [](int b) {
    if (b == 0x9F) return 0xFF;
    if (b >= 0x8A && b <= 0x8E) return b + 0x10;
    return b + 0x20;
  };
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) {
      // The model is symmetric: a byte matches itself, and a capital and its small letter match in
      // either order.
      const bool same =
          x == y || (isCapital(x) && smallOf(x) == y) || (isCapital(y) && smallOf(y) == x);
      const std::string a(1, static_cast<char>(x));
      const std::string b(1, static_cast<char>(y));
      // ASSERT stops at the first mismatch and prints both bytes in hex, instead of reporting up
      // to 65536 failures.
      ASSERT_EQ(EqualsIgnoringCase(a, b), same) << std::hex << x << " " << y;
    }
  }
}

TEST(CompareIgnoringCase, EmbeddedNulIsAnOrdinaryByte) {
  EXPECT_LT(CompareIgnoringCase(std::string("a\0b", 3), std::string("A\0C", 3)), 0);
  EXPECT_FALSE(EqualsIgnoringCase(std::string("a\0", 2), "a"));
}

}  // namespace
}  // namespace mervatil
