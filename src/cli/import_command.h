#pragma once

#include <optional>
#include <string>

#include "export/export_formats.h"
#include "export/message_filter.h"

namespace mervatil::cli {

enum class TextEncoding { Utf8, Windows1252 };

struct ImportOptions {
  std::string folder;
  std::optional<std::string> contactsFile;  // contact lines (UTF-8) or vCards
  int sortOrder = 1;
  ExportFormat format = ExportFormat::Text;
  TextEncoding encoding = TextEncoding::Utf8;  // of txt and csv
  bool byteOrderMark = false;                  // for txt and csv in UTF-8
  bool csvTextGuard = false;
  std::optional<std::string> outputFile;  // standard output when not given or "-"
  bool append = false;
  std::optional<std::string> logFile;
  MessageFilter filter;  // texts in Windows-1252
};

// Imports the Mail folder tree and writes the message list. Returns the exit status.
int RunImportCommand(const ImportOptions& options);

}  // namespace mervatil::cli
