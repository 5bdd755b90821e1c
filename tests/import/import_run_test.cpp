#include "import/import_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "listview/sms_list_compare.h"
#include "mail_builder.h"
#include "mail_tree.h"
#include "native_path.h"
#include "platform/errors.h"
#include "posix_only.h"
#include "temp_folder.h"
#include "time_text.h"

namespace mervatil {
namespace {

using samples::Direction;
using samples::MailFile;

// Answers the import's calls and remembers them.
class FakeUi : public ImportUi {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> waitTexts;
  bool waitBoxShown = false;
  int viewerCleared = 0;
  std::string listCaption;

  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowWaitBox(const std::string& text) override {
    waitBoxShown = true;
    waitTexts.push_back(text);
  }
  void SetWaitText(const std::string& text) override { waitTexts.push_back(text); }
  void HideWaitBox() override { waitBoxShown = false; }
  void ProcessPendingMessages() override {}
  void ClearViewerText() override { ++viewerCleared; }
  void SetListCaption(const std::string& text) override { listCaption = text; }
};

std::string Sms(Direction direction, const std::string& number, const std::string& text) {
  return samples::BuildSmsBytes({direction, number, text});
}

MailFile At(const std::string& path, std::string bytes, int minute = 0) {
  return {path, std::move(bytes), LocalDateTime{2002, 1, 7, 10, minute, 0}};
}

class ImportRunTest : public ::testing::Test {
 protected:
  ImportRunTest() : mail_(folder_ / "Mail"), log_(folder_ / "Mervatil.log") {
    list_.SetSortProcedure(
        [](std::vector<const MessageItem*>& items) { SortMessageItems(items, "0"); });
  }

  void Write(const std::vector<MailFile>& files) { samples::WriteMailTree(mail_, files); }

  bool Import(const std::string& folderText) {
    return RunImport(list_, contacts_, folderText, log_, ui_);
  }
  bool Import() { return Import(mail_.string()); }

  std::vector<std::string> LogLines() const {
    std::ifstream in(log_, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::vector<std::string> lines;
    std::string text = content.str();
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2))
      lines.push_back(text.substr(0, at));
    EXPECT_EQ(text, "") << "text after the last line end";
    return lines;
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < list_.Count(); ++i) captions.push_back(list_.ItemAt(i).Caption());
    return captions;
  }

  testing::TempFolder folder_;
  std::filesystem::path mail_;
  std::filesystem::path log_;
  MessageList list_;
  ContactList contacts_;
  FakeUi ui_;
};

TEST_F(ImportRunTest, LogsEveryEntryInWalkOrder) {
  Write({At("F/M", Sms(Direction::Received, "+49123", "Hi"))});
  ASSERT_TRUE(Import());
  const std::string r = mail_.string();
  const auto in = [&](const std::string& below) {
    return r + testing::WithNativeSeparators(below);
  };
  EXPECT_EQ(LogLines(),
            (std::vector<std::string>{"working on: " + in("/."), "working on: " + in("/.."),
                                      "working on: " + in("/F/."), "working on: " + in("/F/.."),
                                      "working on: " + in("/F/M"), "      done: " + in("/F/M"),
                                      "working on: " + in("/F")}));
}

TEST_F(ImportRunTest, ListsEachMessageWithItsFields) {
  Write({At("F/00100001", Sms(Direction::Received, "+49-123", "Hallo"), 1),
         At("F/00100002", Sms(Direction::Sent, "0171", "Tsch\xFC\xDF"), 2)});
  ASSERT_TRUE(Import());
  ASSERT_EQ(list_.Count(), 2u);
  const MessageItem& received = list_.ItemAt(0);
  EXPECT_EQ(received.Caption(), "+49123");
  EXPECT_EQ(received.ImageIndex(), kReceivedImage);
  EXPECT_EQ(received.SubItem(kDateSubItem), "07.01.2002");
  EXPECT_EQ(received.SubItem(kTimeSubItem), testing::TimeText("10:01:00"));
  EXPECT_EQ(received.SubItem(kTextSubItem), "Hallo");
  EXPECT_EQ(received.SubItem(kFileSubItem), (mail_ / "F" / "00100001").string());
  EXPECT_EQ(list_.ItemAt(1).ImageIndex(), kSentImage);
  EXPECT_EQ(list_.ItemAt(1).SubItem(kTextSubItem), "Tsch\xFC\xDF");
  EXPECT_EQ(ui_.listCaption, "2 SMS");
  EXPECT_FALSE(ui_.waitBoxShown);
  EXPECT_FALSE(list_.InUpdate());
}

TEST_F(ImportRunTest, SkipsFoldersIndexFilesAttachmentsAndHiddenEntries) {
  const std::string sms = Sms(Direction::Received, "+49123", "Hi");
  Write({At("F/Index", sms), At("F/INDEX", sms), At("F/MsgIndex", sms), At("F/00100001.jpg", sms),
         At("F/.hidden", sms), At(".H/00100003", sms), At("F/00100002", sms)});
  ASSERT_TRUE(Import());
  ASSERT_EQ(list_.Count(), 1u);
  EXPECT_EQ(list_.ItemAt(0).SubItem(kFileSubItem), (mail_ / "F" / "00100002").string());
  for (const std::string& line : LogLines()) {
    EXPECT_EQ(line.find("hidden"), std::string::npos);
    EXPECT_EQ(line.find(".H"), std::string::npos);
  }
}

TEST_F(ImportRunTest, GatewayMessagesAreListedUnderTheAddressAndNamesComeFromContacts) {
  contacts_.Add("+49123=Anna");
  contacts_.Add("BERND@example.org=Bernd");
  Write({At("F/1", Sms(Direction::Received, "+49123", "Hi"), 1),
         At("F/2", Sms(Direction::Received, "6245", "  bernd@example.org Zug kommt"), 2),
         At("F/3", Sms(Direction::Sent, "6245", "carl@example.org,hi there"), 3),
         At("F/4", Sms(Direction::Sent, "6245", "no address here"), 4)});
  ASSERT_TRUE(Import());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Anna", "Bernd", "carl@example.org,hi", "6245"}));
  // The text is not changed.
  EXPECT_EQ(list_.ItemAt(1).SubItem(kTextSubItem), "  bernd@example.org Zug kommt");
}

TEST_F(ImportRunTest, WaitTextCountsEveryTenthMessage) {
  std::vector<MailFile> files;
  for (int i = 0; i < 25; ++i)
    files.push_back(At("F/" + std::to_string(1000 + i), Sms(Direction::Sent, "+49123", "Hi"), i));
  Write(files);
  ASSERT_TRUE(Import());
  const std::string loading = kLoadingText;
  EXPECT_EQ(ui_.waitTexts,
            (std::vector<std::string>{loading, loading + "\r\n0 SMS", loading + "\r\n10 SMS",
                                      loading + "\r\n20 SMS"}));
  EXPECT_EQ(ui_.listCaption, "25 SMS");
}

TEST_F(ImportRunTest, WrongFolderIsRefusedAndChangesNothing) {
  Write({At("F/1", Sms(Direction::Sent, "+49123", "Hi"))});
  ASSERT_TRUE(Import());
  const auto lines = LogLines();
  for (const std::string& text :
       {std::string("(Your \"Mail\" folder)"), (folder_ / "mail").string()}) {
    EXPECT_FALSE(Import(text));
    EXPECT_EQ(ui_.messages.back(),
              text + ": this seems to be the wrong folder. Please go to setup again.");
  }
  EXPECT_EQ(list_.Count(), 1u);
  EXPECT_EQ(LogLines(), lines);
}

TEST_F(ImportRunTest, FolderTextsThatNameNoFolderOrEndInASeparator) {
  Write({At("F/1", Sms(Direction::Sent, "+49123", "Hi"))});
  ASSERT_TRUE(Import(mail_.string() + "/"));
  EXPECT_EQ(list_.Count(), 1u);
  // "\Mail" anywhere is accepted; a folder that does not exist walks nothing.
  ASSERT_TRUE(Import("C:\\Mailbox\\2002"));
  EXPECT_EQ(list_.Count(), 0u);
  EXPECT_EQ(ui_.listCaption, "0 SMS");
  EXPECT_EQ(LogLines(), std::vector<std::string>{});
}

TEST_F(ImportRunTest, SecondImportStartsFromAnEmptyListAndLog) {
  Write({At("F/1", Sms(Direction::Sent, "+49123", "Hi"))});
  ASSERT_TRUE(Import());
  list_.Select(&list_.ItemAt(0));
  std::filesystem::remove(mail_ / "F" / "1");
  Write({At("F/2", Sms(Direction::Sent, "+49999", "Ho"))});
  ASSERT_TRUE(Import());
  EXPECT_EQ(Captions(), std::vector<std::string>{"+49999"});
  EXPECT_EQ(list_.Selected(), nullptr);
  EXPECT_EQ(ui_.viewerCleared, 2);
  EXPECT_EQ(LogLines().size(), 7u);
}

TEST_F(ImportRunTest, AnErrorHalfwayStillFinishesTheListAndIsPassedOn) {
  Write({At("F/1", Sms(Direction::Sent, "+49111", "Hi"), 5),
         At("F/2", Sms(Direction::Sent, "+49222", "Hi"), 4),
         {"F/3", Sms(Direction::Sent, "+49333", "Hi"), LocalDateTime{1975, 6, 1, 12, 0, 0}},
         At("F/4", Sms(Direction::Sent, "+49444", "Hi"))});
  EXPECT_THROW(Import(), ConversionError);
  // Sorted by date-time, counted, wait box gone, bulk update ended.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"+49222", "+49111"}));
  EXPECT_EQ(ui_.listCaption, "2 SMS");
  EXPECT_FALSE(ui_.waitBoxShown);
  EXPECT_FALSE(list_.InUpdate());
  EXPECT_EQ(LogLines().back(), "working on: " + (mail_ / "F" / "3").string());
}

// The disk fills up while the log is written: the error names the log, the lines written stay,
// and the list is still finished with what was found.
TEST_F(ImportRunTest, AFullDiskUnderTheLogNamesItAndKeepsWhatWasWritten) {
  MERVATIL_SKIP_UNLESS_POSIX("fork and setrlimit");
  std::vector<MailFile> files;
  for (int i = 0; i < 20; ++i)
    files.push_back(At("F/" + std::to_string(i), Sms(Direction::Sent, "+49111", "Hi"), i));
  Write(files);
  constexpr std::uint64_t kRoom = 700;
  const std::string report = testing::RunWithFileSizeLimit(kRoom, [this]() -> std::string {
    try {
      Import();
      return "no error";
    } catch (const IoError& error) {
      return std::to_string(error.code().value()) + " " + ui_.listCaption + " " +
             std::to_string(list_.InUpdate()) + " " + error.what();
    }
  });
  EXPECT_EQ(report.substr(0, report.find(' ')), std::to_string(EFBIG)) << report;
  EXPECT_NE(report.find(log_.string()), std::string::npos) << report;
  EXPECT_NE(report.find(" SMS 0 "), std::string::npos) << "list not finished: " << report;
  EXPECT_EQ(std::filesystem::file_size(log_), kRoom);
  std::ifstream in(log_, std::ios::binary);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "working on: " + mail_.string() + testing::WithNativeSeparators("/.\r"));
}

TEST_F(ImportRunTest, ALogThatCannotBeCreatedStopsBeforeTheWalk) {
  Write({At("F/1", Sms(Direction::Sent, "+49123", "Hi"))});
  log_ = folder_ / "missing" / "Mervatil.log";
  EXPECT_THROW(Import(), IoError);
  EXPECT_EQ(ui_.viewerCleared, 0);
  EXPECT_FALSE(ui_.waitBoxShown);
  EXPECT_FALSE(list_.InUpdate());
}

}  // namespace
}  // namespace mervatil
