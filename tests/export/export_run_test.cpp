#include "export/export_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "file_size_limit.h"
#include "message_list_fill.h"
#include "platform/errors.h"
#include "posix_only.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

// Records the export's calls in order and answers the question.
class RecordingUi : public ExportUi {
 public:
  std::vector<std::string> calls;
  bool overwrite = true;
  void ShowWaitBox(const std::string& text) override { calls.push_back("show " + text); }
  void SetWaitText(const std::string& text) override { calls.push_back("text " + text); }
  void HideWaitBox() override { calls.push_back("hide"); }
  bool AskOverwrite(const std::string& title, const std::string& question) override {
    calls.push_back("ask " + title + " " + question);
    return overwrite;
  }
  void PauseProcessingMessages() override { calls.push_back("pause"); }
};

class ExportRunTest : public ::testing::Test {
 protected:
  ExportRunTest() {
    list_.SetSortType(SortType::None);
    testing::AddMessage(list_, kReceivedImage, "Anna", "07.01.2002", "10:15:06", "Hi");
  }
  std::string Read(const char* name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }
  testing::TempFolder folder_;
  MessageList list_;
  RecordingUi ui_;
};

const std::string kTextExport = "Message from: Anna\r\n07.01.2002 / 10:15:06\r\nHi\r\n\r\n";

TEST_F(ExportRunTest, TextExportShowsWaitTextWritesAndEndsWithReady) {
  ExportMessages(list_, kTextExportOption, folder_.path(), "/media/Mail", ui_);
  EXPECT_EQ(Read("messages.txt"), kTextExport);
  EXPECT_EQ(ui_.calls,
            (std::vector<std::string>{"show Please wait while SMS messages are exported (TXT)...",
                                      "text Ready! ", "pause", "hide"}));
}

TEST_F(ExportRunTest, AnExistingFileIsOverwrittenOrAppendedToAsAnswered) {
  ExportMessages(list_, kCsvExportOption, folder_.path(), "/media/Mail", ui_);
  ui_.calls.clear();
  ui_.overwrite = false;
  ExportMessages(list_, kCsvExportOption, folder_.path(), "/media/Mail", ui_);
  const std::string once =
      "\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n"
      "\"\";\"Anna\";\"07.01.2002\";\"10:15:06\";\"Hi\"\r\n";
  EXPECT_EQ(Read("messages.csv"), once + once);
  EXPECT_EQ(ui_.calls[1],
            "ask Caution! File exists already!\r\nOverwrite [Press \"Yes\"] or Append [Press "
            "\"No\"] ?");
  ui_.overwrite = true;
  ExportMessages(list_, kCsvExportOption, folder_.path(), "/media/Mail", ui_);
  EXPECT_EQ(Read("messages.csv"), once);
}

TEST_F(ExportRunTest, HtmlAndRtfAreWrittenWithTheirOwnWaitTexts) {
  const struct {
    int option;
    const char* file;
    const char* wait;
    const char* start;
  } cases[] = {
      {kHtmlExportOption, "messages.html", "HTML", "<!DOCTYPE html>"},
      {kRtfExportOption, "messages.rtf", "RTF", "{\\rtf1\\ansi\\ansicpg1252"},
  };
  for (const auto& c : cases) {
    ui_.calls.clear();
    ExportMessages(list_, c.option, folder_.path(), "/media/Mail", ui_);
    EXPECT_EQ(ui_.calls, (std::vector<std::string>{std::string("show Please wait while SMS "
                                                               "messages are exported (") +
                                                       c.wait + ")...",
                                                   "text Ready! ", "pause", "hide"}));
    const std::string document = Read(c.file);
    EXPECT_EQ(document.rfind(c.start, 0), 0u) << document;
    EXPECT_NE(document.find("/media/Mail"), std::string::npos);
  }
}

TEST_F(ExportRunTest, AnExistingDocumentIsReplacedOnYesAndLeftAloneOnNo) {
  for (const auto& [option, file] : {std::pair{kHtmlExportOption, "messages.html"},
                                     std::pair{kRtfExportOption, "messages.rtf"}}) {
    std::ofstream(folder_ / file) << "old";
    ui_.calls.clear();
    ui_.overwrite = false;
    ExportMessages(list_, option, folder_.path(), "/media/Mail", ui_);
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(ui_.calls[1], "ask Caution! File exists already!\r\nOverwrite it?");
    EXPECT_EQ(ui_.calls.back(), "hide");
    ui_.overwrite = true;
    ExportMessages(list_, option, folder_.path(), "/media/Mail", ui_);
    EXPECT_NE(Read(file).find("Anna"), std::string::npos);
  }
}

// The disk fills up while the export is written: a child process may write 4 KiB at most. The
// error names the file, and the file exported before is still there as it was.
TEST_F(ExportRunTest, ADiskFullDuringTheExportKeepsTheEarlierFile) {
  MERVATIL_SKIP_UNLESS_POSIX("fork and setrlimit");
  for (int i = 0; i < 200; ++i)
    testing::AddMessage(list_, kSentImage, "Bernd", "07.01.2002", "10:15:06",
                        std::string(100, 'x'));
  for (const auto& [option, file] :
       {std::pair{kTextExportOption, "messages.txt"}, std::pair{kCsvExportOption, "messages.csv"},
        std::pair{kHtmlExportOption, "messages.html"},
        std::pair{kRtfExportOption, "messages.rtf"}}) {
    const std::string earlier = "the earlier export";
    std::ofstream(folder_ / file) << earlier;
    const std::string report = testing::RunWithFileSizeLimit(4096, [&]() -> std::string {
      try {
        ExportMessages(list_, option, folder_.path(), "/media/Mail", ui_);
      } catch (const IoError& error) {
        return error.path() == (folder_ / file).string() && error.code().value() == EFBIG &&
                       std::string(error.what()).find(file) != std::string::npos
                   ? "named"
                   : error.what();
      }
      return "no error";
    });
    EXPECT_EQ(report, "named") << file;
    EXPECT_EQ(Read(file), earlier) << file;
    // No half-written file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()),
                            std::filesystem::directory_iterator()),
              1)
        << file;
    std::filesystem::remove(folder_ / file);
  }
}

TEST_F(ExportRunTest, AFailedExportHidesTheWaitBoxAndIsPassedOn) {
  EXPECT_THROW(ExportMessages(list_, kTextExportOption, folder_ / "missing", "/media/Mail", ui_),
               IoError);
  EXPECT_EQ(ui_.calls.back(), "hide");
}

}  // namespace
}  // namespace mervatil
