#include "contacts/vcard_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contacts/contact_file.h"

namespace mervatil {
namespace {

// "number=name" for every entry, UTF-8.
std::vector<std::string> Entries(const VCardContents& contents) {
  std::vector<std::string> entries;
  for (const VCardNumber& entry : contents.numbers)
    entries.push_back(entry.number + "=" + entry.name);
  return entries;
}

std::vector<std::string> Warnings(const VCardContents& contents) {
  std::vector<std::string> warnings;
  for (const VCardWarning& warning : contents.warnings)
    warnings.push_back(std::to_string(warning.line) + ": " + warning.reason);
  return warnings;
}

struct CardCase {
  const char* name;
  std::string file;
  std::vector<std::string> entries;
};

const CardCase kCards[] = {
    {"Version30SeveralTelsAndFn",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Meier;Anna;;;\r\nFN:Anna Meier\r\n"
     "TEL;TYPE=CELL:+49 170 123-45 67\r\nTEL;TYPE=HOME,VOICE:(030) 12.34/56\r\nEND:VCARD\r\n",
     {"+491701234567=Anna Meier", "0301234\x35\x36=Anna Meier"}},
    {"NWhenThereIsNoFn",
     "BEGIN:VCARD\nVERSION:2.1\nN:M\xC3\xBCller;J\xC3\xBCrgen;Karl;Dr.;jr.\nTEL;CELL:0171\nEND:"
     "VCARD\n",
     {"0171=Dr. J\xC3\xBCrgen Karl M\xC3\xBCller jr."}},
    {"FoldedLines",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\n  Maria\r\nTEL:+4\r\n\t9123\r\nEND:VCARD\r\n",
     {"+49123=Anna Maria"}},
    {"QuotedPrintableWithSoftBreakAndCharset",
     "BEGIN:VCARD\r\nVERSION:2.1\r\n"
     "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen =\r\nM=C3=BCller\r\n"
     "TEL;CELL;PREF:0171\r\nEND:VCARD\r\n",
     {"0171=J\xC3\xBCrgen M\xC3\xBCller"}},
    {"QuotedPrintableBareParameterInLatin1",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:Stra=DFer;Ute\r\n"
     "TEL:0172\r\nEND:VCARD\r\n",
     {"0172=Ute Stra\xC3\x9F"
      "er"}},
    {"EightBitWithoutCharsetReadAsWindows1252",
     "BEGIN:VCARD\r\nFN:G\xF6tz\r\nTEL:1\r\nEND:VCARD\r\n",
     {"1=G\xC3\xB6tz"}},
    {"EscapesAndGroupsOfVersion30",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Meier\\, Anna\\; B\\\\C\r\nitem1.TEL:tel:+49-1\r\n"
     "END:VCARD\r\n",
     {"+491=Meier, Anna; B\\C"}},
    {"NoTelAddsNothing", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nobody\r\nEND:VCARD\r\n", {}},
    {"LowerCaseNamesAndPhotoIgnored",
     "begin:vcard\r\nversion:2.1\r\nPHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n "
     "/9j/4AAQSkZJRgABAQ==\r\n\r\n"
     "fn:Eve\r\ntel:5\r\nend:vcard\r\n",
     {"5=Eve"}},
    {"TwoCards",
     "BEGIN:VCARD\r\nFN:A\r\nTEL:1\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:B\r\nTEL:2\r\nEND:VCARD\r\n",
     {"1=A", "2=B"}},
};

class VCardTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(VCardTest, GivesOneEntryPerNumber) {
  const VCardContents contents = ReadVCards(GetParam().file);
  EXPECT_EQ(Entries(contents), GetParam().entries);
  EXPECT_EQ(Warnings(contents), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Cases, VCardTest, ::testing::ValuesIn(kCards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VCardReaderTest, ABrokenCardIsSkippedWithItsLineAndTheOthersCount) {
  const std::string file =
      "BEGIN:VCARD\r\nFN:Good\r\nTEL:1\r\nEND:VCARD\r\n"    // lines 1-4
      "BEGIN:VCARD\r\nFN:Broken\r\nTEL 2\r\nEND:VCARD\r\n"  // 5-8: no colon on line 7
      "BEGIN:VCARD\r\nFN;ENCODING=QUOTED-PRINTABLE:A=ZZ\r\nTEL:3\r\nEND:VCARD\r\n"  // 9-12
      "BEGIN:VCARD\r\nFN;CHARSET=SHIFT_JIS:x\r\nTEL:4\r\nEND:VCARD\r\n"             // 13-16
      "BEGIN:VCARD\r\nTEL:5\r\nEND:VCARD\r\n"                                       // 17-19
      "BEGIN:VCARD\r\nFN:Unfinished\r\nTEL:6\r\n"                                   // 20-22
      "BEGIN:VCARD\r\nFN:Last\r\nTEL:7\r\nEND:VCARD\r\n"                            // 23-26
      "stray\r\n"                                                                   // 27
      "BEGIN:VCARD\r\nFN:Open\r\nTEL:8\r\n";                                        // 28-30
  const VCardContents contents = ReadVCards(file);
  EXPECT_EQ(Entries(contents), (std::vector<std::string>{"1=Good", "7=Last"}));
  EXPECT_EQ(Warnings(contents), (std::vector<std::string>{
                                    "7: card skipped: a property without \":\"",
                                    "10: card skipped: a broken quoted-printable value",
                                    "14: card skipped: an unknown character set SHIFT_JIS",
                                    "17: card skipped: no name (FN or N)",
                                    "20: card skipped: no END:VCARD before the next card",
                                    "27: text outside a card ignored",
                                    "28: card skipped: no END:VCARD",
                                }));
}

struct ContactFileCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;  // Windows-1252
};

const ContactFileCase kContactFiles[] = {
    {"TextLinesInUtf8", "0171=J\xC3\xBCrgen\r\n+49=Ute\n\n", {"0171=J\xFCrgen", "+49=Ute", ""}},
    {"ByteOrderMarkDoesNotSpoilTheFirstLine",
     "\xEF\xBB\xBF"
     "0171=Anna\n",
     {"0171=Anna"}},
    {"Windows1252TextIsTakenAsItIs", "0171=J\xFCrgen\r\n", {"0171=J\xFCrgen"}},
    {"ACharacterTheCodePageLacksIsAQuestionMark", "1=\xE2\x98\xBA", {"1=?"}},
    {"VCardAfterByteOrderMarkAndBlankLine",
     "\xEF\xBB\xBF\r\nBEGIN:VCARD\r\nFN:J\xC3\xBCrgen\r\nTEL:1\r\nTEL:2\r\nEND:VCARD\r\n",
     {"1=J\xFCrgen", "2=J\xFCrgen"}},
};

class ContactFileTest : public ::testing::TestWithParam<ContactFileCase> {};

TEST_P(ContactFileTest, GivesTheContactLines) {
  const ContactFileContents contents = ReadContactFile(GetParam().bytes);
  EXPECT_EQ(contents.lines, GetParam().lines);
  EXPECT_TRUE(contents.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactFileTest, ::testing::ValuesIn(kContactFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mervatil
