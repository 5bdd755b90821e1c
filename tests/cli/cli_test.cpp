/*
 * Runs the built command-line program as a child process in a temporary folder and checks its exit
 * code, standard output and standard error. The fixture writes input files with a fixed
 * modification time and returns their path texts. Decode must echo the decoded bytes, show must
 * print one JSON line per file, and usage errors must exit with 2 and name the bad argument.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/system_path.h"
#include "posix_only.h"
#include "program_run.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::ProgramResult;

// A received SMS from "+AB" saying "Hi \xE4" (Windows-1252).
const std::string kReceivedSms(
    "\x00\x00\x4B\x8E\x8D\x00\x04\x70\x0F\x00\x05\x91\x3C\x2B\x41\x42\x00\x07\x10\x00"
    "\x00\x00\x00\x25\x3A\x00\x10\x28\x48\x69\x20\xE4\x0E\x20\x29\x34\x18\x00\x10\x03",
    40);
// The exact bytes decode is expected to write for kReceivedSms.
const std::string kReceivedSmsDecoded("*S*M*S*i*n*5*T*e*l*+AB07[[(Hi \xE4]]3");

// An odd second, so that the shown time proves the rounding down to even seconds.
constexpr sys_seconds kFileTime = sys_days{2003y / April / 5} + 6h + 7min + 9s;
// One second before kFileTime: the rounded-down time show is expected to print, with no zone.
constexpr const char* kFileTimeShown = "2003-04-05T06:07:08";

class CliTest : public ::testing::Test {
 protected:
  // name is a path text.
  std::string WriteFile(const std::string& name, const std::string& bytes,
                        sys_seconds lastWrite = kFileTime) {
    const fs::path path = folder_.path() / PathFromText(name);
    // Binary mode writes the bytes as given, including the NULs that the explicit length of
    // kReceivedSms keeps.
    std::ofstream(path, std::ios::binary) << bytes;
    // The temporary stream closes at the end of the statement above, so the write cannot change
    // the time set here.
    fs::last_write_time(path, file_clock::from_sys(lastWrite));
    return PathText(path);
  }

  std::string PathOf(const std::string& name) const {
    return PathText(folder_.path() / PathFromText(name));
  }

  ProgramResult Run(const std::vector<std::string>& arguments) {
    return testing::RunProgram(MERVATIL_CLI_PATH, arguments, folder_.path());
  }

 private:
  testing::TempFolder folder_;
};

// What show prints after the file's path for kReceivedSms and for a file that is no SMS.
const std::string kReceivedSmsFields = std::string(",\"kind\":1,\"datetime\":\"") + kFileTimeShown +
                                       "\",\"phone\":\"+AB\",\"text\":\"Hi \xC3\xA4\"}\n";
// A file show cannot read as an SMS gets kind 0, a null datetime and empty phone and text.
const std::string kNotSmsFields = ",\"kind\":0,\"datetime\":null,\"phone\":\"\",\"text\":\"\"}\n";

std::string ShownLine(const std::string& jsonPath, const std::string& fields) {
  return "{\"file\":\"" + jsonPath + "\"" + fields;
}

std::string NoSuchFileMessage(const std::string& path) {
  // Expected form: program name, path and the generic category's text for ENOENT, separated by ":
  // ".
  return "mervatil-cli: " + path + ": " + std::generic_category().message(ENOENT) + "\n";
}

TEST_F(CliTest, DecodeWritesTheDecodedBytesUnchanged) {
  const ProgramResult result = Run({"decode", WriteFile("sms", kReceivedSms)});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kReceivedSmsDecoded);
  EXPECT_EQ(result.err, "");
}

struct ShowCase {
  const char* name;
  std::string fileName;
  std::string bytes;
  std::string fields;
  bool posixNamesOnly = false;  // a name Windows does not allow
};

const ShowCase kShowCases[] = {
    {"ReceivedSms", "sms", kReceivedSms, kReceivedSmsFields},
    {"NotAnSms", "note", "hello", kNotSmsFields},
    {"NameBeyondTheCodePage",
     "\xC5\x81\xC3\xB3"
     "d\xC5\xBA \xE6\x97\xA5\xE6\x9C\xAC",
     "hello", kNotSmsFields},
    {"NameWithQuoteAndBackslash", "a\"b\\c", "hello", kNotSmsFields, true},
    {"NameNotUtf8", "bad\xFFname", "hello", kNotSmsFields, true},
};

// How the file's path appears in the JSON line.
std::string JsonPathOf(const std::string& path) {
  std::string json;
  for (const char c : path) {
    // Quotes and backslashes get a backslash before them, so the name a"b\c appears as a\"b\\c.
    if (c == '"' || c == '\\') json += '\\';
    // Only 0xFF is replaced: among these names it is the one byte that cannot be UTF-8, and it is
    // expected as U+FFFD in its three UTF-8 bytes.
    if (c == '\xFF') {
      json += "\xEF\xBF\xBD";  // U+FFFD
    } else {
      json += c;
    }
  }
  return json;
}

class ShowTest : public CliTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowTest, PrintsOneJsonLine) {
  const ShowCase& c = GetParam();
  // Such names cannot be created on Windows, so the case is skipped there rather than failing in
  // WriteFile.
  if (c.posixNamesOnly) MERVATIL_SKIP_UNLESS_POSIX("file names with any byte but / and NUL");
  const ProgramResult result = Run({"show", WriteFile(c.fileName, c.bytes)});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, ShownLine(JsonPathOf(PathOf(c.fileName)), c.fields));
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowTest, ::testing::ValuesIn(kShowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliTest, ShowGoesOnPastAMissingFileAndFailsAtTheEnd) {
  const std::string first = WriteFile("first", kReceivedSms);
  const std::string missing = PathOf("missing");
  const std::string last = WriteFile("last", kReceivedSms);

  const ProgramResult result = Run({"show", first, missing, last});
  // Exit code 1 although two files were shown: the failure is held until every file is done, and
  // the file after it is still printed.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, ShownLine(JsonPathOf(first), kReceivedSmsFields) +
                            ShownLine(JsonPathOf(last), kReceivedSmsFields));
  EXPECT_EQ(result.err, NoSuchFileMessage(missing));
}

TEST_F(CliTest, ShowReportsATimeStampBefore1980) {
  // A time stamp too early for show makes it fail with no output; the message is checked only for
  // the program-name prefix and the path, not its wording.
  const std::string path = WriteFile("old", kReceivedSms, sys_days{1975y / May / 1});
  const ProgramResult result = Run({"show", path});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(result.err.rfind("mervatil-cli: ", 0), 0u) << result.err;
  EXPECT_NE(result.err.find(path), std::string::npos) << result.err;
}

TEST_F(CliTest, DecodeReportsAMissingFile) {
  const std::string missing = PathOf("missing");
  const ProgramResult result = Run({"decode", missing});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, NoSuchFileMessage(missing));
}

struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string named;  // what the message must mention
};

// For DecodeWithTwoFiles the message must name the surplus second file y; for NoVerb only the word
// verb is required.
const UsageCase kUsageCases[] = {
    {"UnknownVerb", {"frobnicate", "x"}, "frobnicate"},
    {"UnknownOption", {"--frobnicate"}, "--frobnicate"},
    {"UnknownOptionOfVerb", {"show", "--frobnicate", "x"}, "--frobnicate"},
    {"NoVerb", {}, "verb"},
    {"DecodeWithoutFile", {"decode"}, "FILE"},
    {"DecodeWithTwoFiles", {"decode", "x", "y"}, "y"},
};

class UsageTest : public CliTest, public ::testing::WithParamInterface<UsageCase> {};

// Usage errors exit with 2, apart from the 1 of a file that failed, and print nothing on standard
// output.
TEST_P(UsageTest, ExplainsAndExitsWith2) {
  const ProgramResult result = Run(GetParam().arguments);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("mervatil-cli: ", 0), 0u) << result.err;
  EXPECT_NE(result.err.find(GetParam().named), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, UsageTest, ::testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliTest, VersionPrintsTheProjectVersion) {
  const ProgramResult result = Run({"--version"});
  EXPECT_EQ(result.exitCode, 0);
  // The expected version comes from the build, as does the program's path.
  EXPECT_EQ(result.out, std::string("mervatil-cli ") + MERVATIL_VERSION + "\n");
}

TEST_F(CliTest, HelpNamesBothVerbs) {
  const ProgramResult result = Run({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.out.find("decode"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("show"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace mervatil
