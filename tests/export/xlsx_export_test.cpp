/*
 * Tests XlsxDocument, which turns the message list into workbook bytes. Read writes those bytes to
 * a file and runs an external reader script through ReadDocument. The reader's JSON gives the
 * sheets, frozen rows, autofilter range, formula count and each row's cells with kind, value,
 * format, bold and wrap. Dates and times are compared with serial day numbers from Serial. Every
 * test is skipped when XLSX is not in the build.
 */
#include "export/xlsx_export.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "document_reader.h"
#include "message_list_fill.h"
#include "platform/codepage.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

using nlohmann::json;

// A spreadsheet's day number: days since 30.12.1899, the time of day as the fraction.
double Serial(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
              int second = 0) {
  using namespace std::chrono;
  // For example, 07.01.2002 lies 37263 days after the base and 10:15:06 adds 36906/86400, about
  // 0.42715.
  const auto days =
      sys_days(std::chrono::year(year) / month / day) - sys_days(1899y / December / 30);
  return days.count() + (hour * 3600 + minute * 60 + second) / 86400.0;
}

class XlsxExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp ends the test before its body runs.
    if (!kXlsxInThisBuild) GTEST_SKIP() << "built without XLSX";
    list_.SetSortType(SortType::None);
  }

  // The workbook as read_xlsx_export.py sees it.
  json Read() {
    const std::string path = (folder_ / "messages.xlsx").string();
    // A fixed mail path and export time make the workbook the same on every run.
    const std::string bytes = XlsxDocument(list_, {"/media/Mail", {2026, 12, 17, 4, 30, 0}});
    std::ofstream(path, std::ios::binary) << bytes;
    return testing::ReadDocument({MERVATIL_PYTHON, MERVATIL_XLSX_READER, path});
  }

  MessageList list_;
  testing::TempFolder folder_;
};

// What a reader finds in one cell; blank when the cell is not there.
json Cell(const json& row, const std::string& column) {
  // Cells are found by column letter, because the reader lists only the cells that exist.
  for (const json& cell : row)
    if (cell["column"] == column) return cell;
  // A missing cell reads as blank, so callers need no separate check.
  return {{"kind", "blank"}};
}

TEST_F(XlsxExportTest, CellsAreTextsDatesAndTimesAsASpreadsheetReadsThem) {
  // Numbers that a spreadsheet would turn into numbers, texts it would run as formulas, the code
  // page's letters, a control character, a line break and a text that looks like a cell code.
  testing::AddMessage(list_, kSentImage, "+491711234567", "07.01.2002", "10:15:06",
                      "=HYPERLINK(\"http://example.org\",\"click me\")");
  testing::AddMessage(list_, kReceivedImage, "01711234567", "31.12.2001", "23:59:58", "=SUM(1;2)");
  testing::AddMessage(list_, kReceivedImage, "J\xFCrgen", "29.02.2004", "00:00:00",
                      "Gr\xFC\xDF"
                      "e \x80 a\x01"
                      "b _x0041_ \r\nZeile 2\rZeile 3");
  testing::AddMessage(list_, kSentImage, "-5", "no date", "no time", "");

  const json read = Read();
  EXPECT_EQ(read["sheets"], json({"SMS messages"}));
  EXPECT_EQ(read["frozen_rows"], 1);
  EXPECT_EQ(read["frozen_state"], "frozen");
  // Six columns and a header plus four rows give A1:F5.
  EXPECT_EQ(read["autofilter"], "A1:F5");
  // No cell became a formula, although two texts start with "=".
  EXPECT_EQ(read["formulas"], 0);
  ASSERT_EQ(read["rows"].size(), 5u);

  const json& header = read["rows"][0];
  const std::vector<std::string> headers = {"To",   "From",          "Date",
                                            "Time", "Date and time", "Message"};
  ASSERT_EQ(header.size(), headers.size());
  for (std::size_t i = 0; i < headers.size(); ++i) {
    EXPECT_EQ(header[i]["value"], headers[i]);
    EXPECT_TRUE(header[i]["bold"].get<bool>()) << headers[i];
  }

  struct Expected {
    const char* party;  // column of the caption
    std::string caption;
    double date;
    double time;
    std::string text;
  };
  // A sent message puts its caption in A, a received one in B. Times are day fractions counted
  // from the base day, so 00:00:00 is 0. In the texts, code-page bytes are converted to UTF-8, the
  // control byte and "_x0041_" stay literal, and both CRLF and a lone CR become LF.
  const Expected expected[] = {
      {"A", "+491711234567", Serial(2002, 1, 7), Serial(1899, 12, 30, 10, 15, 6),
       "=HYPERLINK(\"http://example.org\",\"click me\")"},
      {"B", "01711234567", Serial(2001, 12, 31), Serial(1899, 12, 30, 23, 59, 58), "=SUM(1;2)"},
      {"B", "J\xC3\xBCrgen", Serial(2004, 2, 29), 0,
       "Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC a\x01"
       "b _x0041_ \nZeile 2\nZeile 3"},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Expected& e = expected[i];
    const json& row = read["rows"][i + 1];
    const json party = Cell(row, e.party);
    EXPECT_EQ(party["kind"], "text") << i;
    EXPECT_EQ(party["value"], e.caption) << i;
    // "@" is the text format, so long numbers and a leading + stay text.
    EXPECT_EQ(party["format"], "@") << i;
    EXPECT_EQ(Cell(row, e.party == std::string("A") ? "B" : "A")["kind"], "blank") << i;

    const json date = Cell(row, "C");
    const json time = Cell(row, "D");
    const json dateTime = Cell(row, "E");
    EXPECT_EQ(date["kind"], "number") << i;
    EXPECT_DOUBLE_EQ(date["value"].get<double>(), e.date) << i;
    EXPECT_EQ(date["format"], "dd.mm.yyyy");
    EXPECT_EQ(time["kind"], "number") << i;
    // Times are compared with a tolerance because fractions like 36906/86400 are not exact as
    // doubles.
    EXPECT_NEAR(time["value"].get<double>(), e.time, 1e-9) << i;
    EXPECT_EQ(time["format"], "hh:mm:ss");
    // Column E holds date and time as one number.
    EXPECT_NEAR(dateTime["value"].get<double>(), e.date + e.time, 1e-9) << i;
    EXPECT_EQ(dateTime["format"], "dd.mm.yyyy hh:mm:ss");

    const json text = Cell(row, "F");
    EXPECT_EQ(text["kind"], "text") << i;
    EXPECT_EQ(text["value"], e.text) << i;
    EXPECT_TRUE(text["wrap"].get<bool>());
  }

  // Texts that do not read back as a date stay texts; an empty message leaves its cell empty.
  const json& last = read["rows"][4];
  // "-5" is kept as text, not read as a number.
  EXPECT_EQ(Cell(last, "A")["value"], "-5");
  EXPECT_EQ(Cell(last, "C")["value"], "no date");
  EXPECT_EQ(Cell(last, "D")["value"], "no time");
  // Without a readable date there is no combined date and time.
  EXPECT_EQ(Cell(last, "E")["kind"], "blank");
  // An empty message gives no text cell.
  EXPECT_NE(Cell(last, "F")["kind"], "text");
}

// 32,767 characters fill a cell. A longer text goes on in the cells to its right, a longer name
// is cut with a mark.
TEST_F(XlsxExportTest, ALongTextContinuesToTheRightAndALongNameIsCut) {
  // 32767 + 32767 + 10 characters fill F and G, leaving "_x0041_end" for H. The counts are
  // characters, not bytes, since the code-page bytes grow in UTF-8.
  const std::string text = std::string(32767, '\xE4') + std::string(32767, 'b') + "_x0041_end";
  const std::string name = std::string(40000, 'n');
  testing::AddMessage(list_, kReceivedImage, name, "07.01.2002", "10:15:06", text);
  testing::AddMessage(list_, kSentImage, "0171", "07.01.2002", "10:15:07", "short");

  const json read = Read();
  // Two continuation columns widen the range to H; the header row and two messages make rows 1 to
  // 3.
  EXPECT_EQ(read["autofilter"], "A1:H3");
  const json& header = read["rows"][0];
  EXPECT_EQ(Cell(header, "G")["value"], "Message (continued)");
  EXPECT_EQ(Cell(header, "H")["value"], "Message (continued)");
  const json& row = read["rows"][1];
  EXPECT_EQ(Cell(row, "F")["value"].get<std::string>() +
                Cell(row, "G")["value"].get<std::string>() +
                Cell(row, "H")["value"].get<std::string>(),
            Cp1252ToUtf8(text));
  EXPECT_EQ(Cell(row, "F")["value"], Cp1252ToUtf8(std::string(32767, '\xE4')));
  // The name is cut to 32766 characters plus one mark, which fills the cell's 32767.
  EXPECT_EQ(Cell(row, "B")["value"], std::string(32766, 'n') + "\xE2\x80\xA6");
  // The short message leaves the continuation columns empty.
  EXPECT_EQ(Cell(read["rows"][2], "G")["kind"], "blank");
}

TEST_F(XlsxExportTest, AnEmptyListGivesTheHeaderAlone) {
  const json read = Read();
  EXPECT_EQ(read["rows"].size(), 1u);
  // Without messages there are no continuation columns, and the range covers the header row alone.
  EXPECT_EQ(read["autofilter"], "A1:F1");
}

}  // namespace
}  // namespace mervatil
