#pragma once

#include <optional>
#include <string>

namespace mervatil::cli {

enum class ListFormat { Text, Csv, Json };

struct ImportOptions {
  std::string folder;
  std::optional<std::string> contactsFile;  // UTF-8 lines
  int sortOrder = 1;
  ListFormat format = ListFormat::Text;
  std::optional<std::string> outputFile;  // standard output when not given
  bool append = false;
  std::optional<std::string> logFile;
};

// Imports the Mail folder tree and writes the message list. Returns the exit status.
int RunImportCommand(const ImportOptions& options);

}  // namespace mervatil::cli
