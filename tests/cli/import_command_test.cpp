#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mail_builder.h"
#include "mail_tree.h"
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

  std::string Read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

  testing::TempFolder folder_;
  std::filesystem::path mail_;
};

TEST_F(ImportCommandTest, WritesTheListAsTheTextExportInTheChosenOrder) {
  WriteMessages();
  const ProgramResult result = Run({"import", mail_.string(), "--sort", "0"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out,
            "Message to: 0171\r\n06.01.2002 / 09:00:00\r\nJa\r\n\r\n"
            "Message from: +49123\r\n07.01.2002 / 10:15:06\r\nGr\xFC\xDF"
            "e \"dich\"\r\n\r\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(ImportCommandTest, CsvWithContactsAndAppend) {
  WriteMessages();
  std::ofstream(folder_ / "contacts.txt") << "+49123=J\xC3\xBCrgen\r\n0171=Ute\n";
  const std::vector<std::string> arguments = {"import",     mail_.string(),
                                              "--format",   "csv",
                                              "--contacts", (folder_ / "contacts.txt").string(),
                                              "--output",   (folder_ / "out.csv").string()};
  ASSERT_EQ(Run(arguments).exitCode, 0);
  std::vector<std::string> appending = arguments;
  appending.push_back("--append");
  ASSERT_EQ(Run(appending).exitCode, 0);
  // Default order 1: by name.
  const std::string once =
      "\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n"
      "\"\";\"J\xFCrgen\";\"07.01.2002\";\"10:15:06\";\"Gr\xFC\xDF"
      "e \"\"dich\"\"\"\r\n"
      "\"Ute\";\"\";\"06.01.2002\";\"09:00:00\";\"Ja\"\r\n";
  EXPECT_EQ(Read("out.csv"), once + once);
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

TEST_F(ImportCommandTest, WrongFolderIsRefused) {
  const ProgramResult result = Run({"import", (folder_ / "mail").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "mervatil-cli: " + (folder_ / "mail").string() +
                            ": this seems to be the wrong folder. Please go to setup again.\n");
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

TEST_F(ImportCommandTest, UsageErrorsExitWith2) {
  const std::string folder = mail_.string();
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"import", folder, "--append"},
        std::vector<std::string>{"import", folder, "--sort", "4"},
        std::vector<std::string>{"import", folder, "--format", "xml"},
        std::vector<std::string>{"import"}}) {
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments.back();
    EXPECT_NE(result.err, "");
  }
}

}  // namespace
}  // namespace mervatil
