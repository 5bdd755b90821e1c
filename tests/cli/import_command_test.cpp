#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "address_sanitizer.h"
#include "mail_builder.h"
#include "mail_tree.h"
#include "platform/codepage.h"
#include "program_run.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

using samples::Direction;
using testing::ProgramResult;

// The program runs with TZ=UTC; the files get their times in the same zone.
class ImportCommandTest : public ::testing::Test {
 protected:
  ImportCommandTest() : mail_(folder_ / "Mail") {
    setenv("TZ", "UTC", 1);
    tzset();
  }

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

  ProgramResult Run(std::vector<std::string> arguments) {
    return testing::RunProgram(MERVATIL_CLI_PATH, arguments, folder_.path());
  }

  // The program started in another current folder.
  ProgramResult RunIn(const std::filesystem::path& current, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-c", "cd \"$1\" && shift && exec \"$@\"", "sh",
                                         current.string(), MERVATIL_CLI_PATH});
    return testing::RunProgram("/bin/sh", arguments, folder_.path());
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

  testing::TempFolder folder_;
  std::filesystem::path mail_;
};

const std::string kTextSortedByTime =
    "Message to: 0171\r\n06.01.2002 / 09:00:00\r\nJa\r\n\r\n"
    "Message from: +49123\r\n07.01.2002 / 10:15:06\r\nGr\xFC\xDF"
    "e \"dich\"\r\n\r\n";

TEST_F(ImportCommandTest, WritesTheTextExportInUtf8OrAsTheWindowsBytes) {
  WriteMessages();
  ProgramResult result = Run({"import", mail_.string(), "--sort", "0"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, Cp1252ToUtf8(kTextSortedByTime));
  EXPECT_EQ(result.err, "");
  result = Run({"import", mail_.string(), "--sort", "0", "--encoding", "windows-1252"});
  EXPECT_EQ(result.out, kTextSortedByTime);
  // "-" is standard output, not a file of that name.
  result = Run({"import", mail_.string(), "--sort", "0", "--output", "-"});
  EXPECT_EQ(result.out, Cp1252ToUtf8(kTextSortedByTime));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "-"));
}

TEST_F(ImportCommandTest, CsvWithContactsAndAppend) {
  WriteMessages();
  std::ofstream(folder_ / "contacts.txt") << "\xEF\xBB\xBF+49123=J\xC3\xBCrgen\r\n0171=Ute\n";
  const std::vector<std::string> arguments = {"import",     mail_.string(),
                                              "--format",   "csv",
                                              "--encoding", "windows-1252",
                                              "--contacts", (folder_ / "contacts.txt").string(),
                                              "--output",   (folder_ / "out.csv").string()};
  ASSERT_EQ(Run(arguments).exitCode, 0);
  std::vector<std::string> appending = arguments;
  appending.push_back("--append");
  ASSERT_EQ(Run(appending).exitCode, 0);
  // Default order 1: by name. The byte order mark does not hide the first contact.
  const std::string once =
      "\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n"
      "\"\";\"J\xFCrgen\";\"07.01.2002\";\"10:15:06\";\"Gr\xFC\xDF"
      "e \"\"dich\"\"\"\r\n"
      "\"Ute\";\"\";\"06.01.2002\";\"09:00:00\";\"Ja\"\r\n";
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
  EXPECT_EQ(csv.rfind("\xEF\xBB\xBF\"To\";", 0), 0u) << csv;
  EXPECT_EQ(csv.find("\xEF\xBB\xBF", 3), std::string::npos);
  EXPECT_NE(csv.find("Gr\xC3\xBC\xC3\x9F"), std::string::npos);
}

TEST_F(ImportCommandTest, FiltersCombine) {
  WriteMessages();
  samples::WriteMailTree(
      mail_, {{"00100000/00100004", samples::BuildSmsBytes({Direction::Received, "0171", "Kino?"}),
               LocalDateTime{2002, 1, 8, 23, 59, 58}}});
  std::ofstream(folder_ / "contacts.txt") << "0171=Ute\n";
  const auto shown = [&](std::vector<std::string> filter) {
    std::vector<std::string> arguments = {"import",     mail_.string(),
                                          "--format",   "json",
                                          "--sort",     "0",
                                          "--contacts", (folder_ / "contacts.txt").string()};
    arguments.insert(arguments.end(), filter.begin(), filter.end());
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> texts;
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
  EXPECT_EQ(shown({"--party", "UTE"}), (Texts{"Ja", "Kino?"}));
  EXPECT_EQ(shown({"--party", "017"}), (Texts{"Ja", "Kino?"}));
  EXPECT_EQ(shown({"--direction", "received", "--party", "ute"}), (Texts{"Kino?"}));
  EXPECT_EQ(shown({"--grep", "GR\xC3\x9C\xC3\x9F"}), (Texts{"Gr\xC3\xBC\xC3\x9F"
                                                            "e \\"}));
  EXPECT_EQ(shown({"--since", "2002-01-07", "--until", "2002-01-08"}), (Texts{"Gr\xC3\xBC\xC3\x9F"
                                                                              "e \\",
                                                                              "Kino?"}));
  EXPECT_EQ(shown({"--until", "2002-01-06"}), (Texts{"Ja"}));
}

TEST_F(ImportCommandTest, VCardContactsNameTheMessagesAndABrokenCardIsReported) {
  WriteMessages();
  std::ofstream(folder_ / "people.vcf")
      << "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;"
         "J=C3=BCrgen\r\nTEL;CELL:+49 123\r\nTEL;HOME:0171\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nFN:Broken\r\nTEL 5\r\nEND:VCARD\r\n";
  const ProgramResult result =
      Run({"import", mail_.string(), "--contacts", (folder_ / "people.vcf").string()});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.out.find("Message from: J\xC3\xBCrgen M\xC3\xBCller\r\n"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("Message to: J\xC3\xBCrgen M\xC3\xBCller\r\n"), std::string::npos);
  EXPECT_EQ(result.err, "mervatil-cli: " + (folder_ / "people.vcf").string() +
                            ":9: card skipped: a property without \":\"\n");
}

TEST_F(ImportCommandTest, HtmlAndRtfDocuments) {
  WriteMessages();
  ProgramResult result = Run(
      {"import", mail_.string(), "--format", "html", "--output", (folder_ / "m.html").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string html = Read("m.html");
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("Gr\xC3\xBC\xC3\x9F"
                      "e &quot;dich&quot;"),
            std::string::npos);
  EXPECT_NE(html.find("2 messages from <span class=\"folder\">" + mail_.string() + "</span>"),
            std::string::npos);
  result = Run({"import", mail_.string(), "--format", "rtf"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
  EXPECT_NE(result.out.find("Gr\\'fc\\'df"
                            "e \"dich\""),
            std::string::npos);
}

// Nothing was found, so nothing is written: an output file that exists keeps what it holds.
TEST_F(ImportCommandTest, AFolderThatCannotBeReadWritesNoOutput) {
  const std::string kept = (folder_ / "kept.html").string();
  std::ofstream(kept) << "earlier export";
  const std::string fresh = (folder_ / "fresh.csv").string();
  const std::vector<std::vector<std::string>> outputs = {{"--format", "csv"},
                                                         {"--format", "csv", "--output", fresh},
                                                         {"--format", "html", "--output", kept}};
  for (const std::vector<std::string>& output : outputs) {
    std::vector<std::string> arguments = {"import", mail_.string()};
    arguments.insert(arguments.end(), output.begin(), output.end());
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "mervatil-cli: " + mail_.string() + ": the folder could not be read: " +
                              std::generic_category().message(ENOENT) + "\n");
  }
  EXPECT_FALSE(std::filesystem::exists(fresh));
  EXPECT_EQ(Read("kept.html"), "earlier export");
}

TEST_F(ImportCommandTest, JsonLinesInUtf8AndTheLog) {
  WriteMessages();
  const ProgramResult result =
      Run({"import", mail_.string(), "--format", "json", "--log", (folder_ / "x.log").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string file = (mail_ / "00100000" / "00100001").string();
  EXPECT_EQ(result.out.substr(0, result.out.find('\n') + 1),
            "{\"direction\":\"received\",\"name\":\"+49123\",\"date\":\"07.01.2002\",\"time\":"
            "\"10:15:06\",\"datetime\":\"2002-01-07T10:15:06\",\"text\":\"Gr\xC3\xBC\xC3\x9F"
            "e "
            "\\\"dich\\\"\",\"file\":\"" +
                file + "\"}\n");
  const std::string log = Read("x.log");
  EXPECT_NE(log.find("working on: " + file + "\r\n      done: " + file + "\r\n"),
            std::string::npos);
  EXPECT_NE(log.find("working on: " + (mail_ / "00100000" / "Index").string() + "\r\n"),
            std::string::npos);
}

TEST_F(ImportCommandTest, WrongFolderIsRefusedNamingThePathChecked) {
  const std::filesystem::path wrong = folder_ / "mail";
  std::filesystem::create_directories(mail_);
  struct Case {
    std::filesystem::path current;
    std::string folder;
    std::filesystem::path checked;
  };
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
  const Case cases[] = {{folder_.path(), "Mail"},
                        {folder_.path(), "Mail/"},
                        {folder_.path(), "./Mail/."},
                        {mail_, "."},
                        {mail_ / "00100000", ".."}};
  for (const Case& c : cases) {
    const ProgramResult result =
        RunIn(c.current, {"import", c.folder, "--sort", "0", "--format", "json"});
    EXPECT_EQ(result.exitCode, 0) << c.folder << ": " << result.err;
    EXPECT_NE(result.out.find("\"file\":\"" + (mail_ / "00100000" / "00100002").string() + "\""),
              std::string::npos)
        << c.folder << ": " << result.out;
  }
}

TEST_F(ImportCommandTest, AFailingFileEndsTheWalkButWhatWasFoundIsWritten) {
  samples::WriteMailTree(mail_,
                         {{"F/1", samples::BuildSmsBytes({Direction::Sent, "0171", "Ja"}),
                           LocalDateTime{2002, 1, 6, 9, 0, 0}},
                          {"F/2", samples::BuildSmsBytes({Direction::Sent, "0172", "Nein"}),
                           LocalDateTime{1975, 1, 6, 9, 0, 0}},
                          {"F/3", samples::BuildSmsBytes({Direction::Sent, "0173", "Vielleicht"}),
                           LocalDateTime{2002, 1, 6, 9, 0, 0}}});
  const ProgramResult result = Run({"import", mail_.string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "Message to: 0171\r\n06.01.2002 / 09:00:00\r\nJa\r\n\r\n");
  EXPECT_NE(result.err.find((mail_ / "F" / "2").string()), std::string::npos) << result.err;
}

// A file bigger than the memory the program may use ends the walk like an unreadable one: the
// messages found before it are still written and the error names the file.
TEST_F(ImportCommandTest, AFileTooLargeForMemoryEndsTheWalkButWhatWasFoundIsWritten) {
#ifdef MERVATIL_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
  samples::WriteMailTree(mail_,
                         {{"F/1", samples::BuildSmsBytes({Direction::Sent, "0171", "Ja"}),
                           LocalDateTime{2002, 1, 6, 9, 0, 0}},
                          {"F/3", samples::BuildSmsBytes({Direction::Sent, "0173", "Vielleicht"}),
                           LocalDateTime{2002, 1, 6, 9, 0, 0}}});
  const std::filesystem::path huge = mail_ / "F" / "2";
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, std::uintmax_t{2} << 30);  // sparse: takes no disk space
  const ProgramResult result = testing::RunProgram(
      "/bin/sh",
      {"-c", "ulimit -v 400000 && exec \"$@\"", "sh", MERVATIL_CLI_PATH, "import", mail_.string()},
      folder_.path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "Message to: 0171\r\n06.01.2002 / 09:00:00\r\nJa\r\n\r\n");
  EXPECT_NE(result.err.find(huge.string()), std::string::npos) << result.err;
}

struct UsageCase {
  std::vector<std::string> options;
  std::string named;  // what the message must mention
};

TEST_F(ImportCommandTest, UsageErrorsExplainAndExitWith2) {
  const std::string same = (folder_ / "same").string();
  const UsageCase cases[] = {
      {{"--append"}, "--output"},
      {{"--sort", "4"}, "{0,1,2,3}"},
      {{"--sort", "0x1"}, "{0,1,2,3}"},
      {{"--sort", "1.0"}, "{0,1,2,3}"},
      {{"--format", "xml"}, "xml not in {txt,csv,json,html,rtf}"},
      {{"--encoding", "latin1"}, "{utf-8,windows-1252}"},
      {{"--format", "json", "--encoding", "utf-8"}, "--encoding"},
      {{"--bom", "--encoding", "windows-1252"}, "--bom"},
      {{"--format", "rtf", "--append", "--output", same}, "--append"},
      {{"--direction", "both"}, "{sent,received}"},
      {{"--since", "2002-02-30"}, "YYYY-MM-DD"},
      {{"--until", "7.1.2002"}, "YYYY-MM-DD"},
      {{"--output", same, "--log", (folder_ / "." / "same").string()}, "--log"},
  };
  for (const UsageCase& c : cases) {
    std::vector<std::string> arguments = {"import", mail_.string()};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 2) << c.options.front();
    EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("->"), std::string::npos) << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(same));
  EXPECT_EQ(Run({"import"}).exitCode, 2);
}

TEST_F(ImportCommandTest, HelpNamesTheOptionsAndTheFormatsByName) {
  const ProgramResult result = Run({"import", "--help"});
  EXPECT_EQ(result.exitCode, 0);
  for (const char* option : {"--encoding", "--bom", "--party", "--direction", "--since", "--until",
                             "--grep", "{txt,csv,json,html,rtf}", "{0,1,2,3}"})
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace mervatil
