/*
 * Tests RunImport and ImportFolders. They walk a mail folder tree written into a temporary folder,
 * list each SMS file found as a MessageItem, log every walked entry to a CRLF log, and report to
 * an ImportUi. FakeUi records every call so the tests can check captions, wait texts, messages and
 * failures. The tests cover walk order and log format, skipped names, contact names, progress,
 * refused or unopenable folders, and errors halfway. They also cover going on past unreadable
 * files, size and permission limits, and merging several folders so that repeats are listed once.
 */
#include "import/import_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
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
  // messages holds every ShowMessage text. waitTexts holds the text the wait box opened with and
  // each later update, in order, so a test can compare the whole progress sequence.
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
  // Each failure text is kept, and the answer is goOn. That is false unless a test sets it, so by
  // default the first unreadable file ends the import.
  bool GoOnAfterFailure(const std::exception& error) override {
    failures.push_back(error.what());
    return goOn;
  }

  bool goOn = false;
  std::vector<std::string> failures;
};

std::string Sms(Direction direction, const std::string& number, const std::string& text) {
  return samples::BuildSmsBytes({direction, number, text});
}

// Every file gets 7 January 2002, 10:minute:00. The minute lets a test set the order that sorting
// by date and time gives.
MailFile At(const std::string& path, std::string bytes, int minute = 0) {
  return {path, std::move(bytes), LocalDateTime{2002, 1, 7, 10, minute, 0}};
}

class ImportRunTest : public ::testing::Test {
 protected:
  // The mail folder and the log both lie inside the temporary folder. A test may point log_
  // elsewhere before calling Import.
  ImportRunTest() : mail_(folder_ / "Mail"), log_(folder_ / "Mervatil.log") {
    list_.SetSortProcedure(
        [](std::vector<const MessageItem*>& items) { SortMessageItems(items, "0"); });
  }

  void Write(const std::vector<MailFile>& files) { samples::WriteMailTree(mail_, files); }

  // folderText is passed as the user would type it. The no-argument form uses the mail folder's
  // own path.
  bool Import(const std::string& folderText) {
    return RunImport(list_, contacts_, folderText, log_, ui_);
  }
  bool Import() { return Import(mail_.string()); }

  // The log is read in binary so "\r\n" survives the split. Any text after the last "\r\n" fails
  // the test, so every log line must end with CRLF.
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

// The "." and ".." entries are logged too. A folder's own "working on" line comes after its
// contents: F is logged after F/M. Only the message file gets a "done" line.
TEST_F(ImportRunTest, LogsEveryEntryInWalkOrder) {
  Write({At("F/M", Sms(Direction::Received, "+49123", "Hi"))});
  ASSERT_TRUE(Import());
  const std::string r = mail_.string();
  const auto in = [&](const std::string& below) {
    // Turns "/" into the platform's separator so the expected paths match the logged ones.
    return r + testing::WithNativeSeparators(below);
  };
  EXPECT_EQ(LogLines(),
            (std::vector<std::string>{"working on: " + in("/."), "working on: " + in("/.."),
                                      "working on: " + in("/F/."), "working on: " + in("/F/.."),
                                      "working on: " + in("/F/M"), "      done: " + in("/F/M"),
                                      "working on: " + in("/F")}));
}

// The caption is the number without its "-": "+49-123" gives "+49123". The image index follows the
// direction. Date, time, text and file path are sub-items, and the time is built by
// testing::TimeText.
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

// "Index", "INDEX", "MsgIndex", the ".jpg" file, the ".hidden" file and everything under the ".H"
// folder are all passed over, leaving only F/00100002. Hidden entries must not even reach the log.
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
  // Each keeps the number it was found under beside the name.
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < list_.Count(); ++i) numbers.push_back(list_.ItemAt(i).Number());
  EXPECT_EQ(numbers, (std::vector<std::string>{"+49123", "bernd@example.org", "carl@example.org,hi",
                                               "6245"}));
  // The text is not changed.
  EXPECT_EQ(list_.ItemAt(1).SubItem(kTextSubItem), "  bernd@example.org Zug kommt");
}

// With 25 messages the count is shown at 0, 10 and 20, each after the plain loading text. The
// final count of 25 goes to the list caption instead.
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

// The first import gives a list and a log that the refused calls must leave alone. A placeholder
// text is refused, and so is a path whose last part is "mail" in lowercase.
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

// A card reader removed, a share gone: the messages listed from it and their log stay.
TEST_F(ImportRunTest, FolderTextsThatNameNoFolderOrEndInASeparator) {
  Write({At("F/1", Sms(Direction::Sent, "+49123", "Hi"))});
  // A trailing separator is accepted and imports normally.
  ASSERT_TRUE(Import(mail_.string() + "/"));
  EXPECT_EQ(list_.Count(), 1u);
  const auto lines = LogLines();
  ui_.listCaption.clear();
  // "\Mail" anywhere is accepted, yet a folder that cannot be opened changes nothing.
  for (const std::string& text :
       {std::string("C:\\Mailbox\\2002"), (folder_ / "gone" / "Mail").string(),
        (mail_ / "F" / "1").string()}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Import(text));
    ASSERT_FALSE(ui_.messages.empty());
    // The expected reason is taken from FolderOpenProblem itself, so the test does not depend on
    // the platform's wording.
    const std::string reason = FolderOpenProblem(text).value_or("opened");
    EXPECT_EQ(ui_.messages.back(), text + ": this folder cannot be opened (" + reason +
                                       "). The listed messages stay as they are.");
  }
  // A missing folder reports the system's ENOENT text, and a file given as the folder reports the
  // ENOTDIR text.
  EXPECT_EQ(FolderOpenProblem(folder_.path().string() + "/gone"),
            std::generic_category().message(ENOENT));
  EXPECT_EQ(FolderOpenProblem((mail_ / "F" / "1").string()),
            std::generic_category().message(ENOTDIR));
  EXPECT_EQ(list_.Count(), 1u);
  // The one viewer clear comes from the first, successful import. The refused attempts clear
  // neither the viewer nor the caption, and they never show the wait box.
  EXPECT_EQ(ui_.viewerCleared, 1);
  EXPECT_EQ(ui_.listCaption, "");
  EXPECT_FALSE(ui_.waitBoxShown);
  EXPECT_EQ(LogLines(), lines);
}

// The second import drops the earlier item and the selection that pointed at it, and clears the
// viewer again. Its log is rewritten, not appended to: seven lines, like a one-file walk.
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

// F/3's 1975 date makes the import throw ConversionError, so F/4 is never reached. F/1 and F/2 are
// still sorted by time, so minute 4 comes before minute 5.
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
  // Runs only where fork and setrlimit exist. The file size limit kRoom is in force while the
  // lambda runs. Everything checked afterwards is packed into the returned string: error code,
  // caption, InUpdate as 0 or 1, and error text.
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
  // " SMS 0 " means the list caption was set after the error and the bulk update was closed.
  EXPECT_NE(report.find(" SMS 0 "), std::string::npos) << "list not finished: " << report;
  EXPECT_EQ(std::filesystem::file_size(log_), kRoom);
  std::ifstream in(log_, std::ios::binary);
  std::string first;
  std::getline(in, first);
  // std::getline splits at '\n', so the first complete line keeps its '\r'.
  EXPECT_EQ(first, "working on: " + mail_.string() + testing::WithNativeSeparators("/.\r"));
}

TEST_F(ImportRunTest, ALogThatCannotBeCreatedStopsBeforeTheWalk) {
  Write({At("F/1", Sms(Direction::Sent, "+49123", "Hi"))});
  // The log's folder does not exist, so creating the log throws before the walk. The viewer is not
  // cleared, no wait box is shown and no update is begun.
  log_ = folder_ / "missing" / "Mervatil.log";
  EXPECT_THROW(Import(), IoError);
  EXPECT_EQ(ui_.viewerCleared, 0);
  EXPECT_FALSE(ui_.waitBoxShown);
  EXPECT_FALSE(list_.InUpdate());
}

// A file far larger than any message file is refused before it is read: the walk stops at it
// as at any unreadable file, naming it.
TEST_F(ImportRunTest, AFileLargerThanAnyMessageIsNotRead) {
  Write({At("F/1", Sms(Direction::Sent, "+49111", "Hi"))});
  const std::filesystem::path huge = mail_ / "F" / "2";
  std::ofstream(huge).close();
  // resize_file sets the size without writing data. One byte over kMaxMessageFileBytes is refused
  // with EFBIG and a text naming the file, while F/1, found earlier, stays listed.
  std::filesystem::resize_file(huge, kMaxMessageFileBytes + 1);  // sparse
  try {
    Import();
    ADD_FAILURE() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(std::string(error.what()), "file too large to be a message: " + huge.string());
    EXPECT_EQ(error.code().value(), EFBIG);
  }
  EXPECT_EQ(Captions(), (std::vector<std::string>{"+49111"}));
  // One byte less is a file like any other (here one that holds no SMS).
  std::filesystem::resize_file(huge, kMaxMessageFileBytes);
  EXPECT_TRUE(Import());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"+49111"}));
}

// Told to go on, the walk passes every file it cannot read (each reported once, in walk order)
// and lists everything else; a failed file gets no "done" line.
TEST_F(ImportRunTest, GoesOnPastFilesItCannotReadWhenTold) {
  Write({At("F/1", Sms(Direction::Sent, "+49111", "Hi"), 1),
         {"F/2", Sms(Direction::Sent, "+49222", "Hi"), LocalDateTime{1975, 6, 1, 12, 0, 0}},
         At("F/4", Sms(Direction::Sent, "+49444", "Hi"), 4)});
  const std::filesystem::path huge = mail_ / "F" / "3";
  std::ofstream(huge).close();
  // 2 << 30 is 2147483648 bytes. F/2 fails on its 1975 date and F/3 on its size, and both are
  // reported in walk order while F/1 and F/4 are listed.
  std::filesystem::resize_file(huge, std::uintmax_t{2} << 30);
  ui_.goOn = true;
  ASSERT_TRUE(Import());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"+49111", "+49444"}));
  ASSERT_EQ(ui_.failures.size(), 2u);
  EXPECT_NE(ui_.failures[0].find((mail_ / "F" / "2").string()), std::string::npos);
  EXPECT_EQ(ui_.failures[1], "file too large to be a message: " + huge.string());
  const std::vector<std::string> log = LogLines();
  EXPECT_EQ(std::count(log.begin(), log.end(), "      done: " + huge.string()), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "working on: " + huge.string()), 1);
}

TEST_F(ImportRunTest, AFileWithoutReadPermissionIsNamedWithTheSystemsReason) {
  Write({At("F/1", Sms(Direction::Sent, "+49111", "Hi"), 1),
         At("F/2", Sms(Direction::Sent, "+49222", "Hi"), 2)});
  std::filesystem::permissions(mail_ / "F" / "1", std::filesystem::perms::none);
  // Some users, such as root, can still open the file, and then the permission case cannot be
  // shown.
  if (std::ifstream(mail_ / "F" / "1").is_open())
    GTEST_SKIP() << "this user reads files without read permission (root)";
  ui_.goOn = true;
  ASSERT_TRUE(Import());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"+49222"}));
  ASSERT_EQ(ui_.failures.size(), 1u);
  // The failure text is the path, ": ", then the system's EACCES text.
  EXPECT_EQ(ui_.failures[0],
            (mail_ / "F" / "1").string() + ": " + std::generic_category().message(EACCES));
}

class ImportFoldersTest : public ImportRunTest {
 protected:
  std::size_t ImportAll(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::string> texts;
    for (const auto& folder : folders) texts.push_back(folder.string());
    // Starting at 99 shows that ImportFolders sets the repeat count rather than adding to it.
    std::size_t repeats = 99;
    ImportFolders(list_, texts, log_, ui_, repeats);
    return repeats;
  }
};

// Two backups of one phone: a message of the second that the first held already is listed once;
// one that differs in direction, number, date, time or text is another message.
TEST_F(ImportFoldersTest, AMessageThatAnEarlierFolderHeldIsListedOnce) {
  // Both folders end in "Mail", so neither is refused as the wrong folder.
  const std::filesystem::path older = folder_ / "2001" / "Mail";
  const std::filesystem::path newer = folder_ / "2002" / "Mail";
  samples::WriteMailTree(older, {At("A/1", Sms(Direction::Received, "+49111", "Hi"), 1),
                                 At("A/2", Sms(Direction::Sent, "+49222", "Ja"), 2)});
  samples::WriteMailTree(newer, {// the same two messages, under other names
                                 At("B/7", Sms(Direction::Received, "+49111", "Hi"), 1),
                                 At("B/8", Sms(Direction::Sent, "+49222", "Ja"), 2),
                                 // each differs from the first in one field
                                 At("C/1", Sms(Direction::Sent, "+49111", "Hi"), 1),
                                 At("C/2", Sms(Direction::Received, "+49112", "Hi"), 1),
                                 At("C/3", Sms(Direction::Received, "+49111", "Hi!"), 1),
                                 At("C/4", Sms(Direction::Received, "+49111", "Hi"), 3),
                                 {"C/5", Sms(Direction::Received, "+49111", "Hi"),
                                  LocalDateTime{2002, 1, 8, 10, 1, 0}}});
  // B/7 and B/8 repeat A/1 and A/2, giving 2 repeats. C/1 to C/5 each differ in one field, so 2 +
  // 5 = 7 items are listed, and the earlier folder's copy is the one kept.
  EXPECT_EQ(ImportAll({older, newer}), 2u);
  EXPECT_EQ(list_.Count(), 7u);
  std::vector<std::string> files;
  for (std::size_t i = 0; i < list_.Count(); ++i)
    files.push_back(list_.ItemAt(i).SubItem(kFileSubItem));
  EXPECT_EQ(std::count(files.begin(), files.end(), (newer / "B" / "7").string()), 0);
  EXPECT_EQ(std::count(files.begin(), files.end(), (older / "A" / "1").string()), 1);
  EXPECT_EQ(ui_.listCaption, "7 SMS");
  // One log: both walks, every entry; the repeats have no "done" line.
  const std::vector<std::string> log = LogLines();
  // The log starts with the older folder's "." entry and ends with the newer folder's last folder,
  // C. The repeat B/7 is logged as worked on but gets no "done" line.
  EXPECT_EQ(log.front(), "working on: " + older.string() + testing::WithNativeSeparators("/."));
  EXPECT_EQ(std::count(log.begin(), log.end(), "working on: " + (newer / "B" / "7").string()), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "      done: " + (newer / "B" / "7").string()), 0);
  EXPECT_EQ(log.back(), "working on: " + (newer / "C").string());
}

// Copies of one message inside one folder are each listed, as a single import lists them; the
// same folder given twice lists everything once.
TEST_F(ImportFoldersTest, RepeatsWithinOneFolderStayAndAFolderGivenTwiceCountsOnce) {
  Write({At("F/1", Sms(Direction::Received, "+49111", "Hi"), 1),
         At("F/2", Sms(Direction::Received, "+49111", "Hi"), 1)});
  EXPECT_EQ(ImportAll({mail_}), 0u);
  EXPECT_EQ(list_.Count(), 2u);
  // Giving the same folder twice makes both of its files repeats. A count of 2 rather than 4 also
  // shows that the call starts from an empty list.
  EXPECT_EQ(ImportAll({mail_, mail_}), 2u);
  EXPECT_EQ(list_.Count(), 2u);
}

}  // namespace
}  // namespace mervatil
