/*
 * Tests ReadVCards, which turns vCard text into number and name pairs plus warnings, and
 * ReadContactFile, which takes a file's raw bytes, reads either vCards or "number=name" lines, and
 * records each entry's line. The helpers flatten results into strings so that each test compares
 * whole vectors, order included.
 */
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

// Each warning becomes "line: reason", so one comparison checks both the line and the text.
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

// Each card gives one entry per TEL, in file order. The number is kept as written apart from a
// leading tel:, URI parameters such as ;ext=5555 and group prefixes such as item1. The name is FN,
// or else N's family;given;additional;prefix;suffix reordered as prefix, given, additional,
// family, suffix. A line that starts with a blank or tab continues the previous one minus that one
// character, so "+4" and "\t9123" give "+49123". Values are converted to UTF-8 from their CHARSET,
// or from Windows-1252 when 8-bit text names none.
const CardCase kCards[] = {
    {"Version30SeveralTelsAndFn",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Meier;Anna;;;\r\nFN:Anna Meier\r\n"
     "TEL;TYPE=CELL:+49 170 123-45 67\r\nTEL;TYPE=HOME,VOICE:(030) 12.34/56\r\nEND:VCARD\r\n",
     {"+49 170 123-45 67=Anna Meier", "(030) 12.34/56=Anna Meier"}},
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
     {"+49-1=Meier, Anna; B\\C"}},
    {"NoTelAddsNothing", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nobody\r\nEND:VCARD\r\n", {}},
    {"LowerCaseNamesAndPhotoIgnored",
     "begin:vcard\r\nversion:2.1\r\nPHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n "
     "/9j/4AAQSkZJRgABAQ==\r\n\r\n"
     "fn:Eve\r\ntel:5\r\nend:vcard\r\n",
     {"5=Eve"}},
    // As a phone exports its address book: 2.1, quoted-printable UTF-8, the number as typed.
    {"Phone",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C5=BBu=C5=82aw;"
     "=C5=81ukasz;;;\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C5=81ukasz =C5=BBu=C5=82aw\r\n"
     "TEL;CELL;PREF:0170 555\r\nTEL;HOME:+48 22 123 45 67\r\nEND:VCARD\r\n",
     {"0170 555=\xC5\x81ukasz \xC5\xBBu\xC5\x82"
      "aw",
      "+48 22 123 45 67=\xC5\x81ukasz \xC5\xBBu\xC5\x82"
      "aw"}},
    // As a desktop address book exports it: 3.0, groups, type lists, escapes, a photo.
    {"DesktopAddressBook",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Desktop//Contacts 1.0//EN\r\n"
     "N:Meier;Anna;;;\r\nFN:Anna Meier\r\nORG:Meier\\, Schulz & Co.;\r\n"
     "item1.TEL;type=CELL;type=VOICE;type=pref:+49 (0)171 1234567\r\n"
     "item1.X-ABLabel:mobile\r\nTEL;type=WORK;type=VOICE:030 / 123 456\r\n"
     "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\r\n SkZJRg==\r\nEND:VCARD\r\n",
     {"+49 (0)171 1234567=Anna Meier", "030 / 123 456=Anna Meier"}},
    // As an older mail program exports it: 2.1 in its own code page, named by CHARSET.
    {"OlderMailProgramInIso885915",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-15:\xA6vejk;Josef\r\n"
     "FN;CHARSET=ISO-8859-15:Josef \xA6vejk \xA4\r\nTEL;WORK;VOICE:(0171) 123-4567\r\n"
     "EMAIL;PREF;INTERNET:josef@example.org\r\nREV:20021211T101530Z\r\nEND:VCARD\r\n",
     {"(0171) 123-4567=Josef \xC5\xA0vejk \xE2\x82\xAC"}},
    {"Koi8R",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=KOI8-R:\xE9\xD7\xC1\xCE\r\nTEL:+7 495 1234567\r\n"
     "END:VCARD\r\n",
     {"+7 495 1234567=\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"}},
    {"ShiftJis",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=SHIFT_JIS:\x8E\x52\x93\x63\r\nTEL:+81 3 1234 "
     "5678\r\n"
     "END:VCARD\r\n",
     {"+81 3 1234 5678=\xE5\xB1\xB1\xE7\x94\xB0"}},
    // 4.0: numbers as tel: URIs with parameters, UTF-8 anywhere, an emoji in the name.
    {"Version40",
     "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 "
     "\xF0\x9F\x98\x80\r\nTEL;VALUE=uri;TYPE=\"work,voice\";PREF=1:tel:+49-30-1234567;ext=5555\r\n"
     "TEL;VALUE=uri;TYPE=cell:tel:+49-171-1234567\r\nEND:VCARD\r\n",
     {"+49-30-1234567=\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 \xF0\x9F\x98\x80",
      "+49-171-1234567=\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 \xF0\x9F\x98\x80"}},
    {"TwoCards",
     "BEGIN:VCARD\r\nFN:A\r\nTEL:1\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:B\r\nTEL:2\r\nEND:VCARD\r\n",
     {"1=A", "2=B"}},
};

class VCardTest : public ::testing::TestWithParam<CardCase> {};

// Every case must also read without any warning, so a blank line, lower-case property names and a
// PHOTO value inside a card pass silently.
TEST_P(VCardTest, GivesOneEntryPerNumber) {
  const VCardContents contents = ReadVCards(GetParam().file);
  EXPECT_EQ(Entries(contents), GetParam().entries);
  EXPECT_EQ(Warnings(contents), std::vector<std::string>());
}

// Each case is named by its name field, which must be unique and a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Cases, VCardTest, ::testing::ValuesIn(kCards),
                         [](const auto& info) { return std::string(info.param.name); });

// A value in a character set nobody knows costs that property only, not its card.
TEST(VCardReaderTest, AnUnknownCharacterSetSkipsThePropertyNotTheCard) {
  // FN and the first TEL are skipped, each with a warning at its own line, 3 and 5. The card
  // survives and takes its name from N instead, so "Meier;Anna" gives "Anna Meier".
  const VCardContents contents = ReadVCards(
      "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=X-MARTIAN:\x81\x82\r\n"
      "N;CHARSET=UTF-8:Meier;Anna\r\nTEL;CHARSET=X-MARTIAN:0171\r\nTEL:0172\r\n"
      "END:VCARD\r\n");
  EXPECT_EQ(Entries(contents), (std::vector<std::string>{"0172=Anna Meier"}));
  EXPECT_EQ(Warnings(contents),
            (std::vector<std::string>{"3: property skipped: an unknown character set X-MARTIAN",
                                      "5: property skipped: an unknown character set X-MARTIAN"}));
}

TEST(VCardReaderTest, ABrokenCardIsSkippedWithItsLineAndTheOthersCount) {
  const std::string file =
      "BEGIN:VCARD\r\nFN:Good\r\nTEL:1\r\nEND:VCARD\r\n"    // lines 1-4
      "BEGIN:VCARD\r\nFN:Broken\r\nTEL 2\r\nEND:VCARD\r\n"  // 5-8: no colon on line 7
      "BEGIN:VCARD\r\nFN;ENCODING=QUOTED-PRINTABLE:A=ZZ\r\nTEL:3\r\nEND:VCARD\r\n"  // 9-12
      "BEGIN:VCARD\r\nFN;CHARSET=X-NONE:x\r\nTEL:4\r\nEND:VCARD\r\n"                // 13-16
      "BEGIN:VCARD\r\nTEL:5\r\nEND:VCARD\r\n"                                       // 17-19
      "BEGIN:VCARD\r\nFN:Unfinished\r\nTEL:6\r\n"                                   // 20-22
      "BEGIN:VCARD\r\nFN:Last\r\nTEL:7\r\nEND:VCARD\r\n"                            // 23-26
      "stray\r\n"                                                                   // 27
      "BEGIN:VCARD\r\nFN:Open\r\nTEL:8\r\n";                                        // 28-30
  const VCardContents contents = ReadVCards(file);
  // Only the first card and the seventh card are whole. A broken quoted-printable value, a missing
  // name or a missing END costs the whole card.
  EXPECT_EQ(Entries(contents), (std::vector<std::string>{"1=Good", "7=Last"}));
  // Warnings come in reading order. A property warning carries its own line. A card warning
  // carries the card's BEGIN line, and a missing name is reported only once the card ends, which
  // is why 14 comes before 13. A card cut off by the next BEGIN is dropped, but that next card
  // still counts.
  EXPECT_EQ(Warnings(contents), (std::vector<std::string>{
                                    "7: card skipped: a property without \":\"",
                                    "10: card skipped: a broken quoted-printable value",
                                    "14: property skipped: an unknown character set X-NONE",
                                    "13: card skipped: no name (FN or N)",
                                    "17: card skipped: no name (FN or N)",
                                    "20: card skipped: no END:VCARD before the next card",
                                    "27: text outside a card ignored",
                                    "28: card skipped: no END:VCARD",
                                }));
}

// bytes is a whole file as read from disk.
struct ContactFileCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> entries;  // "line: number=name", UTF-8
};

const ContactFileCase kContactFiles[] = {
    {"TextLinesInUtf8InTheWindowsOrder",
     "0171=J\xC3\xBCrgen\r\n+49=Ute\n\nno separator\n",
     {"2: +49=Ute", "1: 0171=J\xC3\xBCrgen"}},
    {"ByteOrderMarkDoesNotSpoilTheFirstLine",
     "\xEF\xBB\xBF"
     "0171=Anna\n",
     {"1: 0171=Anna"}},
    {"Windows1252TextIsRead", "0171=J\xFCrgen\r\n", {"1: 0171=J\xC3\xBCrgen"}},
    {"NamesKeepEveryCharacter", "1=\xE2\x98\xBA=x\n", {"1: 1=\xE2\x98\xBA=x"}},
    {"EqualLinesKeepTheirOrderIgnoringCase", "a=x\nA=X\n", {"1: a=x", "2: A=X"}},
    {"VCardAfterByteOrderMarkAndBlankLine",
     "\xEF\xBB\xBF\r\nBEGIN:VCARD\r\nFN:J\xC3\xBCrgen\r\nTEL:1\r\nTEL:2\r\nEND:VCARD\r\n",
     {"4: 1=J\xC3\xBCrgen", "5: 2=J\xC3\xBCrgen"}},
};

class ContactFileTest : public ::testing::TestWithParam<ContactFileCase> {};

TEST_P(ContactFileTest, GivesTheNumbersAndNames) {
  const ContactFileContents contents = ReadContactFile(GetParam().bytes);
  std::vector<std::string> entries;
  for (const ContactEntry& entry : contents.entries)
    entries.push_back(std::to_string(entry.line) + ": " + entry.number + "=" + entry.name);
  EXPECT_EQ(entries, GetParam().entries);
  // No case may raise a warning, including the blank and separator-less lines.
  EXPECT_TRUE(contents.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactFileTest, ::testing::ValuesIn(kContactFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mervatil
