/*
 * Keeps every export format in one table, with its name, panel option, file name, flags and
 * writer, and answers lookups on it. Every public function reads the same table through Rows, so a
 * format is added or changed by editing one row. Options index the panel's list of texts, and a
 * negative option keeps a format off the panel while its name still finds it.
 */
#include "export/export_formats.h"

#include <algorithm>
#include <array>

#include "export/android_xml_export.h"
#include "export/html_export.h"
#include "export/json_export.h"
#include "export/message_export.h"
#include "export/rtf_export.h"
#include "export/xlsx_export.h"

namespace mervatil {
namespace {

using Table = std::array<ExportFormatRow, 7>;

// A function-local static is built once, on the first call, and that start is thread-safe;
// building it later than static initialisation avoids depending on the order in which another
// file's constants are set up.
const Table& Rows() {
  // Built at its first use: whether XLSX is in the build is known from another file.
  static const Table rows = {{
      // format, name, option, panel text, file name, wait name, appendable, binary,
      // Windows-1252 text, in this build, writer
      {ExportFormat::Text, "txt", 0, "ASCII Text", "messages.txt", "TXT", true, false, true, true,
       TextDocument},
      {ExportFormat::Html, "html", 1, "HTML", "messages.html", "HTML", false, false, false, true,
       HtmlDocument},
      {ExportFormat::Rtf, "rtf", 2, "Rich Text (RTF)", "messages.rtf", "RTF", false, false, false,
       true, RtfDocument},
      {ExportFormat::Csv, "csv", 3, "CSV", "messages.csv", "CSV", true, false, true, true,
       CsvDocument},
      {ExportFormat::Xlsx, "xlsx", 4, "Excel (XLSX)", "messages.xlsx", "XLSX", false, true, false,
       kXlsxInThisBuild, XlsxDocument},
      {ExportFormat::AndroidXml, "android-xml", 5, "Android phone (XML)", "messages.xml", "XML",
       false, false, false, true, AndroidXmlDocument},
      {ExportFormat::Json, "json", -1, "JSON", "messages.json", "JSON", true, false, false, true,
       JsonLinesDocument},
  }};
  return rows;
}

}  // namespace

// The span points into the static table and stays valid for the life of the program.
std::span<const ExportFormatRow> ExportFormats() {
  return Rows();
}

// The format must have a row, because the result of find_if is dereferenced without checking it
// against end.
const ExportFormatRow& RowOf(ExportFormat format) {
  const Table& rows = Rows();
  return *std::find_if(rows.begin(), rows.end(),
                       [format](const ExportFormatRow& row) { return row.format == format; });
}

const ExportFormatRow* FormatOfOption(int option) {
  for (const ExportFormatRow& row : Rows())
    if (row.option >= 0 && row.option == option) return &row;
  return nullptr;
}

const ExportFormatRow* FormatNamed(std::string_view name) {
  // Only ASCII letters are lowered, so "Android-XML" finds "android-xml".
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (const ExportFormatRow& row : Rows()) {
    const std::string_view rowName = row.name;
    // With both ranges given, the lengths must be equal, so a prefix such as "and" matches no row.
    if (std::equal(name.begin(), name.end(), rowName.begin(), rowName.end(),
                   [&](char a, char b) { return lower(a) == lower(b); }))
      return &row;
  }
  return nullptr;
}

std::string ExportWaitText(const ExportFormatRow& row) {
  return std::string("Please wait while SMS messages are exported (") + row.waitName + ")...";
}

std::vector<std::string> ExportOptionTexts() {
  std::vector<std::string> texts;
  for (const ExportFormatRow& row : Rows()) {
    if (row.option < 0) continue;
    // The list grows to the highest option plus one: options 0 to 5 give six texts, and JSON is
    // left out.
    texts.resize(std::max(texts.size(), static_cast<std::size_t>(row.option) + 1));
    // A format missing from the build stays in its slot, for example as "Excel (XLSX): not in this
    // build", so the later options keep their indexes.
    texts[static_cast<std::size_t>(row.option)] =
        row.inThisBuild ? row.panelText : std::string(row.panelText) + ": not in this build";
  }
  return texts;
}

FormatNotInBuildError::FormatNotInBuildError(const ExportFormatRow& row)
    : std::runtime_error(std::string(row.panelText) +
                         " files cannot be written: this build of Mervatil was made without "
                         "the library they need.") {}

}  // namespace mervatil
