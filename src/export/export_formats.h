#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "import/message_list.h"
#include "platform/local_date_time.h"

namespace mervatil {

enum class ExportFormat { Text, Csv, Html, Rtf, Json, Xlsx, AndroidXml };

// What a writer gets besides the list.
struct ExportContext {
  std::string mailFolder;  // the system's own bytes, as imported from
  LocalDateTime exportedAt;
  // CSV: a text a spreadsheet would take for a formula gets a leading "'".
  bool csvTextGuard = false;
};

// The whole file for the list, in its order.
using ExportWriter = std::string (*)(const MessageList& list, const ExportContext& context);

// One export format: all that the export run, the options panel and the companion know of it.
struct ExportFormatRow {
  ExportFormat format;
  const char* name;       // the companion's --format
  int option;             // the window's export option; -1 when the window does not offer it
  const char* panelText;  // the option's text on the export panel
  const char* fileName;   // the window's export file
  const char* waitName;   // "Please wait while SMS messages are exported (<waitName>)..."
  bool appendable;        // a second export may be added at the end of an existing file
  bool binary;            // never written to standard output
  bool windows1252;       // Windows-1252 text, which the companion may give in UTF-8 instead
  bool inThisBuild;       // false when the library it needs was left out of the build
  ExportWriter write;
};

// Every format; the window's options come first, in the order of their numbers.
std::span<const ExportFormatRow> ExportFormats();

const ExportFormatRow& RowOf(ExportFormat format);

// The format of a window's export option; nullptr for a number no option has.
const ExportFormatRow* FormatOfOption(int option);

// The format of a companion's --format name, in any case; nullptr for an unknown name.
const ExportFormatRow* FormatNamed(std::string_view name);

std::string ExportWaitText(const ExportFormatRow& row);

// The texts of the export panel, by option number; a format missing from this build says so.
std::vector<std::string> ExportOptionTexts();

// A format that this build cannot write was asked for.
class FormatNotInBuildError : public std::runtime_error {
 public:
  explicit FormatNotInBuildError(const ExportFormatRow& row);
};

}  // namespace mervatil
