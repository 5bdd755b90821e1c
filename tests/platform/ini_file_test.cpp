/*
 * Checks IniFile and IniText, which read and write settings files by the profile rules. Sections
 * and keys match ignoring case, blanks around names and values are dropped, and one pair of
 * matching quotes around a value is removed. Values are cut to 1023 characters, and the first key
 * of a name wins. Writing rewrites the file with CRLF line ends, keeps every other line in place,
 * and quotes values so they read back unchanged. The literal namespace carries out each call on
 * split lines from the top, and a random run checks that the in-memory IniText ends in the same
 * bytes.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <climits>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/ini_text.h"
#include "platform/text_case.h"
#include "posix_only.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

class IniFileFixture : public ::testing::Test {
 protected:
  void Put(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Bytes() const { return ReadFileBytes(path_); }

  // Members start in this order: path_ needs temp_, and ini_ needs path_.
  testing::TempFolder temp_;
  fs::path path_ = temp_ / "test.ini";
  IniFile ini_{path_};
};

using IniReading = IniFileFixture;
using IniWriting = IniFileFixture;

TEST_F(IniReading, FindsValuesByTheProfileRules) {
  // Values keep inner and unmatched quotes and lose only one matching outer pair. The line without
  // "=" and the comment line are no keys, and the second Plain is shadowed by the first.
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
  // A fallback replaces only a missing key, never an empty value.
  EXPECT_EQ(ini_.ReadString("Main", "Missing", "fallback"), "fallback");
  EXPECT_EQ(ini_.ReadString("Main", "Empty", "fallback"), "");
  // Every key line of the section, in file order and with the repeated name twice; the bare and
  // comment lines are left out.
  EXPECT_EQ(ini_.Keys("main"),
            (std::vector<std::string>{"Plain", "Padded", "Double", "Single", "Mixed", "Lone",
                                      "Inner", "Twice", "Empty", "Plain"}));
}

// Old Mac editors end lines in CR alone; a file may mix all three kinds.
TEST_F(IniReading, TakesCrLfAndCrAlikeAsLineEnds) {
  // CR alone, LF and CRLF are all line ends here, and a value may hold "=".
  Put("[Settings]\rDirEdit_Text=/home/anna/Mail\rSortOptionLabel_Caption=2\r"
      "[Settings.NumLB_Items]\nCount=2\r\nItem0=1=one\rItem1=2=two\r\r");
  EXPECT_EQ(ini_.ReadString("Settings", "DirEdit_Text"), "/home/anna/Mail");
  EXPECT_EQ(ini_.ReadInteger("Settings", "SortOptionLabel_Caption"), 2);
  EXPECT_EQ(ini_.Keys("Settings.NumLB_Items"),
            (std::vector<std::string>{"Count", "Item0", "Item1"}));
  // One write rewrites every line end as CRLF; the empty line made by the final "\r\r" stays an
  // empty line.
  ini_.WriteString("Settings", "SortOptionLabel_Caption", "0");
  EXPECT_EQ(Bytes(),
            "[Settings]\r\nDirEdit_Text=/home/anna/Mail\r\nSortOptionLabel_Caption=0\r\n"
            "[Settings.NumLB_Items]\r\nCount=2\r\nItem0=1=one\r\nItem1=2=two\r\n\r\n");
}

TEST_F(IniReading, CutsLongValuesTo1023CharactersAfterDroppingQuotes) {
  const std::string long_value(1500, 'x');
  Put("[S]\r\nPlain=" + long_value + "\r\nQuoted=\"" + long_value + "\"\r\n");
  // Both come back as 1023 characters; the quoted one loses its quotes before the cut.
  EXPECT_EQ(ini_.ReadString("S", "Plain"), std::string(1023, 'x'));
  EXPECT_EQ(ini_.ReadString("S", "Quoted"), std::string(1023, 'x'));
}

TEST_F(IniReading, TakesIntegersInDecimalOrHexadecimal) {
  struct Case {
    const char* text;
    std::optional<long> expected;
  };
  // Hexadecimal takes "0x" or "0X" with digits in any case and no sign. Decimal takes one sign,
  // and leading zeros do not make it octal. Blanks may surround the number; inner blanks, trailing
  // letters and values beyond long give nothing.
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
  // The most negative long fits, though its magnitude exceeds LONG_MAX.
  EXPECT_EQ(ParseIniInteger(std::to_string(LONG_MIN)), LONG_MIN);

  Put("[S]\r\nHex=0x1F\r\nQuoted=\"-3\"\r\nWord=12abc\r\n");
  EXPECT_EQ(ini_.ReadInteger("s", "hex"), 31);
  // ReadInteger parses the value after its quotes are dropped.
  EXPECT_EQ(ini_.ReadInteger("S", "Quoted"), -3);
  EXPECT_EQ(ini_.ReadInteger("S", "Word"), std::nullopt);
  EXPECT_EQ(ini_.ReadInteger("S", "Missing"), std::nullopt);
}

TEST_F(IniReading, TakesAMissingFileAsEmptyButReportsOtherFailures) {
  // A missing file reads as having no sections and no keys.
  EXPECT_FALSE(ini_.FileExists());
  EXPECT_EQ(ini_.ReadString("S", "K"), std::nullopt);
  EXPECT_FALSE(ini_.SectionExists("S"));

  // A folder is not a missing file: reading it throws an IoError naming the path.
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
  // A found key keeps its stored spelling but loses its blanks, and a new key goes after the
  // section's last non-blank line. A new section is added at the end with the name as given, and
  // unreadable lines stay.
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
  // Writing to a missing file creates it with the section and key.
  ini_.WriteString("Section", "Key", "value");
  EXPECT_TRUE(ini_.FileExists());
  EXPECT_EQ(Bytes(), "[Section]\r\nKey=value\r\n");
}

// Values that start and end with the same quote are wrapped in double quotes, since reading strips
// one matching pair. A lone or mismatched quote reads as it stands, so it is written as is.
TEST_F(IniWriting, QuotesValuesSoTheyReadBackUnchanged) {
  for (const std::string value :
       {"plain", "\"double\"", "'single'", "\"\"", "''", "\"", "'", "\"mixed'", "a=b", ""}) {
    SCOPED_TRACE(value);
    ini_.WriteString("S", "K", value);
    EXPECT_EQ(ini_.ReadString("S", "K"), value);
  }
  // So "\"double\"" is stored with a second pair of double quotes around it.
  ini_.WriteString("S", "K", "\"double\"");
  EXPECT_EQ(Bytes(), "[S]\r\nK=\"\"double\"\"\r\n");
}

TEST_F(IniWriting, ErasesEverySectionOfTheNameWithItsLines) {
  Put("[A]\r\nK=1\r\n"
      "[B]\r\n; about B\r\nK=2\r\n\r\n"
      "[C]\r\nK=3\r\n"
      "[b]\r\nK=4\r\n");
  // Case is ignored, so both "[B]" and "[b]" go, each with its comment and blank lines up to the
  // next header.
  ini_.EraseSection("b");
  EXPECT_FALSE(ini_.SectionExists("B"));
  EXPECT_EQ(Bytes(), "[A]\r\nK=1\r\n[C]\r\nK=3\r\n");
}

TEST_F(IniWriting, ErasingAMissingSectionLeavesTheFileAlone) {
  // Nothing to erase creates no file.
  ini_.EraseSection("S");
  EXPECT_FALSE(ini_.FileExists());
  Put("[A]\nK=1\n");
  // Nor does it rewrite one: the LF line ends stay.
  ini_.EraseSection("S");
  EXPECT_EQ(Bytes(), "[A]\nK=1\n");
}

TEST_F(IniWriting, ThrowsIoErrorNamingAFileItCannotCreate) {
  const fs::path in_missing_folder = temp_ / "missing" / "test.ini";
  IniFile unreachable(in_missing_folder);
  try {
    // The folder is missing, so the file cannot be made.
    unreachable.WriteString("S", "K", "V");
    FAIL() << "wrote into a missing folder";
  } catch (const IoError& error) {
    EXPECT_EQ(error.path(), in_missing_folder.string());
    // The path is in what() as well.
    EXPECT_NE(std::string(error.what()).find(in_missing_folder.string()), std::string::npos);
  }
}

#ifndef _WIN32
TEST_F(IniWriting, KeepsALinkAndThePermissionsOfTheFile) {
  Put("[S]\r\nK=old\r\n");
  ::chmod(path_.c_str(), 0640);
  const fs::path link = temp_ / "link.ini";
  fs::create_symlink(path_.filename(), link);
  // Writing through the link changes the target, keeps the link a link and keeps the target's mode
  // 0640. Afterwards only test.ini and link.ini are in the folder.
  IniFile(link).WriteString("S", "K", "new");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ini_.ReadString("S", "K"), "new");
  EXPECT_EQ(fs::status(path_).permissions(), static_cast<fs::perms>(0640));
  // Nothing left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp_.path()), fs::directory_iterator()), 2);
}

#else
MERVATIL_POSIX_ONLY_TEST_F(IniWriting, KeepsALinkAndThePermissionsOfTheFile,
                           "symbolic links anyone may make")
#endif

TEST_F(IniWriting, LeavesAReadOnlyFileAsItWas) {
  // Root ignores the mode, so the write would succeed.
  if (!testing::PermissionsStopThisProcess()) GTEST_SKIP() << "permissions do not stop root";
  Put("[S]\r\nK=old\r\n");
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_THROW(ini_.WriteString("S", "K", "new"), IoError);
  // The failed write left the old value.
  EXPECT_EQ(ini_.ReadString("S", "K"), "old");
  fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
}

// The profile calls as they were first written: each one splits the file into lines, looks
// everything up from the top and joins the lines again. The in-memory text must end in the
// same bytes.
namespace literal {

// Only blanks and tabs are trimmed; an all-blank text gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Meaning {
  int kind = 0;  // 0 other, 1 section, 2 key
  // Views into the line passed to Interpret, valid only while that line lives.
  std::string_view name, value;
};

// A header needs a "]" and ignores what follows it, so "[b] tail" is section b, "[C" is no header
// and "[]" names the empty section. The header test comes before the comment test. A key line
// needs "=": "=v" has an empty key, and "x=y=z" has key x and value "y=z".
Meaning Interpret(std::string_view line) {
  const std::string_view text = TrimBlanks(line);
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return {};
    return {1, TrimBlanks(text.substr(1, close - 1)), {}};
  }
  if (text.starts_with(';')) return {};
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  return {2, TrimBlanks(text.substr(0, equals)), TrimBlanks(text.substr(equals + 1))};
}

// CRLF, CR or LF each end one line, and the last line end adds no empty line. "a\r\r" gives "a"
// and "", and "a" without a line end gives "a".
std::vector<std::string> Split(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    std::size_t end = bytes.find_first_of("\r\n");
    lines.emplace_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    // A CR directly followed by LF is one line end, not two.
    if (bytes.substr(end, 2) == "\r\n") ++end;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// Every line gets CRLF, so a file whose last line had no line end gains one.
std::string Join(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// First line and end of the first section of that name; header == size() when there is none.
std::pair<std::size_t, std::size_t> FindSection(const std::vector<std::string>& lines,
                                                std::string_view name) {
  // Only a header ends a section; "[C" does not.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Meaning m = Interpret(lines[i]);
    if (m.kind != 1 || !EqualsIgnoringCase(m.name, name)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && Interpret(lines[end]).kind != 1) ++end;
    return {i, end};
  }
  return {lines.size(), lines.size()};
}

std::size_t FindKey(const std::vector<std::string>& lines, std::pair<std::size_t, std::size_t> s,
                    std::string_view key) {
  // Only lines after the header and before the next header are searched; the first match wins.
  for (std::size_t i = s.first + 1; i < s.second; ++i) {
    const Meaning m = Interpret(lines[i]);
    if (m.kind == 2 && EqualsIgnoringCase(m.name, key)) return i;
  }
  return lines.size();
}

std::optional<std::string> Read(std::string_view bytes, std::string_view section,
                                std::string_view key) {
  const std::vector<std::string> lines = Split(bytes);
  const auto s = FindSection(lines, section);
  // Later sections of the same name are never read.
  if (s.first == lines.size()) return std::nullopt;
  const std::size_t line = FindKey(lines, s, key);
  if (line == lines.size()) return std::nullopt;
  std::string_view value = Interpret(lines[line]).value;
  // One pair of matching outer quotes goes, then the value is cut to 1023 characters.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value.substr(0, 1023));
}

std::string Write(std::string_view bytes, std::string_view section, std::string_view key,
                  std::string_view value) {
  std::string written(value);
  // The same test Read uses: a value Read would strip gets an extra pair of double quotes.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    written = "\"" + written + "\"";
  std::vector<std::string> lines = Split(bytes);
  const auto s = FindSection(lines, section);
  if (s.first == lines.size()) {
    // A missing section goes at the end, its name and the key as given.
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(std::string(key) + "=" + written);
  } else if (const std::size_t line = FindKey(lines, s, key); line != lines.size()) {
    // A found key keeps its stored name, trimmed, and takes the new value.
    lines[line] = std::string(Interpret(lines[line]).name) + "=" + written;
  } else {
    std::size_t at = s.second;
    while (at > s.first + 1 && TrimBlanks(lines[at - 1]).empty()) --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::string(key) + "=" + written);
  }
  return Join(lines);
}

std::optional<std::string> Erase(std::string_view bytes, std::string_view section) {
  std::vector<std::string> lines = Split(bytes);
  bool erased = false;
  // Erasing one section may leave another of the name, so the search starts again from the top
  // until none is left.
  for (auto s = FindSection(lines, section); s.first != lines.size();
       s = FindSection(lines, section)) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(s.first),
                lines.begin() + static_cast<std::ptrdiff_t>(s.second));
    erased = true;
  }
  // Nothing erased means no rewrite, so the caller keeps the bytes and their line ends.
  if (!erased) return std::nullopt;
  return Join(lines);
}

}  // namespace literal

TEST(IniText, EndsInTheBytesThatTheCallsOneByOneWouldLeave) {
  // Lines of every sort: headers of one name in two cases, broken headers, quoted and blank-padded
  // keys, comments, blank lines and garbage.
  const std::vector<std::string> fileLines = {
      "[A]", "[a]", "[ B ]",   "[C", "[]", "k=v",   " K = 'x' ", "Item1=\"q\"", ";k=c",
      "",    "  ",  "garbage", "k",  "=v", "x=y=z", "[b] tail",  "\tk\t=\t1"};
  // Names with blanks, brackets, line breaks and bytes above 127.
  const std::vector<std::string> sections = {"A",     "a",     "b",   " B ", "C",   "",
                                             "N\xC4", "n\xE4", "x]y", "[D",  "L\nM"};
  const std::vector<std::string> keys = {"k", "K",   "Item1", "item1", "[q]",    "x=y", ";c",
                                         "",  " k ", "new",   "N\xC4", "a\nb=c", "[z"};
  const std::vector<std::string> values = {"v",
                                           "\"q\"",
                                           "'a'",
                                           "  pad  ",
                                           "",
                                           "\"",
                                           "a\nb",
                                           "x\r",
                                           "[S]",
                                           "'mixed\"",
                                           std::string(1100, 'w')};
  // A fixed seed gives the same 400 rounds on each run.
  std::mt19937 random(8);
  const auto pick = [&random](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  for (int round = 0; round < 400; ++round) {
    std::string file;
    const int lineCount = std::uniform_int_distribution<int>(0, 12)(random);
    // Each line gets one of the three line ends at random.
    for (int i = 0; i < lineCount; ++i) file += pick(fileLines) + pick({"\r\n", "\n", "\r"});
    if (round % 5 == 0 && !file.empty()) file.pop_back();  // no line end at the end

    // IniText works on the file text in memory; literalBytes follows the same calls done one by
    // one.
    IniText text(file);
    std::string literalBytes = file;
    for (int call = 0; call < 12; ++call) {
      const std::string section = pick(sections);
      const std::string key = pick(keys);
      SCOPED_TRACE("round " + std::to_string(round) + " call " + std::to_string(call) + " file:\n" +
                   file);
      // Three of the six draws write, one erases and two read.
      switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
        case 1:
        case 2: {
          const std::string value = pick(values);
          text.WriteString(section, key, value);
          literalBytes = literal::Write(literalBytes, section, key, value);
          break;
        }
        case 3:
          // literal::Erase gives nothing when no section of the name exists, and the bytes then
          // stay as they were.
          if (const auto erased = literal::Erase(literalBytes, section)) literalBytes = *erased;
          text.EraseSection(section);
          break;
        default:
          // Reads must agree after any mix of earlier calls.
          ASSERT_EQ(text.ReadString(section, key), literal::Read(literalBytes, section, key))
              << section << "/" << key;
      }
      // A file that was never rewritten keeps its own line ends.
      ASSERT_EQ(text.Written() ? text.Bytes() : file, literalBytes);
    }
  }
}

}  // namespace
}  // namespace mervatil
