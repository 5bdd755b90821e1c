/*
 * Tests containment and folding without regard to case for UTF-8 text beyond ASCII, and the check
 * whether text fits Windows-1252.
 */
#include "contacts/unicode_case.h"

#include <gtest/gtest.h>

namespace mervatil {
namespace {

struct ContainsCase {
  const char* text;
  const char* part;
  bool found;
};

// Each case gives a text, a part to look for and whether it is found. An empty part counts as
// found, and a part longer than the text does not.
const ContainsCase kCases[] = {
    {"\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87", "\xC5\x82uk", true},  // ł finds Ł
    {"\xC5\x81ukasz", "\xC5\x81UKASZ", true},
    {"?ukasz", "\xC5\x81", false},                                   // Ł is no "?"
    {"J\xC3\xBCrgen", "J\xC3\x9CR", true},                           // Ü finds ü
    {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xD0\xB8\xD0\x92", true},  // Cyrillic
    {"\xCE\xA3\xCF\x89\xCE\xBA\xCF\x81\xCE\xAC\xCF\x84\xCE\xB7\xCF\x82", "\xCF\x83\xCF\x89", true},
    {"Party \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", true},  // an emoji
    {"\xC5\xA0vejk", "\xC5\xA1V", true},                   // Š of the code page
    {"abc", "", true},
    {"abc", "abcd", false},
};

class UnicodeCaseTest : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(UnicodeCaseTest, ComparesWithoutRegardToCase) {
  EXPECT_EQ(ContainsIgnoringUnicodeCase(GetParam().text, GetParam().part), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnicodeCaseTest, ::testing::ValuesIn(kCases));

TEST(UnicodeCaseTest, FoldedFormsKeyALookupAndBadBytesDoNotCrash) {
  EXPECT_EQ(FoldUnicodeCase("INFO@Example.ORG"), "info@example.org");
  EXPECT_EQ(FoldUnicodeCase("\xC5\x81\xC3\x96"), "\xC5\x82\xC3\xB6");
  // The invalid byte after A is replaced by a three-byte sequence rather than being dropped or
  // copied.
  EXPECT_EQ(FoldUnicodeCase("A\xFF"), "a\xEF\xBF\xBD");
  // The first text fits the code page, and the second holds a letter outside it.
  EXPECT_TRUE(FitsCp1252("J\xC3\xBCrgen \xE2\x82\xAC"));
  EXPECT_FALSE(FitsCp1252("\xC5\x81ukasz"));
}

}  // namespace
}  // namespace mervatil
