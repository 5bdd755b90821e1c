/*
 * Tests the layer below the export run. ExportMessagesToFile writes a list in one format to a
 * path, in overwrite or append mode. WriteTextDocument streams a document in pieces through a
 * callback in a chosen encoding, and CsvDocument builds CSV text with an optional formula guard.
 * The fixture builds a MessageList row by row, exports it to one file in a temporary folder and
 * reads the bytes back. Other cases cover quoting, list order, empty lists, links, and failures to
 * open or write, which surface as IoError with the path and the system error code.
 */
#include "export/message_export.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "posix_only.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

using testing::TempFolder;

// One list row: image marks sent or received, caption names the other party, and the rest become
// sub-items.
struct Message {
  int image;
  std::string caption;
  std::string date;
  std::string time;
  std::string text;
};

// The list keeps the order given: sorting is off.
class MessageExportTest : public ::testing::Test {
 protected:
  MessageExportTest() { list_.SetSortType(SortType::None); }

  void Add(const Message& message) {
    // Sub-items are appended in a fixed order: date, time, text, then a file path.
    const MessageItem& item = list_.Append();
    list_.SetImageIndex(item, message.image);
    list_.SetCaption(item, message.caption);
    list_.AddSubItem(item, message.date);
    list_.AddSubItem(item, message.time);
    list_.AddSubItem(item, message.text);
    // No expected output in this file contains this path.
    list_.AddSubItem(item, "/mnt/Mail/0001/00100001");
  }

  void AddReceivedAndSent() {
    // The text holds code-page bytes above 127, so the encoding conversion is exercised.
    Add({kReceivedImage, "Anna", "24.12.2001", "18:05:09", "Frohe Weihnachten, s\xFC\xDF!"});
    Add({kSentImage, "+49 170 1234567", "25.12.2001", "09:00:00", "Danke"});
  }

  std::string Export(ExportFormat format, ExportFileMode mode = ExportFileMode::Overwrite) {
    ExportMessagesToFile(list_, format, file_, mode);
    // Every call writes the same file, so an append sees what the call before it wrote.
    return ReadFileBytes(file_);
  }

  MessageList list_;
  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "messages.out";
};

TEST_F(MessageExportTest, TextGivesFourLinesPerMessage) {
  AddReceivedAndSent();
  EXPECT_EQ(Export(ExportFormat::Text),
            "Message from: Anna\r\n"
            "24.12.2001 / 18:05:09\r\n"
            "Frohe Weihnachten, s\xFC\xDF!\r\n"
            "\r\n"
            "Message to: +49 170 1234567\r\n"
            "25.12.2001 / 09:00:00\r\n"
            "Danke\r\n"
            "\r\n");
}

// In UTF-8 a name given in Unicode keeps every character, the texts come from the code page;
// in Windows-1252 the name has "?" for what the code page lacks. Long lists come in pieces.
TEST_F(MessageExportTest, Utf8DocumentsKeepNamesInEveryScript) {
  AddReceivedAndSent();
  list_.SetUnicodeCaption(list_.ItemAt(0), "\xC5\x81ukasz \xF0\x9F\x98\x80");
  const auto written = [&](ExportFormat format, ExportEncoding encoding) {
    std::string out;
    // The empty braces give default options; the callback collects every piece into one string.
    WriteTextDocument(list_, format, encoding, {}, [&](std::string_view piece) { out += piece; });
    return out;
  };
  // The first 78 bytes cover the first message only. The caption keeps its Unicode form, while the
  // text's code-page bytes turn into multi-byte UTF-8 sequences.
  EXPECT_EQ(written(ExportFormat::Text, ExportEncoding::Utf8).substr(0, 78),
            "Message from: \xC5\x81ukasz \xF0\x9F\x98\x80\r\n24.12.2001 / 18:05:09\r\n"
            "Frohe Weihnachten, s\xC3\xBC\xC3\x9F!\r\n");
  EXPECT_NE(written(ExportFormat::Csv, ExportEncoding::Utf8)
                .find("\"\";\"\xC5\x81ukasz \xF0\x9F\x98\x80\";\"24.12.2001\""),
            std::string::npos);
  // The first 24 bytes cover the caption line only.
  EXPECT_EQ(written(ExportFormat::Text, ExportEncoding::Windows1252).substr(0, 24),
            "Message from: ?ukasz ?\r\n");
  // Exporting to a file writes exactly the Windows-1252 stream.
  EXPECT_EQ(Export(ExportFormat::Text), written(ExportFormat::Text, ExportEncoding::Windows1252));

  // 4002 messages make the CSV large enough to arrive in more than two pieces.
  for (int i = 0; i < 2000; ++i) AddReceivedAndSent();
  std::size_t pieces = 0;
  std::string whole;
  WriteTextDocument(list_, ExportFormat::Csv, ExportEncoding::Utf8, {},
                    [&](std::string_view piece) {
                      ++pieces;
                      whole += piece;
                    });
  EXPECT_GT(pieces, 2u);
  // The joined pieces match the document collected in one string, so piece boundaries add and drop
  // nothing.
  EXPECT_EQ(whole, written(ExportFormat::Csv, ExportEncoding::Utf8));
  // Renaming in the code page forgets the Unicode name.
  list_.SetCaption(list_.ItemAt(0), "Anna");
  EXPECT_EQ(list_.ItemAt(0).CaptionUtf8(), "Anna");
}

TEST_F(MessageExportTest, CsvPutsCaptionUnderToOrFrom) {
  AddReceivedAndSent();
  // A received message puts its caption under From and leaves To empty; a sent one does the
  // reverse. Every field is quoted, fields are separated by semicolons and rows end in CRLF.
  EXPECT_EQ(Export(ExportFormat::Csv),
            "\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n"
            "\"\";\"Anna\";\"24.12.2001\";\"18:05:09\";\"Frohe Weihnachten, s\xFC\xDF!\"\r\n"
            "\"+49 170 1234567\";\"\";\"25.12.2001\";\"09:00:00\";\"Danke\"\r\n");
}

TEST_F(MessageExportTest, CsvDoublesQuotesAndKeepsLineBreaksInsideTheField) {
  Add({kReceivedImage, "Bob \"the Builder\"", "01.02.2002", "10:11:12",
       "Say \"hi\"\r\n\"to\" her"});
  // Quotes inside a field are doubled, and the CRLF in the text stays inside the quoted field.
  EXPECT_EQ(Export(ExportFormat::Csv),
            "\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n"
            "\"\";\"Bob \"\"the Builder\"\"\";\"01.02.2002\";\"10:11:12\";"
            "\"Say \"\"hi\"\"\r\n\"\"to\"\" her\"\r\n");
}

// What a spreadsheet would run as a formula gets a leading "'"; the bytes stay as they are
// without the guard.
TEST_F(MessageExportTest, TheCsvTextGuardMarksTextsThatLookLikeFormulas) {
  Add({kReceivedImage, "+49170", "01.02.2002", "10:11:12", "=SUM(1;2)"});
  Add({kSentImage, "-1", "01.02.2002", "10:11:13", "@home"});
  Add({kSentImage, "0171", "01.02.2002", "10:11:14", "\tTab"});
  Add({kSentImage, "Anna", "01.02.2002", "10:11:15", "\rCR, then \"=quoted\" a=b +c"});
  const std::string header = "\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n";
  ExportContext guarded;
  guarded.csvTextGuard = true;
  // Guarded are captions and texts whose first character is +, -, =, @, a tab or a CR. "0171"
  // starts with a digit and stays as it is. An = or + later in the text, even right after a quote,
  // gets no mark.
  EXPECT_EQ(
      CsvDocument(list_, guarded),
      header +
          "\"\";\"'+49170\";\"01.02.2002\";\"10:11:12\";\"'=SUM(1;2)\"\r\n"
          "\"'-1\";\"\";\"01.02.2002\";\"10:11:13\";\"'@home\"\r\n"
          "\"0171\";\"\";\"01.02.2002\";\"10:11:14\";\"'\tTab\"\r\n"
          "\"Anna\";\"\";\"01.02.2002\";\"10:11:15\";\"'\rCR, then \"\"=quoted\"\" a=b +c\"\r\n");
  // A default context leaves the guard off, so no apostrophe appears anywhere.
  EXPECT_EQ(CsvDocument(list_, {}).find('\''), std::string::npos);
}

TEST_F(MessageExportTest, TextLeavesQuotesAndLineBreaksAlone) {
  Add({kSentImage, "\"Bob\"", "01.02.2002", "10:11:12", "Say \"hi\"\r\nbye"});
  EXPECT_EQ(Export(ExportFormat::Text),
            "Message to: \"Bob\"\r\n01.02.2002 / 10:11:12\r\nSay \"hi\"\r\nbye\r\n\r\n");
}

TEST_F(MessageExportTest, RowsFollowTheListOrderAfterSorting) {
  AddReceivedAndSent();
  list_.SetSortProcedure(
      [](std::vector<const MessageItem*>& items) { std::swap(items.front(), items.back()); });
  list_.Sort();
  const std::string csv = Export(ExportFormat::Csv);
  // The export follows the sorted order, not the order of insertion.
  EXPECT_LT(csv.find("Danke"), csv.find("Weihnachten"));
}

TEST_F(MessageExportTest, EmptyListGivesEmptyTextAndCsvHeaderAlone) {
  // An empty list gives no bytes for text, but CSV still writes its header line.
  EXPECT_EQ(Export(ExportFormat::Text), "");
  EXPECT_EQ(Export(ExportFormat::Csv), "\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n");
}

TEST_F(MessageExportTest, AppendKeepsTheOldContentAndRepeatsTheCsvHeader) {
  Add({kReceivedImage, "Anna", "24.12.2001", "18:05:09", "Hi"});
  const std::string once = Export(ExportFormat::Csv);
  // Append writes the whole document again, header included.
  EXPECT_EQ(Export(ExportFormat::Csv, ExportFileMode::Append), once + once);

  const std::string text = Export(ExportFormat::Text);
  EXPECT_EQ(Export(ExportFormat::Text, ExportFileMode::Append), text + text);
}

TEST_F(MessageExportTest, OverwriteReplacesALongerFile) {
  Add({kSentImage, "1", "24.12.2001", "18:05:09", "x"});
  {
    // The 1000-byte file is longer than the export, so a leftover tail would show if overwrite did
    // not truncate.
    std::FILE* old = std::fopen(file_.string().c_str(), "wb");
    ASSERT_NE(old, nullptr);
    const std::string filler(1000, 'z');
    std::fwrite(filler.data(), 1, filler.size(), old);
    std::fclose(old);
  }
  EXPECT_EQ(Export(ExportFormat::Text), "Message to: 1\r\n24.12.2001 / 18:05:09\r\nx\r\n\r\n");
}

struct Unwritable {
  const char* name;
  const char* relativePath;  // under the test's folder; "" is the folder itself
  ExportFileMode mode;
  // The errno value the IoError must carry.
  int error;
};

class UnwritableExportTest : public MessageExportTest,
                             public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableExportTest, ThrowsIoErrorNamingTheFile) {
  const Unwritable& c = GetParam();
  Add({kSentImage, "1", "24.12.2001", "18:05:09", "x"});
  const std::filesystem::path path = folder_ / c.relativePath;
  try {
    // Both modes fail at opening, because the folder is missing or the path is the folder itself.
    ExportMessagesToFile(list_, ExportFormat::Csv, path, c.mode);
    FAIL() << "no exception";
  } catch (const IoError& error) {
    EXPECT_EQ(error.path(), path.string());
    EXPECT_EQ(error.code().value(), c.error);
    // what() contains the path, so the message alone tells which file failed.
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableExportTest,
    ::testing::Values(
        Unwritable{"MissingFolder", "missing/messages.csv", ExportFileMode::Overwrite, ENOENT},
        Unwritable{"MissingFolderAppend", "missing/messages.csv", ExportFileMode::Append, ENOENT},
        Unwritable{"Directory", "", ExportFileMode::Overwrite, EISDIR},
        Unwritable{"DirectoryAppend", "", ExportFileMode::Append, EISDIR}),
    [](const auto& info) { return std::string(info.param.name); });

// A device that accepts no data: the write failure surfaces with the system's reason.
TEST_F(MessageExportTest, FullDeviceThrowsIoError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Add({kSentImage, "1", "24.12.2001", "18:05:09", "x"});
  try {
    // On Linux, /dev/full opens fine but fails every write with ENOSPC.
    ExportMessagesToFile(list_, ExportFormat::Text, "/dev/full", ExportFileMode::Overwrite);
    FAIL() << "no exception";
  } catch (const IoError& error) {
    EXPECT_EQ(error.path(), "/dev/full");
    EXPECT_EQ(error.code().value(), ENOSPC);
  }
}

TEST_F(MessageExportTest, AFileReachedThroughALinkIsReplacedWhereItLiesWithItsPermissions) {
  MERVATIL_SKIP_UNLESS_POSIX("symbolic links anyone may make");
  Add({kSentImage, "1", "24.12.2001", "18:05:09", "x"});
  const std::filesystem::path real = folder_ / "real.txt";
  std::ofstream(real, std::ios::binary) << "old";
  std::filesystem::permissions(real, std::filesystem::perms(0640));
  // A relative target, so the link resolves to real.txt in the same folder.
  std::filesystem::create_symlink("real.txt", file_);
  // Appending through the link adds to real.txt; the link stays a link.
  ExportMessagesToFile(list_, ExportFormat::Text, file_, ExportFileMode::Append);
  EXPECT_TRUE(std::filesystem::is_symlink(file_));
  EXPECT_EQ(ReadFileBytes(real), "oldMessage to: 1\r\n24.12.2001 / 18:05:09\r\nx\r\n\r\n");
  // Mode 0640 survives the write, so the file keeps the permissions it had.
  EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0640));
  // Nothing else is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()),
                          std::filesystem::directory_iterator()),
            2);
}

}  // namespace
}  // namespace mervatil
