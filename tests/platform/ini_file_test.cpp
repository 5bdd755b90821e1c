#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

class IniFileFixture : public ::testing::Test {
 protected:
  void Put(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Bytes() const { return ReadFileBytes(path_); }

  testing::TempFolder temp_;
  fs::path path_ = temp_ / "test.ini";
  IniFile ini_{path_};
};

using IniReading = IniFileFixture;
using IniWriting = IniFileFixture;

TEST_F(IniReading, FindsValuesByTheProfileRules) {
  Put("[Main]\r\n"
      "Plain=value\n"
      "  Padded \t=  \t padded value \t \r\n"
      "Double=\"in double quotes\"\r\n"
      "Single='in single quotes'\r\n"
      "Mixed=\"mixed'\r\n"
      "Lone=\"\r\n"
      "Inner=a \"b\" c\r\n"
      "Twice=\"\"twice\"\"\r\n"
      "Empty=\r\n"
      "Bare\r\n"
      "; Commented=1\r\n"
      "Plain=second of the same name\r\n"
      "[ Other ]\r\n"
      "Plain=other\r\n"
      "Last=no line end");
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"Main", "Plain", "value"},
      {"MAIN", "pLaIn", "value"},
      {"main", "PADDED", "padded value"},
      {"Main", "Double", "in double quotes"},
      {"Main", "Single", "in single quotes"},
      {"Main", "Mixed", "\"mixed'"},
      {"Main", "Lone", "\""},
      {"Main", "Inner", "a \"b\" c"},
      {"Main", "Twice", "\"twice\""},
      {"Main", "Empty", ""},
      {"Main", "Bare", std::nullopt},
      {"Main", "; Commented", std::nullopt},
      {"Main", "Missing", std::nullopt},
      {"Missing", "Plain", std::nullopt},
      {"other", "plain", "other"},
      {"Other", "Last", "no line end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(ini_.ReadString(c.section, c.key), c.expected);
  }
  EXPECT_EQ(ini_.ReadString("Main", "Missing", "fallback"), "fallback");
  EXPECT_EQ(ini_.ReadString("Main", "Empty", "fallback"), "");
  EXPECT_EQ(ini_.Keys("main"),
            (std::vector<std::string>{"Plain", "Padded", "Double", "Single", "Mixed", "Lone",
                                      "Inner", "Twice", "Empty", "Plain"}));
}

TEST_F(IniReading, CutsLongValuesTo1023CharactersAfterDroppingQuotes) {
  const std::string long_value(1500, 'x');
  Put("[S]\r\nPlain=" + long_value + "\r\nQuoted=\"" + long_value + "\"\r\n");
  EXPECT_EQ(ini_.ReadString("S", "Plain"), std::string(1023, 'x'));
  EXPECT_EQ(ini_.ReadString("S", "Quoted"), std::string(1023, 'x'));
}

TEST_F(IniReading, TakesIntegersInDecimalOrHexadecimal) {
  struct Case {
    const char* text;
    std::optional<long> expected;
  };
  const std::vector<Case> cases = {
      {"0x1F", 31},
      {"0XfF", 255},
      {" \t42 ", 42},
      {"-3", -3},
      {"+7", 7},
      {"007", 7},
      {"12abc", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"0x", std::nullopt},
      {"0xG", std::nullopt},
      {"-", std::nullopt},
      {"+-3", std::nullopt},
      {"--3", std::nullopt},
      {"0x-1", std::nullopt},
      {"-0x1", std::nullopt},
      {"1 2", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseIniInteger(c.text), c.expected);
  }
  EXPECT_EQ(ParseIniInteger(std::to_string(LONG_MIN)), LONG_MIN);

  Put("[S]\r\nHex=0x1F\r\nQuoted=\"-3\"\r\nWord=12abc\r\n");
  EXPECT_EQ(ini_.ReadInteger("s", "hex"), 31);
  EXPECT_EQ(ini_.ReadInteger("S", "Quoted"), -3);
  EXPECT_EQ(ini_.ReadInteger("S", "Word"), std::nullopt);
  EXPECT_EQ(ini_.ReadInteger("S", "Missing"), std::nullopt);
}

TEST_F(IniReading, TakesAMissingFileAsEmptyButReportsOtherFailures) {
  EXPECT_FALSE(ini_.FileExists());
  EXPECT_EQ(ini_.ReadString("S", "K"), std::nullopt);
  EXPECT_FALSE(ini_.SectionExists("S"));

  const IniFile folder(temp_.path());
  try {
    (void)folder.ReadString("S", "K");
    FAIL() << "a folder read as a settings file";
  } catch (const IoError& error) {
    EXPECT_EQ(error.path(), temp_.path().string());
  }
}

TEST_F(IniWriting, KeepsPlacesAndLinesAndEndsLinesInCrLf) {
  Put("; top comment\n"
      "[A]\n"
      " First = 1\n"
      "garbage line\n"
      "Second=2\n"
      "\n"
      "[B]\n"
      "Third=3\n");
  ini_.WriteString("a", "FIRST", "one");
  ini_.WriteString("A", "Fourth", "4");
  ini_.WriteString("c", "Fifth", "5");
  ini_.WriteInteger("b", "third", -33);
  EXPECT_EQ(Bytes(),
            "; top comment\r\n"
            "[A]\r\n"
            "First=one\r\n"
            "garbage line\r\n"
            "Second=2\r\n"
            "Fourth=4\r\n"
            "\r\n"
            "[B]\r\n"
            "Third=-33\r\n"
            "[c]\r\n"
            "Fifth=5\r\n");
  EXPECT_EQ(ini_.Keys("A"), (std::vector<std::string>{"First", "Second", "Fourth"}));
}

TEST_F(IniWriting, CreatesAMissingFile) {
  ini_.WriteString("Section", "Key", "value");
  EXPECT_TRUE(ini_.FileExists());
  EXPECT_EQ(Bytes(), "[Section]\r\nKey=value\r\n");
}

TEST_F(IniWriting, QuotesValuesSoTheyReadBackUnchanged) {
  for (const std::string value :
       {"plain", "\"double\"", "'single'", "\"\"", "''", "\"", "'", "\"mixed'", "a=b", ""}) {
    SCOPED_TRACE(value);
    ini_.WriteString("S", "K", value);
    EXPECT_EQ(ini_.ReadString("S", "K"), value);
  }
  ini_.WriteString("S", "K", "\"double\"");
  EXPECT_EQ(Bytes(), "[S]\r\nK=\"\"double\"\"\r\n");
}

TEST_F(IniWriting, ErasesEverySectionOfTheNameWithItsLines) {
  Put("[A]\r\nK=1\r\n"
      "[B]\r\n; about B\r\nK=2\r\n\r\n"
      "[C]\r\nK=3\r\n"
      "[b]\r\nK=4\r\n");
  ini_.EraseSection("b");
  EXPECT_FALSE(ini_.SectionExists("B"));
  EXPECT_EQ(Bytes(), "[A]\r\nK=1\r\n[C]\r\nK=3\r\n");
}

TEST_F(IniWriting, ErasingAMissingSectionLeavesTheFileAlone) {
  ini_.EraseSection("S");
  EXPECT_FALSE(ini_.FileExists());
  Put("[A]\nK=1\n");
  ini_.EraseSection("S");
  EXPECT_EQ(Bytes(), "[A]\nK=1\n");
}

TEST_F(IniWriting, ThrowsIoErrorNamingAFileItCannotCreate) {
  const fs::path in_missing_folder = temp_ / "missing" / "test.ini";
  IniFile unreachable(in_missing_folder);
  try {
    unreachable.WriteString("S", "K", "V");
    FAIL() << "wrote into a missing folder";
  } catch (const IoError& error) {
    EXPECT_EQ(error.path(), in_missing_folder.string());
    EXPECT_NE(std::string(error.what()).find(in_missing_folder.string()), std::string::npos);
  }
}

TEST_F(IniWriting, LeavesAReadOnlyFileAsItWas) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  Put("[S]\r\nK=old\r\n");
  ::chmod(path_.c_str(), 0444);
  EXPECT_THROW(ini_.WriteString("S", "K", "new"), IoError);
  EXPECT_EQ(ini_.ReadString("S", "K"), "old");
}

}  // namespace
}  // namespace mervatil
