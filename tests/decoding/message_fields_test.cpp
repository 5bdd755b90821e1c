/*
 * Tests how message fields are taken from a decoded record and from a file. ReadMessageFields gets
 * decoded bytes and a path name and returns the kind, text and phone, plus an error note ahead of
 * the text when the number found is unusable. ExtractMessageFields reads a file, adds its
 * modification time rounded down to two seconds and names the full path in the note. Message
 * assembles records from the same sequences the cases use, and the fixture writes them with a
 * chosen file time.
 */
#include "decoding/message_fields.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "decoding/message_decoder.h"
#include "hex.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/system_path.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

using testing::Hex;

const std::string kReceivedSequence = Hex("00 00 4B 8E 8D 00 04 70 0F 00");
const std::string kSentSequence = Hex("00 00 4B 8E 8D 00 06 70 0F 00");
const std::string kPhoneStart = Hex("05 91 30");  // a control byte, then the number sequence
// Text start and end sequences: the message text sits between them.
const std::string kTextStart = Hex("10 00 00 00 00 25 3A 00 10");
const std::string kTextEnd = Hex("0E 20 29 34 18 00 10");

// A record as the phone writes it: direction, number, text between its start and end sequences.
std::string Message(const std::string& direction, const std::string& number,
                    const std::string& text) {
  // Bytes "00 07" follow the number and "18" precedes the text, as in the literal record of the
  // SentWithDashesInNumber case; "03" closes the record.
  return direction + kPhoneStart + number + Hex("00 07") + kTextStart + Hex("18") + text +
         kTextEnd + Hex("03");
}

// One record case: the raw bytes and the kind, text and phone ReadMessageFields must find.
struct FieldsCase {
  const char* name;
  std::string bytes;
  std::uint8_t kind;
  std::string text;
  std::string phone;
};

void PrintTo(const FieldsCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadMessageFieldsTest : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(ReadMessageFieldsTest, FindsKindTextAndPhone) {
  const FieldsCase& c = GetParam();
  // "P" stands in as the file name, so the expected error note reads "Error in file P".
  const TMessageRecord record = ReadMessageFields(DecodeMessageBytes(c.bytes), "P");
  EXPECT_EQ(record.Kind, c.kind);
  EXPECT_EQ(record.Text, c.text);
  EXPECT_EQ(record.Phone, c.phone);
  // ReadMessageFields gets no file, so it leaves the date empty; only ExtractMessageFields
  // supplies one.
  EXPECT_FALSE(record.DateTime.has_value());
}

// Prefix the cases expect ahead of the text when the number is unusable, for a missing number
// sequence or a two-digit number.
const char* const kErrorNote = "Error in file P\r\n";

// Among the cases: dashes leave the number, a record holding both direction sequences counts as
// received, and an end sequence before the start gives empty text and phone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadMessageFieldsTest,
    ::testing::Values(
        FieldsCase{"SentWithDashesInNumber",
                   Hex("00 00 4B 8E 8D 00 06 70 0F 00 05 91 30 2B 34 39 2D 30 30 30 2D 31 32 33 "
                       "34 35 00 07 10 00 00 00 00 25 3A 00 10 18 53 65 65 20 79 6F 75 20 61 74 "
                       "20 38 0E 20 29 34 18 00 10 03"),
                   kSent, "See you at 8", "+4900012345"},
        FieldsCase{"ReceivedFortyBytes",
                   Hex("00 00 4B 8E 8D 00 04 70 0F 00 05 91 3C 2B 41 42 00 07 10 00 00 00 00 25 "
                       "3A 00 10 28 48 69 20 E4 0E 20 29 34 18 00 10 03"),
                   kReceived, "Hi \xE4", "+AB"},
        FieldsCase{"NotAnSms", "hello", kNotSms, "", ""},
        FieldsCase{"BothDirectionsCountAsReceived",
                   Message(kSentSequence, "+49123", "Hi") + kReceivedSequence, kReceived, "Hi",
                   "+49123"},
        FieldsCase{"TextOfControlBytesOnly",
                   kReceivedSequence + kPhoneStart + "+49123" + Hex("00 07") + kTextStart +
                       Hex("05 07") + kTextEnd,
                   kReceived, "Error in message text extraction", "+49123"},
        // Without a number sequence the whole text is searched and the number is rubbish.
        FieldsCase{"NoNumberSequence",
                   kReceivedSequence + Hex("05") + kTextStart + Hex("18") + "Hi" + kTextEnd,
                   kReceived, std::string(kErrorNote) + "Hi", "*S*M*S*i*n*"},
        FieldsCase{"TwoDigitNumber", Message(kReceivedSequence, "12", "Hi"), kReceived,
                   std::string(kErrorNote) + "Hi", "12"},
        FieldsCase{"LastNumberSequenceWins",
                   kReceivedSequence + kPhoneStart + "+111" + Hex("00") + kPhoneStart + "+222" +
                       Hex("00 07") + kTextStart + Hex("18") + "Hi" + kTextEnd,
                   kReceived, "Hi", "+222"},
        FieldsCase{"ControlByteRightBehindNumberSequenceStays",
                   kReceivedSequence + kPhoneStart + Hex("05 2B 34 39 00 07") + kTextStart +
                       Hex("18") + "Hi" + kTextEnd,
                   kReceived, "Hi", "5+49"},
        FieldsCase{"ControlByteInTextStaysAsNumber", Message(kReceivedSequence, "+49123", "Hi\nHo"),
                   kReceived, "Hi10Ho", "+49123"},
        FieldsCase{"AccentsOfTheMessageAreRemoved",
                   Message(kSentSequence, "+49123",
                           "a`b\xB4"
                           "c 7"),
                   kSent, "abc 7", "+49123"},
        FieldsCase{"EndBeforeStart",
                   kReceivedSequence + kPhoneStart + "+49123" + Hex("00 07") + kTextEnd +
                       kTextStart + Hex("18") + "Hi",
                   kReceived, "", ""},
        FieldsCase{"NoStartSequenceTakesTextFromThirdCharacter",
                   kReceivedSequence + kPhoneStart + "+49123" + Hex("00 07") + "xyz" + kTextEnd,
                   kReceived, "*M*S*i*n*5*T*e*l*+4912307xyz", "+49123"}),
    [](const auto& info) { return std::string(info.param.name); });

// mktime reads the fields as local time; tm_isdst = -1 lets the C library decide whether summer
// time applies, and the result is moved onto the file clock.
std::filesystem::file_time_type LocalFileTime(int year, int month, int day, int hour, int minute,
                                              int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return std::chrono::file_clock::from_sys(
      std::chrono::system_clock::from_time_t(std::mktime(&local)));
}

// Writes message files into a temporary folder with a chosen modification time.
class ExtractMessageFieldsTest : public ::testing::Test {
 protected:
  // name is a path text below the folder.
  std::filesystem::path Write(const std::string& name, const std::string& bytes,
                              std::filesystem::file_time_type time) {
    // PathFromText turns the name text into a path, so names with letters outside ASCII reach the
    // file system intact.
    const auto path = folder_ / PathFromText(name);
    std::ofstream(path, std::ios::binary) << bytes;
    // The time is set after writing, because the write itself updates the modification time.
    std::filesystem::last_write_time(path, time);
    return path;
  }
  testing::TempFolder folder_;
};

// The file is stamped at second 7 and the record holds second 6: odd seconds are rounded down.
TEST_F(ExtractMessageFieldsTest, TakesTheTimeStampRoundedDownToTwoSeconds) {
  const auto path = Write("00100001", Message(kSentSequence, "+49123", "Hi"),
                          LocalFileTime(2002, 1, 7, 10, 15, 7));
  const TMessageRecord record = ExtractMessageFields(path);
  EXPECT_EQ(record.Kind, kSent);
  ASSERT_TRUE(record.DateTime.has_value());
  EXPECT_EQ(*record.DateTime, (LocalDateTime{2002, 1, 7, 10, 15, 6}));
}

TEST_F(ExtractMessageFieldsTest, ErrorNoteNamesTheFullPath) {
  const auto path =
      Write("00100002", Message(kSentSequence, "12", "Hi"), LocalFileTime(2002, 1, 7, 10, 15, 8));
  // The note carries the full path as PathText gives it, not the name alone.
  EXPECT_EQ(ExtractMessageFields(path).Text, "Error in file " + PathText(path) + "\r\nHi");
}

// The note is Windows-1252 like the text it heads; the path is a path text (UTF-8).
TEST_F(ExtractMessageFieldsTest, ErrorNoteGivesThePathInTheTextsCodePage) {
  // The folder name holds one letter that Windows-1252 has and one it lacks; the expected note
  // shows the first converted and the second as "?".
  std::filesystem::create_directory(folder_.path() / PathFromText("\xC3\x96rdner \xCE\xA9"));
  const auto path = Write("\xC3\x96rdner \xCE\xA9/00100002", Message(kSentSequence, "12", "Hi"),
                          LocalFileTime(2002, 1, 7, 10, 15, 8));
  // The platform's separator joins the temporary folder and the subfolder, while the part from the
  // name text keeps the "/" it was written with.
  const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
  EXPECT_EQ(ExtractMessageFields(path).Text, "Error in file " +
                                                 NativePathToCp1252(PathText(folder_.path())) +
                                                 separator + "\xD6rdner ?/00100002\r\nHi");
}

// A 1975 stamp makes the call throw ConversionError only for a file that holds a message.
TEST_F(ExtractMessageFieldsTest, TimeStampOutsideTheFileDateRangeFailsOnlyForMessages) {
  const auto old = LocalFileTime(1975, 6, 1, 12, 0, 0);
  EXPECT_THROW(ExtractMessageFields(Write("00100003", Message(kSentSequence, "+49123", "Hi"), old)),
               ConversionError);
  // No date is read for a file that holds no message.
  EXPECT_EQ(ExtractMessageFields(Write("00100004", "hello", old)).Kind, kNotSms);
}

TEST_F(ExtractMessageFieldsTest, MissingFileIsAnInputOutputError) {
  // Reading a path that does not exist throws IoError.
  EXPECT_THROW(ExtractMessageFields(folder_ / "missing"), IoError);
}

}  // namespace
}  // namespace mervatil
