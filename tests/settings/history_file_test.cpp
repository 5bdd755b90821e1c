/*
 * Checks the writer of the version history text and the test that decides whether that text is
 * needed. WriteHistoryFile takes a path, the contact address and a callback. The tests expect it
 * to replace any old content with the 45 lines below, each ending in CRLF. They expect it to call
 * the callback exactly once, and only after the whole text is in the file, and to throw IoError
 * carrying the path when it cannot create or fill the file. HistoryFileWanted is expected to be
 * true for a missing or empty file and false for any file with content, whoever wrote it.
 */
#include "settings/history_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "posix_only.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

// Passed as the address argument; the expected lines carry this same address twice, so the written
// text must contain what the writer is given.
constexpr const char* kAddress = "help@example.net";

// The file as it must be, line by line, in Windows-1252.
const std::vector<std::string> kExpectedLines = {
    "Version history, bug fixes and improvements of Mervatil",
    "",
    ".................................",
    " This is version 0.1.3, February 2002",
    " ????????.2002: second version made public",
    "    New features, bug fixes,...",
    "  * A nasty bug was removed: when a time format different",
    "    from hh:mm:ss was defined in the \"Windows International Settings\",",
    "    an EConvert error occurred. Fixed.",
    "  * Improvements in phone number extraction:",
    "    Pseudo-numbers for GSM network provider services",
    "    like \"6245\" for VIAG\xB4s EMAIL gateway are recognized.",
    "    This should not have a big effect on \"normal\" SMS messages",
    "  * When an SMS was sent through an Internet-to-SMS Gateway,",
    "    the recipient/sender is taken from the SMS.",
    "    Example: You send an SMS to my email address",
    "    help@example.net",
    "    through VIAG Interkom\xB4s gateway (Phone number 6245 = mail),",
    "    the list shows now the mail address instead of the meaningless",
    "    phone number of the gateway (6245)",
    ".................................",
    " 25.1.2002: second version made public",
    "    New features, bug fixes,...",
    "  * When an attachment like a JPG image was present in the \\Mail tree,",
    "    it could happen that the program got stuck while looking for byte",
    "    sequences in these large files. Program hung.",
    "    Now attachments are ignored, program should hang no longer.",
    "     Saves time as well",
    "  * While importing, the file \"Mervatil.log\" is filled with the",
    "    file names it is currently working on. If the program hangs again,",
    "    The last entry in this log file shows the name of the file that caused",
    "    the problem. Try to delete (or backup elsewhere) this file and import again.",
    "    If you like, send the problematic file to help@example.net",
    "    Your privacy will be respected",
    "  * Export to CSV added. CSV can be imported by EXCEL and most database programs.",
    "  * When a new phone number is added to the PEOPLE list, the SMS list uses this settings "
    "immediately.",
    "    It is no longer necessary to re-import all messages",
    "  * In the SMS list view, the 4th button on the right-hand side",
    "    of the virtual screen can be used to create a new \"contact\"",
    "    (phone number=person) on-the-fly, using the phone number of the marked SMS",
    "  * Support for ALL \"umlauts\" added - first version only supported "
    "(\xE4\xF6\xFC\xC4\xD6\xDC\xDF)",
    "  * The program creates THIS file at the first start. Don\xB4t delete it, it will",
    "    only force the program to re-create it next time. You may, however, delete the "
    "contents.  ;-)",
    ".................................",
    "23.1.2002: first version made public",
};

// Builds the exact bytes of the first lineCount expected lines, each followed by CRLF, the last
// one too: Joined(2) is the title, CRLF, then a lone CRLF for the blank line. at() throws when
// lineCount exceeds the table.
std::string Joined(std::size_t lineCount) {
  std::string bytes;
  for (std::size_t i = 0; i < lineCount; ++i) bytes += kExpectedLines.at(i) + "\r\n";
  return bytes;
}

TEST(HistoryFile, WritesTheWholeHistoryAndShowsTheVersionOnceItIsWritten) {
  // Guards the table itself, so that Joined(45) below really means the whole history.
  ASSERT_EQ(kExpectedLines.size(), 45u);
  testing::TempFolder temp;
  const fs::path path = temp / "history.txt";
  // A leftover longer than the history: a writer that overwrote without truncating would leave
  // trailing x bytes and fail both comparisons.
  std::ofstream(path, std::ios::binary) << std::string(5000, 'x');

  int calls = 0;
  WriteHistoryFile(path, kAddress, [&] {
    ++calls;
    // Runs inside the callback, so the full text must already be in the file when the version is
    // shown.
    EXPECT_EQ(ReadFileBytes(path), Joined(45));
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ReadFileBytes(path), Joined(45));
}

// On a full disk the file is not left empty or cut short; an empty one is written again.
TEST(HistoryFile, IsWrittenWholeOrNotAtAllAndAgainWhenEmpty) {
  testing::TempFolder temp;
  const fs::path path = temp / "history.txt";
  EXPECT_TRUE(HistoryFileWanted(path));
  std::ofstream(path, std::ios::binary).close();
  EXPECT_TRUE(HistoryFileWanted(path));
  WriteHistoryFile(path, kAddress, [] {});
  EXPECT_FALSE(HistoryFileWanted(path));

  // Everything below needs a child process with a file size limit; on other systems the test ends
  // here, after the empty-file checks.
  MERVATIL_SKIP_UNLESS_POSIX("fork and setrlimit");
  std::ofstream(path, std::ios::binary).close();
  // The 1000-byte limit stops the write partway; the lambda reports either that the write went
  // through or the path named by the IoError.
  const std::string report = testing::RunWithFileSizeLimit(1000, [&] {
    try {
      WriteHistoryFile(path, kAddress, [] {});
      return std::string("written");
    } catch (const IoError& error) {
      return error.path();
    }
  });
  EXPECT_EQ(report, path.string());
  // Nothing of the partial text remains: the empty file is still empty, so it stays wanted and the
  // next write below fills it.
  EXPECT_EQ(ReadFileBytes(path), "");
  EXPECT_TRUE(HistoryFileWanted(path));

  WriteHistoryFile(path, kAddress, [] {});
  EXPECT_FALSE(HistoryFileWanted(path));
  // What the user wrote into it stays.
  std::ofstream(path, std::ios::binary) << "my notes";
  EXPECT_FALSE(HistoryFileWanted(path));
}

TEST(HistoryFile, ThrowsIoErrorNamingAFileItCannotCreate) {
  testing::TempFolder temp;
  // The parent folder does not exist and is not created, so opening fails before anything is
  // written.
  const fs::path path = temp / "missing" / "history.txt";
  bool called = false;
  try {
    WriteHistoryFile(path, kAddress, [&] { called = true; });
    FAIL() << "wrote into a missing folder";
  } catch (const IoError& error) {
    EXPECT_EQ(error.path(), path.string());
  }
  EXPECT_FALSE(called);
}

TEST(HistoryFile, ReportsTheFirstLinesFailingBeforeTheVersionIsShown) {
  const fs::path full = "/dev/full";
  // Opening /dev/full succeeds but every write to it fails as on a full disk, so this reaches the
  // writing step; systems without it skip.
  if (!fs::exists(full)) GTEST_SKIP() << "no /dev/full";
  bool called = false;
  EXPECT_THROW(WriteHistoryFile(full, kAddress, [&] { called = true; }), IoError);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace mervatil
