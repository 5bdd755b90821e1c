#include "decoding/replace_all.h"

#include <gtest/gtest.h>

namespace mervatil {
namespace {

struct ReplaceCase {
  const char* text;
  const char* pattern;
  const char* replacement;
  const char* expected;
};

class ReplaceAllTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTest, GivesExpectedText) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.replacement), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTest,
    ::testing::Values(ReplaceCase{"a-b-c", "-", "+", "a+b+c"},
                      ReplaceCase{"aaaa", "aa", "b", "bb"},  // no overlap, leftmost wins
                      ReplaceCase{"aaa", "aa", "b", "ba"},
                      ReplaceCase{"abab", "ab", "abab", "abababab"},  // replacement not rescanned
                      ReplaceCase{"xyz", "", "q", "xyz"},         // empty pattern changes nothing
                      ReplaceCase{"Abc abc", "abc", "", "Abc "},  // case-sensitive, deletion
                      ReplaceCase{"", "a", "b", ""}, ReplaceCase{"abc", "abcd", "x", "abc"}));

}  // namespace
}  // namespace mervatil
