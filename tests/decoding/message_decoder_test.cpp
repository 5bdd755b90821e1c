/*
 * Checks DecodeMessageBytes against DecodeLiterally, the step-by-step reference decoder from the
 * test helpers. It first runs worked examples, where both must give a written expected text.
 * Differential tests then feed seeded random inputs, pattern-dense inputs and long repeated
 * sequences to both. They also run the streaming form under small window and chunk limits, whose
 * pieces must join to the reference text. The last test reads a file through DecodeMessageFile and
 * checks the IoError it throws for a missing path and for a folder.
 */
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

// Direction sequence that prefixes several cases; the expected texts below show it decoding to
// "*S*M*S*i*n*".
const std::string kReceived = Hex("00 00 4B 8E 8D 00 04 70 0F 00");
const std::string kSent = Hex("00 00 4B 8E 8D 00 06 70 0F 00");

// One worked example: name labels the test and its printout, bytes is the raw input and expected
// the decoded result, both as byte strings.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string expected;
};

// gtest calls this to show a parameter; printing only the name keeps binary case bytes out of
// failure messages.
void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << c.name;
}

class DecodeExamplesTest : public ::testing::TestWithParam<DecodeCase> {};

// Both decoders are held to the same written text, so the streamed tag tells whether the reference
// or the decoder went wrong; ToHex makes any mismatch readable.
TEST_P(DecodeExamplesTest, LiteralStepsAndDecoderAgreeOnTheExpectedText) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(ToHex(DecodeLiterally(c.bytes)), ToHex(c.expected)) << "literal steps";
  EXPECT_EQ(ToHex(DecodeMessageBytes(c.bytes)), ToHex(c.expected)) << "decoder";
}

// The lambda turns each case name into its test name, so names must stay unique and use only
// letters, digits and underscores.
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

// The fixed seed makes every run draw the same 30000 inputs; ASSERT stops at the first mismatch,
// so only one failing input is printed in hex.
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
    // Every tenth input is 20000 bytes long and the rest 300, which reaches long inputs without
    // making every round slow.
    const std::string bytes = testing::RandomBytes(random, i % 10 == 0 ? 20000 : 300);
    ASSERT_EQ(ToHex(DecodeMessageBytes(bytes)), ToHex(DecodeLiterally(bytes)))
        << "input " << ToHex(bytes);
  }
}

// Collects the streamed pieces in the order the callback receives them; their concatenation must
// equal the one-shot result.
std::string DecodeInPieces(std::string_view bytes, const DecoderLimits& limits) {
  std::string decoded;
  DecodeMessageBytes(
      bytes, [&decoded](std::string_view piece) { decoded += piece; }, limits);
  return decoded;
}

// Small limits send long windows through the chain of streaming passes and cut the output into
// many pieces, also inside blank cells and digit runs.
TEST(DecoderDifferentialTest, StreamingWithSmallLimitsMatchesLiteralSteps) {
  std::mt19937 random(912);
  for (int i = 0; i < 3000; ++i) {
    // Pattern-dense pieces are joined until the input holds at least 600 bytes, so many windows
    // and chunks are crossed.
    std::string bytes;
    while (bytes.size() < 600) bytes += testing::PatternDenseBytes(random);
    // random() % 64 lies in 0..63, so the first limit is 1..64; random() % 48 lies in 0..47, so
    // the second is 16..63; the failure message prints them as wholeWindow and chunk.
    const DecoderLimits limits{1 + random() % 64, 16 + random() % 48};
    ASSERT_EQ(ToHex(DecodeInPieces(bytes, limits)), ToHex(DecodeLiterally(bytes)))
        << "input " << ToHex(bytes) << " window " << limits.wholeWindow << " chunk "
        << limits.chunk;
  }
}

// Concatenates times copies of unit; zero times gives an empty string.
std::string Repeated(std::string_view unit, std::size_t times) {
  std::string bytes;
  for (std::size_t i = 0; i < times; ++i) bytes += unit;
  return bytes;
}

// Dense runs of one sequence chain their windows over the whole input.
TEST(DecoderDifferentialTest, LongRunsOfOneSequenceMatchLiteralSteps) {
  // Each entry repeats one sequence from the worked examples thousands of times, so matches follow
  // each other across the whole input.
  const std::string runs[] = {
      Repeated(Hex("91 3C"), 6000),
      Repeated(Hex("E0 00 30"), 4000),
      Repeated(Hex("DD 00 81 38"), 3000),
      Repeated(Hex("68 3C 00 10"), 3000),
      Repeated(std::string(6, '\0') + Hex("02 0F") + std::string(27, '\0'), 400),
      Repeated(Hex("20 0E 20 29 34 18 00 10 31"), 1500),
      Repeated("B*L*A*N*K", 1500),
  };
  for (const std::string& bytes : runs) {
    const std::string expected = ToHex(DecodeLiterally(bytes));
    // The one-shot decoder and the streaming form with limits {1000, 700} are both compared with
    // the reference; a failure prints only the first 40 input bytes.
    EXPECT_EQ(ToHex(DecodeMessageBytes(bytes)), expected) << ToHex(bytes.substr(0, 40));
    EXPECT_EQ(ToHex(DecodeInPieces(bytes, {1000, 700})), expected) << ToHex(bytes.substr(0, 40));
  }
}

TEST(DecodeMessageFileTest, ReadsTheFileAndNamesItWhenItCannot) {
  const testing::TempFolder temp;
  const auto& folder = temp.path();
  const auto file = folder / "00100001";
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the decode.
  std::ofstream(file, std::ios::binary) << Hex("41 91 3C");
  EXPECT_EQ(DecodeMessageFile(file), "A*T*e*l*");

  const auto missing = folder / "missing";
  // try/catch instead of EXPECT_THROW, so the test can also check the errno value and that the
  // message names the path.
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
