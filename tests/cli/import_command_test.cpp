/*
 * Runs the command-line program's import subcommand as a child process against mail folders built
 * on disk, then checks its exit status, standard output, standard error and the files it writes.
 * ImportCommandTest makes a temporary folder with a Mail subfolder, fills it with sample messages
 * and starts the program there; ContactNamesTest adds messages from numbers written in different
 * ways, plus a file of contact cards. The tests cover each output format and encoding, appending,
 * the filters, contact names with and without a phone region, the folder checks, errors during the
 * walk, merging several backups and refused command lines. Exit status 0 is success, 1 a failure
 * while reading or writing, and 2 a refused command line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "address_sanitizer.h"
#include "contacts/phone_numbers.h"
#include "export/xlsx_export.h"
#include "mail_builder.h"
#include "mail_tree.h"
#include "platform/codepage.h"
#include "posix_only.h"
#include "program_run.h"
#include "temp_folder.h"
#include "time_text.h"
#include "time_zone.h"

namespace mervatil {
namespace {

using samples::Direction;
using testing::ProgramResult;

// The program runs with TZ=UTC; the files get their times in the same zone.
class ImportCommandTest : public ::testing::Test {
 protected:
  // The test side converts times in UTC as the program does, so expected times match. mail_ is a
  // folder named Mail because the program refuses any path without such a folder.
  ImportCommandTest() : mail_(folder_ / "Mail") { testing::SetTimeZone("UTC"); }

  // One received and one sent message whose times run opposite to their file names, so --sort 0
  // visibly reorders them. The Index and .jpg entries get no time and are not counted as messages:
  // the HTML header below reports 2.
  void WriteMessages() {
    samples::WriteMailTree(
        mail_, {{"00100000/00100001",
                 samples::BuildSmsBytes({Direction::Received, "+49-123",
                                         "Gr\xFC\xDF"
                                         "e \"dich\""}),
                 LocalDateTime{2002, 1, 7, 10, 15, 6}},
                {"00100000/00100002", samples::BuildSmsBytes({Direction::Sent, "0171", "Ja"}),
                 LocalDateTime{2002, 1, 6, 9, 0, 0}},
                {"00100000/Index", "index", std::nullopt},
                {"00100000/00100003.jpg", "jpeg", std::nullopt}});
  }

  // Each call starts a fresh process of the built program with the temporary folder passed along;
  // the result holds the exit code, standard output and standard error as text.
  ProgramResult Run(std::vector<std::string> arguments) {
    return testing::RunProgram(MERVATIL_CLI_PATH, arguments, folder_.path());
  }

  // The program started in another current folder.
  ProgramResult RunIn(const std::filesystem::path& current, std::vector<std::string> arguments) {
    // Like Run, but the process starts in current, so relative folder arguments resolve from
    // there.
    return testing::RunProgram(MERVATIL_CLI_PATH, arguments, folder_.path(), current);
  }

  std::string Read(const std::string& name) const {
    // Binary mode keeps "\r\n" line ends and byte order marks exactly as the program wrote them.
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

  // Declared before mail_, so it is constructed first and mail_'s initializer can build a path
  // from it.
  testing::TempFolder folder_;
  std::filesystem::path mail_;
};

// The program writes its times as the user's locale has them (the C locale's on Linux here).
using testing::TimeText;

// A path as json writes it: "\\" between names on Windows.
std::string JsonString(const std::string& path) {
  std::string json;
  // Doubles every backslash; a POSIX path has none, so it comes back unchanged.
  for (const char c : path) json += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return json;
}

std::string TextSortedByTime() {
  // The expected text export in code page bytes, sent message first by time. Each message is a
  // header line, "date / time", the text and an empty line, all ending in "\r\n". The number
  // stored as "+49-123" comes out as "+49123".
  return "Message to: 0171\r\n06.01.2002 / " + TimeText("09:00:00") +
         "\r\nJa\r\n\r\n"
         "Message from: +49123\r\n07.01.2002 / " +
         TimeText("10:15:06") +
         "\r\nGr\xFC\xDF"
         "e \"dich\"\r\n\r\n";
}

TEST_F(ImportCommandTest, WritesTheTextExportInUtf8OrAsTheWindowsBytes) {
  WriteMessages();
  // Without --encoding the output is UTF-8, so the code page expectation is converted before
  // comparing; with windows-1252 the bytes match unchanged.
  ProgramResult result = Run({"import", mail_.string(), "--sort", "0"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, Cp1252ToUtf8(TextSortedByTime()));
  EXPECT_EQ(result.err, "");
  result = Run({"import", mail_.string(), "--sort", "0", "--encoding", "windows-1252"});
  EXPECT_EQ(result.out, TextSortedByTime());
  // "-" is standard output, not a file of that name.
  result = Run({"import", mail_.string(), "--sort", "0", "--output", "-"});
  EXPECT_EQ(result.out, Cp1252ToUtf8(TextSortedByTime()));
  // The run must not leave a file called "-" in the folder.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "-"));
}

TEST_F(ImportCommandTest, CsvWithContactsAndAppend) {
  WriteMessages();
  // The contact file starts with a UTF-8 byte order mark and mixes "\r\n" and "\n" line ends; the
  // UTF-8 names reach the windows-1252 output as code page bytes.
  std::ofstream(folder_ / "contacts.txt", std::ios::binary)
      << "\xEF\xBB\xBF+49123=J\xC3\xBCrgen\r\n0171=Ute\n";
  const std::vector<std::string> arguments = {"import",     mail_.string(),
                                              "--format",   "csv",
                                              "--encoding", "windows-1252",
                                              "--contacts", (folder_ / "contacts.txt").string(),
                                              "--output",   (folder_ / "out.csv").string()};
  // The same arguments run twice, the second time with --append, into one file.
  ASSERT_EQ(Run(arguments).exitCode, 0);
  std::vector<std::string> appending = arguments;
  appending.push_back("--append");
  ASSERT_EQ(Run(appending).exitCode, 0);
  // Default order 1: by name. The byte order mark does not hide the first contact.
  const std::string once =
      "\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n"
      "\"\";\"J\xFCrgen\";\"07.01.2002\";\"" +
      TimeText("10:15:06") +
      "\";\"Gr\xFC\xDF"
      "e \"\"dich\"\"\"\r\n"
      "\"Ute\";\"\";\"06.01.2002\";\"" +
      TimeText("09:00:00") + "\";\"Ja\"\r\n";
  // The appending run adds a whole block again, header row included, so the file is the first
  // run's bytes twice. Sent rows fill "To", received rows "From", and quotes inside a text are
  // doubled.
  EXPECT_EQ(Read("out.csv"), once + once);
}

TEST_F(ImportCommandTest, CsvWithByteOrderMarkHasItOnceAtTheStart) {
  WriteMessages();
  const std::vector<std::string> arguments = {"import",
                                              mail_.string(),
                                              "--format",
                                              "csv",
                                              "--bom",
                                              "--output",
                                              (folder_ / "b.csv").string()};
  ASSERT_EQ(Run(arguments).exitCode, 0);
  std::vector<std::string> appending = arguments;
  appending.push_back("--append");
  ASSERT_EQ(Run(appending).exitCode, 0);
  const std::string csv = Read("b.csv");
  // The byte order mark sits at offset 0, directly before the header row.
  EXPECT_EQ(csv.rfind("\xEF\xBB\xBF\"To\";", 0), 0u) << csv;
  // Searching from offset 3 skips the first mark; none follows, so the appending run did not write
  // another.
  EXPECT_EQ(csv.find("\xEF\xBB\xBF", 3), std::string::npos);
  // With --bom and no --encoding the text is UTF-8.
  EXPECT_NE(csv.find("Gr\xC3\xBC\xC3\x9F"), std::string::npos);
}

TEST_F(ImportCommandTest, FiltersCombine) {
  WriteMessages();
  // A third message, received from 0171, later than both others (23:59:58 on a later day), so it
  // tests the end of an --until day.
  samples::WriteMailTree(
      mail_, {{"00100000/00100004", samples::BuildSmsBytes({Direction::Received, "0171", "Kino?"}),
               LocalDateTime{2002, 1, 8, 23, 59, 58}}});
  std::ofstream(folder_ / "contacts.txt", std::ios::binary) << "0171=Ute\n";
  // Runs the JSON export in time order with the contacts and the given extra options, and returns
  // the message texts in output order.
  const auto shown = [&](std::vector<std::string> filter) {
    std::vector<std::string> arguments = {"import",     mail_.string(),
                                          "--format",   "json",
                                          "--sort",     "0",
                                          "--contacts", (folder_ / "contacts.txt").string()};
    arguments.insert(arguments.end(), filter.begin(), filter.end());
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> texts;
    // Each text runs from after "text":" to the next quote. The first text holds an escaped quote,
    // so it is cut just after its backslash: the greeting word, a space and "\".
    for (std::size_t at = 0; (at = result.out.find("\"text\":\"", at)) != std::string::npos;) {
      at += 8;
      texts.push_back(result.out.substr(at, result.out.find('"', at) - at));
    }
    return texts;
  };
  using Texts = std::vector<std::string>;
  EXPECT_EQ(shown({}), (Texts{"Ja",
                              "Gr\xC3\xBC\xC3\x9F"
                              "e \\",
                              "Kino?"}));
  // --party matches the contact name without regard to letter case; both messages with 0171 carry
  // that name.
  EXPECT_EQ(shown({"--party", "UTE"}), (Texts{"Ja", "Kino?"}));
  // --party also matches part of a number: "017" is in "0171" but not in "+49123".
  EXPECT_EQ(shown({"--party", "017"}), (Texts{"Ja", "Kino?"}));
  // Filters combine: only the received message from 0171 passes both, since "Ja" was sent.
  EXPECT_EQ(shown({"--direction", "received", "--party", "ute"}), (Texts{"Kino?"}));
  // --grep finds the text although the letter case differs.
  EXPECT_EQ(shown({"--grep", "GR\xC3\x9C\xC3\x9F"}), (Texts{"Gr\xC3\xBC\xC3\x9F"
                                                            "e \\"}));
  // Both bounds take in their whole day: the message at 23:59:58 on the --until day is kept.
  EXPECT_EQ(shown({"--since", "2002-01-07", "--until", "2002-01-08"}), (Texts{"Gr\xC3\xBC\xC3\x9F"
                                                                              "e \\",
                                                                              "Kino?"}));
  // Up to the first day, only the sent message is left.
  EXPECT_EQ(shown({"--until", "2002-01-06"}), (Texts{"Ja"}));
}

TEST_F(ImportCommandTest, VCardContactsNameTheMessagesAndABrokenCardIsReported) {
  WriteMessages();
  std::ofstream(folder_ / "people.vcf", std::ios::binary)
      << "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;"
         "J=C3=BCrgen\r\nTEL;CELL:+49 123\r\nTEL;HOME:0171\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nFN:Broken\r\nTEL 5\r\nEND:VCARD\r\n";
  const ProgramResult result =
      Run({"import", mail_.string(), "--contacts", (folder_ / "people.vcf").string()});
  // The broken card is skipped with a warning; the run still succeeds.
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.out.find("Message from: J\xC3\xBCrgen M\xC3\xBCller\r\n"), std::string::npos)
      << result.out;
  // Both numbers belong to one card, so the sent and the received message get the same name, given
  // name first.
  EXPECT_NE(result.out.find("Message to: J\xC3\xBCrgen M\xC3\xBCller\r\n"), std::string::npos);
  std::string warnings = "mervatil-cli: " + (folder_ / "people.vcf").string() +
                         ":9: card skipped: a property without \":\"\n";
  // A build without the numbering tables says so, and the same texts still match.
  if (!CanMatchPhoneNumbers())
    warnings += "mervatil-cli: " + PhoneMatchingProblem() + "; numbers match exactly\n";
  EXPECT_EQ(result.err, warnings);
}

// Messages from numbers in the forms a phone stores them, against cards written as a phone, a
// desktop address book, an older mail program and a 4.0 exporter write them.
class ContactNamesTest : public ImportCommandTest {
 protected:
  void SetUp() override {
    // Builds a received message from number and text.
    const auto sms = [](const char* number, const char* text) {
      return samples::BuildSmsBytes({Direction::Received, number, text});
    };
    // All six messages share one time, so only the text tells them apart in the sorted lists.
    const LocalDateTime day{2002, 1, 7, 10, 0, 0};
    // Each number is written as a phone might store it; the cards below write the same numbers in
    // other forms.
    samples::WriteMailTree(mail_, {{"F/1", sms("+491711234567", "one"), day},
                                   {"F/2", sms("030123456", "two"), day},
                                   {"F/3", sms("0170 555", "three"), day},
                                   {"F/4", sms("+4940555121", "four"), day},
                                   {"F/5", sms("0301234567", "five"), day},
                                   {"F/6", sms("0800", "anna@example.org Hallo ?"), day}});
    // Five cards: 2.1 with quoted-printable UTF-8, 3.0 with grouped properties and an address as
    // TEL, 2.1 with an ISO-8859-15 name, 4.0 with a tel: URI and extension, and a 3.0 card
    // repeating the first card's number with its country code.
    std::ofstream(folder_ / "people.vcf", std::ios::binary)
        << "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:"
           "=C5=BB=C3=B3=C5=82=C4=87;=C5=81ukasz\r\nTEL;CELL:0171 1234567\r\nEND:VCARD\r\n"
        << "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Meier;Anna;;;\r\nFN:Anna Meier\r\n"
           "item1.TEL;type=WORK:+49 (0)30 123456\r\nEMAIL:anna@example.org\r\n"
           "item2.TEL;type=INTERNET:anna@example.org\r\nEND:VCARD\r\n"
        << "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=ISO-8859-15:Josef \xA6vejk\r\n"
           "TEL;HOME;VOICE:0170 555\r\nTEL;WORK:(040) 555-121\r\nEND:VCARD\r\n"
        << "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Party \xF0\x9F\x98\x80\r\n"
           "TEL;VALUE=uri;TYPE=work:tel:+49-30-1234567;ext=5555\r\nEND:VCARD\r\n"
        << "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Otto\r\nTEL:+49 171 1234567\r\nEND:VCARD\r\n";
  }

  // "number or name: text" per message, from the JSON lines, in text order.
  std::vector<std::string> Names(const std::string& json) {
    std::vector<std::string> names;
    // Takes each name and the text after it in the same JSON line.
    for (std::size_t at = 0; (at = json.find("\"name\":\"", at)) != std::string::npos;) {
      at += 8;
      const std::string name = json.substr(at, json.find('"', at) - at);
      const std::size_t text = json.find("\"text\":\"", at) + 8;
      names.push_back(name + ": " + json.substr(text, json.find('"', text) - text));
    }
    // Compares from ": " on, so lines are ordered by text only: the text beginning with an
    // address, then five, four, one, three, two. The tests index into this order.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
      return a.substr(a.find(": ")) < b.substr(b.find(": "));
    });
    return names;
  }

  ProgramResult Import(std::vector<std::string> options) {
    // Every Import call uses the JSON format; options come after the folder.
    std::vector<std::string> arguments = {"import", mail_.string(), "--format", "json"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return Run(arguments);
  }
};

TEST_F(ContactNamesTest, CardsNameTheSamePhoneHoweverWritten) {
  // Matching a card's number to a differently written number needs the numbering tables, so the
  // test is skipped without them.
  if (!CanMatchPhoneNumbers()) GTEST_SKIP() << "built without the telephone numbering tables";
  const ProgramResult result =
      Import({"--contacts", (folder_ / "people.vcf").string(), "--region", "de"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // With region de each message gets a name: "+49 (0)30 123456" names 030123456, "(040) 555-121"
  // names +4940555121, and the 4.0 card's extension does not stop its number from matching
  // 0301234567.
  EXPECT_EQ(Names(result.out),
            (std::vector<std::string>{"Anna Meier: anna@example.org Hallo ?",
                                      "Party \xF0\x9F\x98\x80: five", "Josef \xC5\xA0vejk: four",
                                      "\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87: one",
                                      "Josef \xC5\xA0vejk: three", "Anna Meier: two"}));
  EXPECT_EQ(result.err, "mervatil-cli: " + (folder_ / "people.vcf").string() +
                            ":28: +49 171 1234567 of \"Otto\" is the number of \"\xC5\x81ukasz "
                            "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87\" (line 4) as well; \"\xC5\x81ukasz "
                            "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87\" is shown\n");
}

// Without --region the locale's territory serves; without one either, only exact texts and
// numbers written with their country meet.
TEST_F(ContactNamesTest, TheRegionComesFromTheLocale) {
  if (!CanMatchPhoneNumbers()) GTEST_SKIP() << "built without the telephone numbering tables";
  const std::string cards = (folder_ / "people.vcf").string();
  // The program inherits the locale variables; they are put back at the end.
  std::vector<std::pair<std::string, std::optional<std::string>>> before;
  // Saves the three variables, unset ones as nullopt, so they can be restored at the end.
  for (const char* variable : {"LC_ALL", "LC_TELEPHONE", "LANG"}) {
    const char* value = std::getenv(variable);
    before.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
  }
  const auto names = [&](const char* lcAll, const char* lcTelephone, const char* lang) {
    // nullptr unsets a variable, so each call fixes all three before the child process inherits
    // them.
    for (const auto& [variable, value] :
         {std::pair{"LC_ALL", lcAll}, {"LC_TELEPHONE", lcTelephone}, {"LANG", lang}})
      testing::SetEnvironment(variable, value ? std::optional<std::string>(value) : std::nullopt);
    const ProgramResult result = Import({"--contacts", cards});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return Names(result.out);
  };
  // LC_TELEPHONE gives a German territory, so "two" gets its name even though LANG is American
  // English.
  const std::vector<std::string> german = names(nullptr, "de_DE.UTF-8", "en_US.UTF-8");
  EXPECT_EQ(german[5], "Anna Meier: two");
  // LC_ALL wins over a conflicting LC_TELEPHONE.
  EXPECT_EQ(names("de_DE.UTF-8@euro", "en_US", nullptr)[5], "Anna Meier: two") << "LC_ALL first";
  // LC_TELEPHONE wins over LANG, so no German region applies and the number stays.
  EXPECT_EQ(names(nullptr, "en_US.UTF-8", "de_DE.UTF-8")[5], "030123456: two")
      << "LC_TELEPHONE before LANG";
  // LANG alone is enough when nothing else is set.
  EXPECT_EQ(names(nullptr, nullptr, "de_DE")[5], "Anna Meier: two");
  // C.UTF-8 names no territory, so only identical texts or numbers written with their country code
  // on both sides match.
  const std::vector<std::string> none = names(nullptr, nullptr, "C.UTF-8");
  EXPECT_EQ(none[2], "+4940555121: four");
  // The fifth card's number has +49 like the message, while the first card's "0171 1234567" needs
  // a region, so the later card's name is shown here.
  EXPECT_EQ(none[3], "Otto: one") << "+49 on both sides";
  EXPECT_EQ(none[4], "Josef \xC5\xA0vejk: three") << "the exact text";
  EXPECT_EQ(none[5], "030123456: two");
  // Restores the variables so later tests start the program with the environment they began with.
  for (const auto& [variable, value] : before) testing::SetEnvironment(variable.c_str(), value);
}

// A plain contact file matches exact texts only, unless --region is given.
TEST_F(ContactNamesTest, APlainContactFileMatchesExactlyUnlessARegionIsGiven) {
  // One "number=name" per line; neither number is written as the messages store it except "0170
  // 555".
  std::ofstream(folder_ / "contacts.txt", std::ios::binary)
      << "0171 1234567=\xC5\x81ukasz\n0170 555=Josef\n";
  const std::string file = (folder_ / "contacts.txt").string();
  ProgramResult result = Import({"--contacts", file});
  // "0171 1234567" is not the same text as "+491711234567", so without a region the number is
  // shown.
  EXPECT_EQ(Names(result.out)[3], "+491711234567: one");
  // "0170 555" equals the message's number exactly, so it matches even without a region.
  EXPECT_EQ(Names(result.out)[4], "Josef: three");
  // Placed after the exact-text checks, so those run in every build.
  if (!CanMatchPhoneNumbers()) GTEST_SKIP() << "built without the telephone numbering tables";
  result = Import({"--contacts", file, "--region", "DE"});
  EXPECT_EQ(Names(result.out)[3], "\xC5\x81ukasz: one");
}

// Names keep every character in the UTF-8 outputs; --party and --grep compare in Unicode.
TEST_F(ContactNamesTest, NamesInEveryScriptReachEveryUtf8Output) {
  // The first name holds characters beyond Latin-1, including an emoji; the second is a plain
  // "?ukasz" for a different number, which looks like the first once written in a code page.
  std::ofstream(folder_ / "contacts.txt", std::ios::binary)
      << "+491711234567=\xC5\x81ukasz \xF0\x9F\x98\x80\n030123456=?ukasz\n";
  const std::string file = (folder_ / "contacts.txt").string();
  const std::string name = "\xC5\x81ukasz \xF0\x9F\x98\x80";
  // --party compares in Unicode and ignores letter case, so only the first contact's message
  // passes; the "?ukasz" contact does not.
  ProgramResult result = Import({"--contacts", file, "--party", "\xC5\x82UKASZ"});
  EXPECT_EQ(Names(result.out), (std::vector<std::string>{name + ": one"}));
  result = Import({"--contacts", file, "--grep", "\xC5\x81"});
  // --grep looks at message texts, not names, so a letter found only in a name selects nothing.
  EXPECT_EQ(Names(result.out), std::vector<std::string>());
  // The text format keeps every character of the name, emoji included.
  result = Run({"import", mail_.string(), "--contacts", file, "--party", "\xF0\x9F\x98\x80"});
  EXPECT_EQ(result.out, "Message from: " + name + "\r\n07.01.2002 / " +
                            testing::TimeText("10:00:00") + "\r\none\r\n\r\n");
  result = Run({"import", mail_.string(), "--contacts", file, "--party", "\xF0\x9F\x98\x80",
                "--format", "csv"});
  // The name fills the "From" column; "To" is empty for a received message.
  EXPECT_NE(result.out.find("\"\";\"" + name + "\""), std::string::npos) << result.out;
  result = Run({"import", mail_.string(), "--contacts", file, "--format", "html"});
  EXPECT_NE(result.out.find("<span class=\"caption\">" + name + "</span>"), std::string::npos);
  result = Run({"import", mail_.string(), "--contacts", file, "--format", "json"});
  EXPECT_NE(result.out.find("\"name\":\"" + name + "\""), std::string::npos) << result.out;
  result = Run({"import", mail_.string(), "--contacts", file, "--format", "android-xml"});
  EXPECT_NE(result.out.find("contact_name=\"" + name + "\""), std::string::npos) << result.out;
  // The code page's outputs write "?" as before.
  result = Run({"import", mail_.string(), "--contacts", file, "--party", "\xF0\x9F\x98\x80",
                "--encoding", "windows-1252"});
  // In windows-1252 the characters the code page lacks become "?": "Message from: " is 14 bytes,
  // "?ukasz ?" 8 and "\r\n" 2, giving the 24 bytes compared.
  EXPECT_EQ(result.out.substr(0, 24), "Message from: ?ukasz ?\r\n");
}

TEST_F(ImportCommandTest, HtmlAndRtfDocuments) {
  WriteMessages();
  ProgramResult result = Run(
      {"import", mail_.string(), "--format", "html", "--output", (folder_ / "m.html").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string html = Read("m.html");
  // A full HTML document, with quotes in the text written as &quot;.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("Gr\xC3\xBC\xC3\x9F"
                      "e &quot;dich&quot;"),
            std::string::npos);
  // The heading counts 2 messages, so the Index and .jpg files are not counted, and names the
  // folder.
  EXPECT_NE(html.find("2 messages from <span class=\"folder\">" + mail_.string() + "</span>"),
            std::string::npos);
  result = Run({"import", mail_.string(), "--format", "rtf"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // An RTF document declaring code page 1252; the text's non-ASCII letters follow as \' hex
  // escapes of their code page bytes.
  EXPECT_EQ(result.out.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
  EXPECT_NE(result.out.find("Gr\\'fc\\'df"
                            "e \"dich\""),
            std::string::npos);
}

TEST_F(ImportCommandTest, XlsxGoesToAFileAndAndroidXmlAnywhere) {
  WriteMessages();
  std::ofstream(folder_ / "contacts.txt", std::ios::binary) << "0171=Ute\n";
  ProgramResult result = Run(
      {"import", mail_.string(), "--format", "xlsx", "--output", (folder_ / "m.xlsx").string()});
  // Which branch runs depends on whether this build includes the xlsx writer.
  if (kXlsxInThisBuild) {
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // An xlsx file is a zip archive, which starts with the "PK\x03\x04" signature; nothing goes to
    // standard output.
    EXPECT_EQ(Read("m.xlsx").rfind("PK\x03\x04", 0), 0u);
    EXPECT_EQ(result.out, "");
  } else {
    // Without the writer, xlsx is a usage error and no file is created.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("--format xlsx: not in this build"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "m.xlsx"));
  }
  // The program runs with TZ=UTC.
  result = Run({"import", mail_.string(), "--format", "android-xml", "--sort", "0", "--contacts",
                (folder_ / "contacts.txt").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // In time order the sent message is first, with type "2". Its date is its time read as UTC in
  // milliseconds since the epoch: 11693 days and 9 hours are 1010307600 seconds, times 1000. The
  // address stays the number as stored.
  EXPECT_EQ(result.out.rfind("<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n"
                             "<smses count=\"2\">\n"
                             "  <sms protocol=\"0\" address=\"0171\" date=\"1010307600000\" "
                             "type=\"2\"",
                             0),
            0u)
      << result.out;
  // The contact's name goes into its own attribute.
  EXPECT_NE(result.out.find("contact_name=\"Ute\""), std::string::npos);
  EXPECT_NE(result.out.find("body=\"Gr\xC3\xBC\xC3\x9F"
                            "e &quot;dich&quot;\""),
            std::string::npos);
}

TEST_F(ImportCommandTest, TheCsvTextGuardMarksNumbersAndFormulas) {
  WriteMessages();
  const ProgramResult result =
      Run({"import", mail_.string(), "--format", "csv", "--csv-text-guard", "--sort", "0"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The guard prefixes "+49123" with an apostrophe, while "0171" stays as it is; without
  // --encoding the CSV is UTF-8.
  EXPECT_EQ(result.out,
            "\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n"
            "\"0171\";\"\";\"06.01.2002\";\"" +
                testing::TimeText("09:00:00") +
                "\";\"Ja\"\r\n"
                "\"\";\"'+49123\";\"07.01.2002\";\"" +
                testing::TimeText("10:15:06") +
                "\";\"Gr\xC3\xBC\xC3\x9F"
                "e \"\"dich\"\"\"\r\n");
}

// Nothing was found, so nothing is written: an output file that exists keeps what it holds.
TEST_F(ImportCommandTest, AFolderThatCannotBeReadWritesNoOutput) {
  // An existing file with content, to show that a failed import leaves it untouched.
  const std::string kept = (folder_ / "kept.html").string();
  std::ofstream(kept) << "earlier export";
  const std::string fresh = (folder_ / "fresh.csv").string();
  // Three outputs: standard output, a new file and the existing file. mail_ is never created, so
  // each run fails before anything is written.
  const std::vector<std::vector<std::string>> outputs = {{"--format", "csv"},
                                                         {"--format", "csv", "--output", fresh},
                                                         {"--format", "html", "--output", kept}};
  for (const std::vector<std::string>& output : outputs) {
    std::vector<std::string> arguments = {"import", mail_.string()};
    arguments.insert(arguments.end(), output.begin(), output.end());
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    // The reason is the system's wording for ENOENT, taken from the same error category the
    // program reports through.
    EXPECT_EQ(result.err, "mervatil-cli: " + mail_.string() + ": the folder could not be read: " +
                              std::generic_category().message(ENOENT) + "\n");
  }
  // The new output file was never created.
  EXPECT_FALSE(std::filesystem::exists(fresh));
  EXPECT_EQ(Read("kept.html"), "earlier export");
}

TEST_F(ImportCommandTest, JsonLinesInUtf8AndTheLog) {
  WriteMessages();
  const ProgramResult result =
      Run({"import", mail_.string(), "--format", "json", "--log", (folder_ / "x.log").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string file = (mail_ / "00100000" / "00100001").string();
  const std::string jsonFile = JsonString(file);
  // The default order is by name, and "+" sorts before "0", so "+49123" gives the first line. Each
  // line holds direction, name, date, time, an ISO datetime, the text with JSON escapes and the
  // file's full path.
  EXPECT_EQ(result.out.substr(0, result.out.find('\n') + 1),
            "{\"direction\":\"received\",\"name\":\"+49123\",\"date\":\"07.01.2002\",\"time\":"
            "\"" +
                TimeText("10:15:06") +
                "\",\"datetime\":\"2002-01-07T10:15:06\",\"text\":\"Gr\xC3\xBC\xC3\x9F"
                "e "
                "\\\"dich\\\"\",\"file\":\"" +
                jsonFile + "\"}\n");
  const std::string log = Read("x.log");
  // The log pads "done:" to the width of "working on:" and ends lines with "\r\n".
  EXPECT_NE(log.find("working on: " + file + "\r\n      done: " + file + "\r\n"),
            std::string::npos);
  // The Index file is logged as visited though it holds no message.
  EXPECT_NE(log.find("working on: " + (mail_ / "00100000" / "Index").string() + "\r\n"),
            std::string::npos);
}

TEST_F(ImportCommandTest, WrongFolderIsRefusedNamingThePathChecked) {
  const std::filesystem::path wrong = folder_ / "mail";
  // Mail exists, but every path below names "mail" or a folder above Mail, so the name rule must
  // refuse it, not a missing folder.
  std::filesystem::create_directories(mail_);
  struct Case {
    std::filesystem::path current;
    std::string folder;
    std::filesystem::path checked;
  };
  // The checked path in each message is the resolved absolute one: "mail" from the temporary
  // folder, and "Mail/.." or ".." from inside Mail, become the temporary folder itself.
  const Case cases[] = {{folder_.path(), wrong.string(), wrong},
                        {folder_.path(), "mail", wrong},
                        {folder_.path(), "Mail/..", folder_.path()},
                        {mail_, "..", folder_.path()}};
  for (const Case& c : cases) {
    const ProgramResult result = RunIn(c.current, {"import", c.folder});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "mervatil-cli: " + c.checked.string() +
                              ": this seems to be the wrong folder: the path must contain a "
                              "folder named Mail\n");
  }
}

// A relative folder counts by the whole path it names, as the shell completes it or from inside.
TEST_F(ImportCommandTest, RelativeFoldersAreTakenFromTheCurrentFolder) {
  WriteMessages();
  struct Case {
    std::filesystem::path current;
    std::string folder;
  };
  // All five arguments resolve to Mail: with a trailing slash, with "." parts, as "." from inside
  // it, and as ".." from a subfolder.
  const Case cases[] = {{folder_.path(), "Mail"},
                        {folder_.path(), "Mail/"},
                        {folder_.path(), "./Mail/."},
                        {mail_, "."},
                        {mail_ / "00100000", ".."}};
  for (const Case& c : cases) {
    const ProgramResult result =
        RunIn(c.current, {"import", c.folder, "--sort", "0", "--format", "json"});
    EXPECT_EQ(result.exitCode, 0) << c.folder << ": " << result.err;
    // Files are reported by their full path under Mail whatever form the argument took.
    EXPECT_NE(result.out.find("\"file\":\"" +
                              JsonString((mail_ / "00100000" / "00100002").string()) + "\""),
              std::string::npos)
        << c.folder << ": " << result.out;
  }
}

// Files that cannot be read in the middle of the walk: a time stamp no date can hold and a file
// far larger than any message (sparse: it takes no disk space, and the walk never reads it, so
// it costs no memory either). Each is named, everything else is written, and the status is 1;
// --stop-on-error ends the walk at the first.
TEST_F(ImportCommandTest, TheWalkGoesOnPastFilesItCannotReadUnlessToldToStop) {
  // Needs /bin/sh and ulimit, so it runs only on POSIX systems.
  MERVATIL_SKIP_UNLESS_POSIX("/bin/sh and ulimit");
#ifdef MERVATIL_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
  // F/2 carries a time the program reports as an error; F/1 and F/4 are ordinary messages around
  // it.
  samples::WriteMailTree(mail_, {{"F/1", samples::BuildSmsBytes({Direction::Sent, "0171", "Ja"}),
                                  LocalDateTime{2002, 1, 6, 9, 0, 0}},
                                 {"F/2", samples::BuildSmsBytes({Direction::Sent, "0172", "Nein"}),
                                  LocalDateTime{1975, 1, 6, 9, 0, 0}},
                                 {"F/4", samples::BuildSmsBytes({Direction::Sent, "0174", "Gut"}),
                                  LocalDateTime{2002, 1, 6, 9, 0, 0}}});
  const std::filesystem::path huge = mail_ / "F" / "3";
  // Creates an empty file for resize_file to extend.
  std::ofstream(huge).close();
  // 2 << 30 is 2147483648 bytes, far beyond the address space of about 400000 KiB allowed below,
  // so the program must refuse it by size.
  std::filesystem::resize_file(huge, std::uintmax_t{2} << 30);
  const auto run = [&](std::vector<std::string> options) {
    // ulimit -v counts KiB; "sh" becomes $0, so "$@" is the program and its arguments, and exec
    // makes the shell's exit status the program's.
    std::vector<std::string> arguments = {
        "-c", "ulimit -v 400000 && exec \"$@\"", "sh", MERVATIL_CLI_PATH, "import", mail_.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return testing::RunProgram("/bin/sh", arguments, folder_.path());
  };
  ProgramResult result = run({});
  // The readable messages are still written, but the status reports the failures.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out,
            "Message to: 0171\r\n06.01.2002 / 09:00:00\r\nJa\r\n\r\n"
            "Message to: 0174\r\n06.01.2002 / 09:00:00\r\nGut\r\n\r\n");
  const std::size_t second = result.err.find((mail_ / "F" / "2").string());
  EXPECT_NE(second, std::string::npos) << result.err;
  EXPECT_NE(
      result.err.find("mervatil-cli: file too large to be a message: " + huge.string() + "\n"),
      std::string::npos)
      << result.err;
  // Both failures are named in walk order, F/2 before F/3.
  EXPECT_LT(second, result.err.find(huge.string()));

  result = run({"--stop-on-error"});
  EXPECT_EQ(result.exitCode, 1);
  // The walk ends at F/2, so only the message before it is written and the large file is never
  // reached.
  EXPECT_EQ(result.out, "Message to: 0171\r\n06.01.2002 / 09:00:00\r\nJa\r\n\r\n");
  EXPECT_NE(result.err.find((mail_ / "F" / "2").string()), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find(huge.string()), std::string::npos) << result.err;
}

// Three copies of the phone's folder taken over the years, overlapping: one list, each message
// once, the repeats counted on standard error, the folders walked in the order given.
TEST_F(ImportCommandTest, SeveralBackupsMakeOneListWithEachMessageOnce) {
  // Every message is received; the int parameter does not enter the message.
  const auto sms = [](const char* number, const char* text, int) {
    return samples::BuildSmsBytes({Direction::Received, number, text});
  };
  const std::filesystem::path a = folder_ / "2001" / "Mail";
  const std::filesystem::path b = folder_ / "2002" / "Mail";
  const std::filesystem::path c = folder_ / "2003" / "Mail";
  const LocalDateTime jan{2002, 1, 6, 9, 0, 0};
  const LocalDateTime feb{2002, 2, 6, 9, 0, 0};
  const LocalDateTime mar{2002, 3, 6, 9, 0, 0};
  // a holds the first message; b repeats it and adds a second; c repeats both under other names
  // and adds a third.
  samples::WriteMailTree(a, {{"F/1", sms("0171", "Jan", 0), jan}});
  samples::WriteMailTree(
      b, {{"F/1", sms("0171", "Jan", 0), jan}, {"F/2", sms("0172", "Feb", 0), feb}});
  samples::WriteMailTree(c, {{"G/9", sms("0172", "Feb", 0), feb},
                             {"G/8", sms("0173", "Mar", 0), mar},
                             {"G/7", sms("0171", "Jan", 0), jan}});
  const ProgramResult result = Run({"import", a.string(), b.string(), c.string(), "--sort", "0",
                                    "--format", "json", "--log", (folder_ / "x.log").string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  std::vector<std::string> files;
  for (std::size_t at = 0; (at = result.out.find("\"file\":\"", at)) != std::string::npos;) {
    at += 8;
    std::string file = result.out.substr(at, result.out.find('"', at) - at);
    // JSON writes the "\" between names on Windows as "\\".
    for (std::size_t i = 0; (i = file.find("\\\\", i)) != std::string::npos; ++i) file.erase(i, 1);
    files.push_back(file);
  }
  // The first copy of each message is kept, so each comes from the earliest folder holding it, in
  // time order.
  EXPECT_EQ(files, (std::vector<std::string>{(a / "F" / "1").string(), (b / "F" / "2").string(),
                                             (c / "G" / "8").string()}));
  // Three repeats: the first message in b, then the second and the first in c.
  EXPECT_EQ(result.err, "mervatil-cli: 3 messages left out that an earlier folder held already\n");
  const std::string log = Read("x.log");
  // Folders are walked in the order given on the command line.
  EXPECT_LT(log.find("working on: " + a.string()), log.find("working on: " + b.string()));
  EXPECT_LT(log.find("working on: " + b.string()), log.find("working on: " + c.string()));
  // G/7 is still visited and logged, though its message is dropped as a repeat.
  EXPECT_NE(log.find("working on: " + (c / "G" / "7").string()), std::string::npos);
}

struct UsageCase {
  std::vector<std::string> options;
  // A text the error message must contain, not the whole message.
  std::string named;  // what the message must mention
};

TEST_F(ImportCommandTest, UsageErrorsExplainAndExitWith2) {
  const bool kXlsx = kXlsxInThisBuild;
  const std::string same = (folder_ / "same").string();
  // Each case is refused on its own: --sort takes only the digits 0 to 3, "XLSX" is read as xlsx,
  // --output and a --log path that resolves to the same file clash, and an impossible day fails
  // the date check. Some expected texts depend on whether this build has xlsx or the numbering
  // tables.
  const UsageCase cases[] = {
      {{"--append"}, "--output"},
      {{"--sort", "4"}, "{0,1,2,3}"},
      {{"--sort", "0x1"}, "{0,1,2,3}"},
      {{"--sort", "1.0"}, "{0,1,2,3}"},
      {{"--format", "xml"}, "xml not in {txt,html,rtf,csv,xlsx,android-xml,json}"},
      {{"--format", "xlsx"},
       kXlsx ? "--format xlsx: a binary file, which needs --output FILE"
             : "--format xlsx: not in this build of mervatil-cli"},
      {{"--format", "XLSX", "--output", "-"}, kXlsx ? "needs --output FILE" : "not in this build"},
      {{"--format", "xlsx", "--append", "--output", same},
       kXlsx ? "--append" : "not in this build"},
      {{"--format", "android-xml", "--append", "--output", same}, "--append"},
      {{"--csv-text-guard"}, "--csv-text-guard: applies to --format csv only"},
      {{"--encoding", "latin1"}, "{utf-8,windows-1252}"},
      {{"--format", "json", "--encoding", "utf-8"}, "--encoding"},
      {{"--bom", "--encoding", "windows-1252"}, "--bom"},
      {{"--format", "rtf", "--append", "--output", same}, "--append"},
      {{"--direction", "both"}, "{sent,received}"},
      {{"--since", "2002-02-30"}, "YYYY-MM-DD"},
      {{"--until", "7.1.2002"}, "YYYY-MM-DD"},
      {{"--output", same, "--log", (folder_ / "." / "same").string()}, "--log"},
      {{"--region", "Germany"}, "--region"},
      {{"--region", CanMatchPhoneNumbers() ? "XX" : "1"}, "--region"},
  };
  for (const UsageCase& c : cases) {
    std::vector<std::string> arguments = {"import", mail_.string()};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProgramResult result = Run(arguments);
    // Every refusal exits with 2 and names the option or the accepted values.
    EXPECT_EQ(result.exitCode, 2) << c.options.front();
    EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    // No message may contain "->".
    EXPECT_EQ(result.err.find("->"), std::string::npos) << result.err;
  }
  // No case created the output file, so options are checked before anything is written.
  EXPECT_FALSE(std::filesystem::exists(same));
  // A command without a folder is refused as well.
  EXPECT_EQ(Run({"import"}).exitCode, 2);
}

// Every folder must pass the Mail folder rule before anything is walked.
TEST_F(ImportCommandTest, OneWrongFolderAmongSeveralRefusesTheImport) {
  WriteMessages();
  // The first folder is fine, but the second fails the Mail rule, so nothing is walked or written.
  const ProgramResult result = Run({"import", mail_.string(), (folder_ / "mail").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find((folder_ / "mail").string() + ": this seems to be the wrong folder"),
            std::string::npos);
}

TEST_F(ImportCommandTest, HelpNamesTheOptionsAndTheFormatsByName) {
  // Help goes to standard output with status 0 and lists each option and the sets of formats and
  // sort orders.
  const ProgramResult result = Run({"import", "--help"});
  EXPECT_EQ(result.exitCode, 0);
  for (const char* option : {"--encoding", "--bom", "--party", "--direction", "--since", "--until",
                             "--grep", "--csv-text-guard", "--stop-on-error",
                             "{txt,html,rtf,csv,xlsx,android-xml,json}", "{0,1,2,3}"})
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace mervatil
