/*
 * Drives ExportMessages, the whole export a window starts. It takes the message list, the window's
 * option number, a target folder, a mail path to print, a UI object and an optional clock.
 * RecordingUi logs each UI call in order: the wait box is shown, its text becomes "Ready! ",
 * message processing is paused and the box is hidden. The tests check the bytes written, the
 * question asked when a file already exists, and which paths are reported as written. They also
 * check that a full disk or a missing folder surfaces as IoError and leaves an earlier file as it
 * was.
 */
#include "export/export_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "export/export_formats.h"
#include "export/xlsx_export.h"
#include "file_size_limit.h"
#include "message_list_fill.h"
#include "platform/errors.h"
#include "posix_only.h"
#include "temp_folder.h"
#include "time_text.h"
#include "time_zone.h"

namespace mervatil {
namespace {

// Tests choose formats by enum and convert them here, so they do not depend on the window's
// numbering.
int OptionOf(ExportFormat format) {
  return RowOf(format).option;
}

// Records the export's calls in order and answers the question.
class RecordingUi : public ExportUi {
 public:
  std::vector<std::string> calls;
  // Defaults to yes, so a first export or a plain overwrite needs no setup. Tests set it to false
  // to choose append or keep.
  bool overwrite = true;
  void ShowWaitBox(const std::string& text) override { calls.push_back("show " + text); }
  void SetWaitText(const std::string& text) override { calls.push_back("text " + text); }
  void HideWaitBox() override { calls.push_back("hide"); }
  bool AskOverwrite(const std::string& title, const std::string& question) override {
    calls.push_back("ask " + title + " " + question);
    return overwrite;
  }
  void PauseProcessingMessages() override { calls.push_back("pause"); }
  std::vector<std::filesystem::path> written;
  // Collects paths in call order. An export that is declined adds nothing, which
  // TellsWhichFileWasWritten depends on.
  void FileWritten(const std::filesystem::path& path) override { written.push_back(path); }
};

class ExportRunTest : public ::testing::Test {
 protected:
  ExportRunTest() {
    // With sorting off, rows stay in insertion order, so documents can be compared byte for byte.
    list_.SetSortType(SortType::None);
    testing::AddMessage(list_, kReceivedImage, "Anna", "07.01.2002", "10:15:06", "Hi");
  }
  std::string Read(const char* name) const {
    // Binary mode returns the CRLF line ends exactly as they were written to disk.
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }
  testing::TempFolder folder_;
  MessageList list_;
  RecordingUi ui_;
};

// Each message takes four CRLF lines: direction and caption, date and time, the text, and a blank
// separator.
const std::string kTextExport = "Message from: Anna\r\n07.01.2002 / 10:15:06\r\nHi\r\n\r\n";

TEST_F(ExportRunTest, TextExportShowsWaitTextWritesAndEndsWithReady) {
  ExportMessages(list_, OptionOf(ExportFormat::Text), folder_.path(), "/media/Mail", ui_);
  EXPECT_EQ(Read("messages.txt"), kTextExport);
  // No question appears because the folder starts empty. The wait text is set to "Ready! " after
  // writing, then processing is paused, and hiding always comes last.
  EXPECT_EQ(ui_.calls,
            (std::vector<std::string>{"show Please wait while SMS messages are exported (TXT)...",
                                      "text Ready! ", "pause", "hide"}));
}

TEST_F(ExportRunTest, AnExistingFileIsOverwrittenOrAppendedToAsAnswered) {
  ExportMessages(list_, OptionOf(ExportFormat::Csv), folder_.path(), "/media/Mail", ui_);
  ui_.calls.clear();
  ui_.overwrite = false;
  // The second run finds messages.csv, and the answer no means append, so the header line appears
  // twice.
  ExportMessages(list_, OptionOf(ExportFormat::Csv), folder_.path(), "/media/Mail", ui_);
  const std::string once =
      "\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n"
      "\"\";\"Anna\";\"07.01.2002\";\"10:15:06\";\"Hi\"\r\n";
  EXPECT_EQ(Read("messages.csv"), once + once);
  // Index 1, because showing the wait box is always the first call and the question comes before
  // any writing.
  EXPECT_EQ(ui_.calls[1],
            "ask Caution! File exists already!\r\nOverwrite [Press \"Yes\"] or Append [Press "
            "\"No\"] ?");
  ui_.overwrite = true;
  ExportMessages(list_, OptionOf(ExportFormat::Csv), folder_.path(), "/media/Mail", ui_);
  // Answering yes replaces both copies with a single one.
  EXPECT_EQ(Read("messages.csv"), once);
}

TEST_F(ExportRunTest, HtmlAndRtfAreWrittenWithTheirOwnWaitTexts) {
  const struct {
    int option;
    const char* file;
    const char* wait;
    const char* start;
  } cases[] = {
      {OptionOf(ExportFormat::Html), "messages.html", "HTML", "<!DOCTYPE html>"},
      {OptionOf(ExportFormat::Rtf), "messages.rtf", "RTF", "{\\rtf1\\ansi\\ansicpg1252"},
  };
  for (const auto& c : cases) {
    ui_.calls.clear();
    ExportMessages(list_, c.option, folder_.path(), "/media/Mail", ui_);
    EXPECT_EQ(ui_.calls, (std::vector<std::string>{std::string("show Please wait while SMS "
                                                               "messages are exported (") +
                                                       c.wait + ")...",
                                                   "text Ready! ", "pause", "hide"}));
    const std::string document = Read(c.file);
    // rfind from position 0 only succeeds at the start, so this is a prefix check.
    EXPECT_EQ(document.rfind(c.start, 0), 0u) << document;
    // HTML and RTF documents print the mail path that was passed in.
    EXPECT_NE(document.find("/media/Mail"), std::string::npos);
  }
}

// So that the window can say where the export went; a document left alone was not written.
TEST_F(ExportRunTest, TellsWhichFileWasWritten) {
  ExportMessages(list_, OptionOf(ExportFormat::Text), folder_.path(), "/media/Mail", ui_);
  ui_.overwrite = false;
  ExportMessages(list_, OptionOf(ExportFormat::Text), folder_.path(), "/media/Mail", ui_);
  ExportMessages(list_, OptionOf(ExportFormat::Rtf), folder_.path(), "/media/Mail", ui_);
  ExportMessages(list_, OptionOf(ExportFormat::Rtf), folder_.path(), "/media/Mail", ui_);
  // Four runs give three entries: the overwrite, the append after no, and the first RTF. The
  // second RTF run, with the answer still no, keeps the document and reports nothing.
  EXPECT_EQ(ui_.written,
            (std::vector<std::filesystem::path>{folder_ / "messages.txt", folder_ / "messages.txt",
                                                folder_ / "messages.rtf"}));
}

TEST_F(ExportRunTest, AnExistingDocumentIsReplacedOnYesAndLeftAloneOnNo) {
  for (const auto& [option, file] : {std::pair{OptionOf(ExportFormat::Html), "messages.html"},
                                     std::pair{OptionOf(ExportFormat::Rtf), "messages.rtf"}}) {
    // Content that no export produces, so a kept file can be told from a rewritten one.
    std::ofstream(folder_ / file, std::ios::binary) << "old";
    ui_.calls.clear();
    ui_.overwrite = false;
    ExportMessages(list_, option, folder_.path(), "/media/Mail", ui_);
    EXPECT_EQ(Read(file), "old");
    // For documents the question offers only overwrite, and no keeps the file. For text and CSV,
    // no means append.
    EXPECT_EQ(ui_.calls[1], "ask Caution! File exists already!\r\nOverwrite it?");
    // The wait box is hidden even when nothing was written.
    EXPECT_EQ(ui_.calls.back(), "hide");
    ui_.overwrite = true;
    ExportMessages(list_, option, folder_.path(), "/media/Mail", ui_);
    EXPECT_NE(Read(file).find("Anna"), std::string::npos);
  }
}

TEST_F(ExportRunTest, XlsxAndAndroidXmlAreWrittenAndReplacedOnlyOnYes) {
  const struct {
    ExportFormat format;
    const char* file;
    const char* wait;
    const char* start;
  } cases[] = {
      {ExportFormat::Xlsx, "messages.xlsx", "XLSX", "PK\x03\x04"},
      {ExportFormat::AndroidXml, "messages.xml", "XML", "<?xml version='1.0'"},
  };
  for (const auto& c : cases) {
    // A format left out of the build throws instead;
    // AFormatMissingFromTheBuildIsRefusedBeforeAnythingShows covers that.
    if (!RowOf(c.format).inThisBuild) continue;
    ui_.calls.clear();
    ExportMessages(list_, OptionOf(c.format), folder_.path(), "/media/Mail", ui_);
    EXPECT_EQ(ui_.calls.front(),
              std::string("show Please wait while SMS messages are exported (") + c.wait + ")...");
    const std::string written = Read(c.file);
    // An XLSX workbook is a ZIP archive, so it starts with the ZIP header; Android XML starts with
    // its XML declaration.
    EXPECT_EQ(written.rfind(c.start, 0), 0u) << c.file;
    ui_.calls.clear();
    ui_.overwrite = false;
    std::ofstream(folder_ / c.file, std::ios::binary) << "old";
    ExportMessages(list_, OptionOf(c.format), folder_.path(), "/media/Mail", ui_);
    EXPECT_EQ(ui_.calls[1], "ask Caution! File exists already!\r\nOverwrite it?");
    EXPECT_EQ(Read(c.file), "old");
    ui_.overwrite = true;
    ExportMessages(list_, OptionOf(c.format), folder_.path(), "/media/Mail", ui_);
    EXPECT_EQ(Read(c.file).rfind(c.start, 0), 0u) << c.file;
  }
}

TEST_F(ExportRunTest, TheDocumentsNameTheTimeTheClockGives) {
  ExportMessages(list_, OptionOf(ExportFormat::Html), folder_.path(), "/media/Mail", ui_,
                 [] { return LocalDateTime{2026, 12, 17, 4, 30, 0}; });
  // The date is expected as dd.mm.yyyy, while the time goes through the same TimeText helper the
  // fixtures use.
  EXPECT_NE(Read("messages.html")
                .find("exported on 17.12.2026 at " + testing::TimeText("04:30:00") + "."),
            std::string::npos);
}

TEST_F(ExportRunTest, AFormatMissingFromTheBuildIsRefusedBeforeAnythingShows) {
  if (kXlsxInThisBuild) GTEST_SKIP() << "XLSX is in this build";
  // An empty mail path does not matter here, since the refusal comes before any writing.
  EXPECT_THROW(ExportMessages(list_, OptionOf(ExportFormat::Xlsx), folder_.path(), "", ui_),
               FormatNotInBuildError);
  // Not even the wait box was shown, so the check runs before any UI call.
  EXPECT_TRUE(ui_.calls.empty());
}

// The disk fills up while the export is written: a child process may write 4 KiB at most. The
// error names the file, and the file exported before is still there as it was.
TEST_F(ExportRunTest, ADiskFullDuringTheExportKeepsTheEarlierFile) {
  MERVATIL_SKIP_UNLESS_POSIX("fork and setrlimit");
  // 200 messages of 100 characters each push every format well past the 4096-byte limit.
  for (int i = 0; i < 200; ++i)
    testing::AddMessage(list_, kSentImage, "Bernd", "07.01.2002", "10:15:06",
                        std::string(100, 'x'));
  for (const auto& [formatOption, fileName] :
       {std::pair{OptionOf(ExportFormat::Text), "messages.txt"},
        std::pair{OptionOf(ExportFormat::Csv), "messages.csv"},
        std::pair{OptionOf(ExportFormat::Html), "messages.html"},
        std::pair{OptionOf(ExportFormat::Rtf), "messages.rtf"},
        std::pair{OptionOf(ExportFormat::AndroidXml), "messages.xml"}}) {
    // Copies: clang 14 cannot capture structured bindings in a lambda.
    const int option = formatOption;
    const char* const file = fileName;
    const std::string earlier = "the earlier export";
    std::ofstream(folder_ / file, std::ios::binary) << earlier;
    // The lambda runs in a child process limited to 4096 bytes per file and returns its report as
    // a string. Writing past the limit fails with EFBIG.
    const std::string report = testing::RunWithFileSizeLimit(4096, [&]() -> std::string {
      try {
        ExportMessages(list_, option, folder_.path(), "/media/Mail", ui_);
      } catch (const IoError& error) {
        // "named" only when the path, EFBIG and the message naming the file all hold. Otherwise
        // the message itself shows up in the failure output.
        return error.path() == (folder_ / file).string() && error.code().value() == EFBIG &&
                       std::string(error.what()).find(file) != std::string::npos
                   ? "named"
                   : error.what();
      }
      return "no error";
    });
    EXPECT_EQ(report, "named") << file;
    // The earlier content is unchanged although the export failed partway.
    EXPECT_EQ(Read(file), earlier) << file;
    // No half-written file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()),
                            std::filesystem::directory_iterator()),
              1)
        << file;
    // Removed so that the next format starts from an empty folder and the count of one holds
    // again.
    std::filesystem::remove(folder_ / file);
  }
}

// The workbook is made in the temporary folder first: a full disk there fails the export with the
// system's reason, keeps the earlier file and leaves nothing behind.
TEST_F(ExportRunTest, ADiskFullWhileTheWorkbookIsMadeKeepsTheEarlierFile) {
  if (!kXlsxInThisBuild) GTEST_SKIP() << "built without XLSX";
  MERVATIL_SKIP_UNLESS_POSIX("fork and setrlimit");
  for (int i = 0; i < 200; ++i)
    testing::AddMessage(list_, kSentImage, "Bernd", "07.01.2002", "10:15:06",
                        std::string(100, 'x'));
  std::ofstream(folder_ / "messages.xlsx", std::ios::binary) << "the earlier export";
  const std::filesystem::path scratch = folder_ / "scratch";
  // A separate folder for TMPDIR, so the test can check afterwards that nothing was left in it.
  std::filesystem::create_directory(scratch);
  const std::string report = testing::RunWithFileSizeLimit(4096, [&]() -> std::string {
    // Set inside the child, so only the export under the size limit sees this temporary folder.
    testing::SetEnvironment("TMPDIR", scratch.string().c_str());
    try {
      ExportMessages(list_, OptionOf(ExportFormat::Xlsx), folder_.path(), "/media/Mail", ui_);
    } catch (const IoError& error) {
      // Only the error code is checked here.
      return error.code().value() == EFBIG ? "full" : error.what();
    }
    return "no error";
  });
  EXPECT_EQ(report, "full");
  EXPECT_EQ(Read("messages.xlsx"), "the earlier export");
  // The half-made workbook does not remain in the temporary folder.
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
}

TEST_F(ExportRunTest, AFailedExportHidesTheWaitBoxAndIsPassedOn) {
  // The target folder does not exist, so the export fails when it opens the file.
  EXPECT_THROW(
      ExportMessages(list_, OptionOf(ExportFormat::Text), folder_ / "missing", "/media/Mail", ui_),
      IoError);
  // The box is hidden before the IoError leaves ExportMessages.
  EXPECT_EQ(ui_.calls.back(), "hide");
}

}  // namespace
}  // namespace mervatil
