/*
 * Table tests for ReplaceAll, named after the letters of each case. The cases show a
 * left-to-right, non-overlapping search whose replacements are not searched again. An empty
 * pattern or a pattern longer than the text leaves the text unchanged.
 */
#include "decoding/replace_all.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace mervatil {
namespace {

// One call: text, pattern and replacement as plain C strings, and the result ReplaceAll must give.
struct ReplaceCase {
  const char* text;
  const char* pattern;
  const char* replacement;
  const char* expected;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
  *os << "ReplaceAll(\"" << c.text << "\", \"" << c.pattern << "\", \"" << c.replacement << "\")";
}

// Letters of the case's texts, so that ctest lists each case by what it does.
std::string CaseName(const ::testing::TestParamInfo<ReplaceCase>& info) {
  // Only letters and digits are kept, and the index is appended because those letters alone can
  // coincide; "a-b-c", "-", "+" yields In_abc_Replace__By__0.
  std::string name = "In_";
  const auto letters = [&name](std::string_view text) {
    for (const char c : text)
      if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  };
  letters(info.param.text);
  name += "_Replace_";
  letters(info.param.pattern);
  name += "_By_";
  letters(info.param.replacement);
  return name + "_" + std::to_string(info.index);
}

class ReplaceAllTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTest, GivesExpectedText) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.replacement), c.expected);
}

// "aaaa" with "aa" gives "bb": the search resumes after each match, so matches never overlap.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTest,
    ::testing::Values(ReplaceCase{"a-b-c", "-", "+", "a+b+c"},
                      ReplaceCase{"aaaa", "aa", "b", "bb"},  // no overlap, leftmost wins
                      ReplaceCase{"aaa", "aa", "b", "ba"},
                      ReplaceCase{"abab", "ab", "abab", "abababab"},  // replacement not rescanned
                      ReplaceCase{"xyz", "", "q", "xyz"},         // empty pattern changes nothing
                      ReplaceCase{"Abc abc", "abc", "", "Abc "},  // case-sensitive, deletion
                      ReplaceCase{"", "a", "b", ""}, ReplaceCase{"abc", "abcd", "x", "abc"}),
    CaseName);

}  // namespace
}  // namespace mervatil
