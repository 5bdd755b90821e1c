/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions. Round-trip pairs
 * must convert each way exactly, every one of the 256 bytes must come back unchanged, and UTF-8
 * with no Windows-1252 form must turn into question marks.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace mervatil {
namespace {

struct Pair {
  const char* name;
  std::string cp1252;
  std::string utf8;
};

// Each pair converts both ways without loss.
const Pair kRoundTrips[] = {
    {"Empty", "", ""},
    {"Ascii", "Hi +49 (0)30, ok!\t\r\n", "Hi +49 (0)30, ok!\t\r\n"},
    {"NulByte", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"Umlauts", "\xE4\xF6\xFC\xDF\xC4\xD6\xDC", "äöüßÄÖÜ"},
    {"Euro", "\x80", "€"},
    {"HighBlockSample", "\x82\x85\x8A\x99\x9F", "‚…Š™Ÿ"},
    {"UndefinedBytes", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"LatinOneEdges", "\xA0\xFF", "\xC2\xA0\xC3\xBF"},
};

class CodepageRoundTrip : public ::testing::TestWithParam<Pair> {};

// Both directions come from one pair, so each pair fixes the mapping one to one. The five bytes
// with no character in Windows-1252 still go to two-byte UTF-8 forms starting with C2 and back.
TEST_P(CodepageRoundTrip, ConvertsBothWays) {
  const Pair& pair = GetParam();
  EXPECT_EQ(Cp1252ToUtf8(pair.cp1252), pair.utf8);
  EXPECT_EQ(Utf8ToCp1252(pair.utf8), pair.cp1252);
}

INSTANTIATE_TEST_SUITE_P(Cases, CodepageRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the bytes the pairs skip, the NUL byte and the undefined ones among them.
TEST(Codepage, EveryByteSurvivesTheRoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << "byte " << b;
  }
}

// UTF-8 that has no Windows-1252 form.
const Pair kLossy[] = {
    {"TwoByteOutside", "a?z", "a\u0100z"},
    {"C1ControlTakenByEuro", "?", "\xC2\x80"},  // U+0080; 0x80 is the euro sign
    {"ThreeByteOutside", "?", "\u2713"},
    {"FourByteOutside", "x?y", "x\U0001F600y"},
    {"StrayContinuation", "a?z", "a\x80z"},
    {"LeadAtEnd", "a?", "a\xC3"},
    {"TruncatedBeforeAscii", "??z", "\xE2\x82z"},
    {"TruncatedBeforeValid", "?\xE4", "\xE2\xC3\xA4"},
    {"Overlong", "??", "\xC0\xAF"},
    {"OverlongThreeByte", "???", "\xE0\x80\xAF"},
    {"Surrogate", "???", "\xED\xA0\x80"},
    {"AboveUnicode", "????", "\xF4\x90\x80\x80"},
    {"NeverValidByte", "?", "\xFF"},
};

// A well-formed character outside Windows-1252 becomes one "?", whatever its length. Every byte of
// a malformed sequence becomes its own "?": overlong forms, surrogates, values past U+10FFFF,
// stray continuations and never-valid bytes. A sequence cut short stops at the first byte that
// cannot continue it, and that byte is read afresh.
class CodepageToCp1252Lossy : public ::testing::TestWithParam<Pair> {};

TEST_P(CodepageToCp1252Lossy, MarksWhatCannotBeKept) {
  EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(Cases, CodepageToCp1252Lossy, ::testing::ValuesIn(kLossy),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mervatil
