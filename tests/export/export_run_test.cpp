#include "export/export_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "message_list_fill.h"
#include "platform/errors.h"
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
  ExportMessages(list_, kTextExportOption, folder_.path(), ui_);
  EXPECT_EQ(Read("messages.txt"), kTextExport);
  EXPECT_EQ(ui_.calls,
            (std::vector<std::string>{"show Please wait while SMS messages are exported (TXT)...",
                                      "text Ready! ", "pause", "hide"}));
}

TEST_F(ExportRunTest, AnExistingFileIsOverwrittenOrAppendedToAsAnswered) {
  ExportMessages(list_, kCsvExportOption, folder_.path(), ui_);
  ui_.calls.clear();
  ui_.overwrite = false;
  ExportMessages(list_, kCsvExportOption, folder_.path(), ui_);
  const std::string once =
      "\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n"
      "\"\";\"Anna\";\"07.01.2002\";\"10:15:06\";\"Hi\"\r\n";
  EXPECT_EQ(Read("messages.csv"), once + once);
  EXPECT_EQ(ui_.calls[1],
            "ask Caution! File exists already!\r\nOverwrite [Press \"Yes\"] or Append [Press "
            "\"No\"] ?");
  ui_.overwrite = true;
  ExportMessages(list_, kCsvExportOption, folder_.path(), ui_);
  EXPECT_EQ(Read("messages.csv"), once);
}

TEST_F(ExportRunTest, HtmlAndRtfWriteNothingButStillPause) {
  for (const int option : {1, 2}) {
    ui_.calls.clear();
    ExportMessages(list_, option, folder_.path(), ui_);
    EXPECT_EQ(ui_.calls, (std::vector<std::string>{"text Ready! ", "pause", "hide"}));
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(ExportRunTest, AFailedExportHidesTheWaitBoxAndIsPassedOn) {
  EXPECT_THROW(ExportMessages(list_, kTextExportOption, folder_ / "missing", ui_), IoError);
  EXPECT_EQ(ui_.calls.back(), "hide");
}

}  // namespace
}  // namespace mervatil
