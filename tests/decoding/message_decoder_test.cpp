#include "decoding/message_decoder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>

#include "generated_input.h"
#include "hex.h"
#include "literal_decoder.h"
#include "platform/errors.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

using testing::DecodeLiterally;
using testing::Hex;
using testing::ToHex;

const std::string kReceived = Hex("00 00 4B 8E 8D 00 04 70 0F 00");
const std::string kSent = Hex("00 00 4B 8E 8D 00 06 70 0F 00");

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string expected;
};

class DecodeExamplesTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeExamplesTest, LiteralStepsAndDecoderAgreeOnTheExpectedText) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(ToHex(DecodeLiterally(c.bytes)), ToHex(c.expected)) << "literal steps";
  EXPECT_EQ(ToHex(DecodeMessageBytes(c.bytes)), ToHex(c.expected)) << "decoder";
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DecodeExamplesTest,
    ::testing::Values(
        DecodeCase{"Empty", "", ""}, DecodeCase{"LetterBlankDigit", Hex("41 20 31"), "A `1\xB4"},
        DecodeCase{"HighByteRestored", Hex("E4"), "\xE4"},
        // Restoration runs while blanks still separate the cells.
        DecodeCase{"ControlBytesStayNumbers", Hex("01 02 08"), "128"},
        DecodeCase{"PhoneSequenceAtStartStays", Hex("91 3C"), "\x91<"},
        DecodeCase{"PhoneSequenceAfterDirectionStays", kReceived + Hex("91 3C"),
                   "*S*M*S*i*n*\x91<"},
        DecodeCase{"PhoneSequenceElsewhere", Hex("41 91 3C"), "A*T*e*l*"},
        DecodeCase{"Byte221BeforePhonePattern", Hex("DD 00 81 38"), "2*T*e*l*"},
        DecodeCase{"Byte221InTheMiddle", Hex("41 DD 00 81 0C 41"), "A2*T*e*l*A"},
        DecodeCase{"BlankCellTextInMessage", "xB*L*A*N*Ky", "x y"},
        DecodeCase{"TwoDirectionSequences", kReceived + "Q" + kReceived, "*S*M*S*i*n*Q*S*M*S*i*n*"},
        // The first cell of the zero-run deletion may be any number ending in 0: "140" keeps "14".
        DecodeCase{"ZeroRunAfter140", Hex("8C 00 00 00 00 00 02 0F") + std::string(27, '\0'), "14"},
        DecodeCase{"ContactEntry", Hex("41 E0 00 34"), "A*C*O*N*T*A*C*T*"},
        DecodeCase{"FortyBytes",
                   Hex("00 00 4B 8E 8D 00 04 70 0F 00 05 91 3C 2B 41 42 00 07 10 00 00 00 00 25 "
                       "3A 00 10 28 48 69 20 E4 0E 20 29 34 18 00 10 03"),
                   "*S*M*S*i*n*5*T*e*l*+AB07[[(Hi \xE4]]3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecoderDifferentialTest, MatchesLiteralStepsOnPatternDenseInputs) {
  std::mt19937 random(20021);
  for (int i = 0; i < 30000; ++i) {
    const std::string bytes = testing::PatternDenseBytes(random);
    ASSERT_EQ(ToHex(DecodeMessageBytes(bytes)), ToHex(DecodeLiterally(bytes)))
        << "input " << ToHex(bytes);
  }
}

TEST(DecoderDifferentialTest, MatchesLiteralStepsOnRandomBytes) {
  std::mt19937 random(9210);
  for (int i = 0; i < 3000; ++i) {
    const std::string bytes = testing::RandomBytes(random, i % 10 == 0 ? 20000 : 300);
    ASSERT_EQ(ToHex(DecodeMessageBytes(bytes)), ToHex(DecodeLiterally(bytes)))
        << "input " << ToHex(bytes);
  }
}

TEST(DecodeMessageFileTest, ReadsTheFileAndNamesItWhenItCannot) {
  const testing::TempFolder temp;
  const auto& folder = temp.path();
  const auto file = folder / "00100001";
  std::ofstream(file, std::ios::binary) << Hex("41 91 3C");
  EXPECT_EQ(DecodeMessageFile(file), "A*T*e*l*");

  const auto missing = folder / "missing";
  try {
    DecodeMessageFile(missing);
    FAIL() << "no error for a missing file";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code().value(), ENOENT);
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos);
  }
  // A folder opens but cannot be read as a file.
  EXPECT_THROW(DecodeMessageFile(folder), IoError);
}

}  // namespace
}  // namespace mervatil
