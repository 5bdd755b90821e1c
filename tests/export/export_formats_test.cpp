/*
 * Checks the format table that both the export window and the export run read. It covers the
 * option numbers and file names behind the window's six entries, and the lookups by format and by
 * name, which must return the very same table row. It also covers the per-format flags for
 * appending, binary output and whether XLSX was compiled in.
 */
#include "export/export_formats.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "export/xlsx_export.h"

namespace mervatil {
namespace {

TEST(ExportFormatsTest, TheWindowOffersSixFormatsWithTheFirstFourNumberedAsBefore) {
  std::vector<std::string> texts = {"ASCII Text", "HTML",         "Rich Text (RTF)",
                                    "CSV",        "Excel (XLSX)", "Android phone (XML)"};
  // Without XLSX the entry keeps its place at index 4 with another label, so the options after it
  // keep their numbers.
  if (!kXlsxInThisBuild) texts[4] = "Excel (XLSX): not in this build";
  EXPECT_EQ(ExportOptionTexts(), texts);
  const char* files[] = {"messages.txt", "messages.html", "messages.rtf",
                         "messages.csv", "messages.xlsx", "messages.xml"};
  // Option numbers are positions in the window's list, so option 4 still names messages.xlsx in a
  // build without XLSX.
  for (int option = 0; option < 6; ++option) {
    const ExportFormatRow* row = FormatOfOption(option);
    ASSERT_NE(row, nullptr) << option;
    EXPECT_EQ(row->option, option);
    EXPECT_STREQ(row->fileName, files[option]);
  }
  // -1 and 6 test both ends of the range, and 7 checks that larger values are refused as well.
  for (const int none : {-1, 6, 7}) EXPECT_EQ(FormatOfOption(none), nullptr) << none;
}

TEST(ExportFormatsTest, EveryFormatHasOneRowAndAUniqueName) {
  std::set<std::string> names;
  std::set<ExportFormat> formats;
  for (const ExportFormatRow& row : ExportFormats()) {
    names.insert(row.name);
    formats.insert(row.format);
    // The test compares addresses rather than contents, which proves that RowOf returns a
    // reference into the same table that ExportFormats iterates.
    EXPECT_EQ(&RowOf(row.format), &row);
    EXPECT_EQ(FormatNamed(row.name), &row);
    EXPECT_NE(row.write, nullptr);
  }
  EXPECT_EQ(names.size(), ExportFormats().size());
  EXPECT_EQ(formats.size(), ExportFormats().size());
  // A lookup by name needs the row's full name: "Android-XML" finds its row, while "xml" and the
  // empty string find none.
  EXPECT_EQ(FormatNamed("Android-XML"), &RowOf(ExportFormat::AndroidXml));
  EXPECT_EQ(FormatNamed("xml"), nullptr);
  EXPECT_EQ(FormatNamed(""), nullptr);
}

// The wait texts, and what an existing file allows.
TEST(ExportFormatsTest, WaitTextsAndAppending) {
  EXPECT_EQ(ExportWaitText(RowOf(ExportFormat::Text)),
            "Please wait while SMS messages are exported (TXT)...");
  EXPECT_EQ(ExportWaitText(RowOf(ExportFormat::Csv)),
            "Please wait while SMS messages are exported (CSV)...");
  EXPECT_EQ(ExportWaitText(RowOf(ExportFormat::Xlsx)),
            "Please wait while SMS messages are exported (XLSX)...");
  std::set<std::string> appendable;
  for (const ExportFormatRow& row : ExportFormats())
    if (row.appendable) appendable.insert(row.name);
  // Appending is allowed only for these three. HTML, RTF, XLSX and Android XML can only be
  // replaced, as the run tests show.
  EXPECT_EQ(appendable, (std::set<std::string>{"txt", "csv", "json"}));
  EXPECT_TRUE(RowOf(ExportFormat::Xlsx).binary);
  EXPECT_EQ(RowOf(ExportFormat::Xlsx).inThisBuild, kXlsxInThisBuild);
}

}  // namespace
}  // namespace mervatil
