#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/export_formats.h"
#include "export/message_filter.h"

namespace mervatil::cli {

enum class TextEncoding { Utf8, Windows1252 };

struct ImportOptions {
  std::vector<std::string> folders;         // copies of one Mail folder, listed as one
  std::optional<std::string> contactsFile;  // contact lines (UTF-8) or vCards
  // The country of numbers written without one ("DE"); for vCards the locale's otherwise.
  std::optional<std::string> region;
  int sortOrder = 1;
  ExportFormat format = ExportFormat::Text;
  TextEncoding encoding = TextEncoding::Utf8;  // of txt and csv
  bool byteOrderMark = false;                  // for txt and csv in UTF-8
  bool csvTextGuard = false;
  std::optional<std::string> outputFile;  // standard output when not given or "-"
  bool append = false;
  std::optional<std::string> logFile;
  bool stopOnError = false;  // end the walk at the first file that cannot be read
  MessageFilter filter;      // texts in Windows-1252
};

// Imports the Mail folder trees and writes the message list. A file that cannot be read is
// named on standard error and the walk goes on (unless stopOnError); the list is written in
// any case. Returns the exit status: kExitFailure when a folder or file could not be read.
int RunImportCommand(const ImportOptions& options);

}  // namespace mervatil::cli
