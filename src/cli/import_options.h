#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "cli/import_command.h"

namespace mervatil::cli {

// The option values of import that are read as names and turned into ImportOptions after
// parsing, so that help and errors show the names alone.
struct ImportChoices {
  std::string sort = "1";
  std::string format = "txt";
  std::string encoding = "utf-8";
  std::string direction;
  std::string since;
  std::string until;
  std::string party;
  std::string grep;
};

void AddImportOptions(CLI::App& import, ImportOptions& options, ImportChoices& choices);

// Turns the choices into options and checks what only the whole command line tells. Throws
// CLI::ValidationError for a combination that makes no sense.
void CompleteImportOptions(const CLI::App& import, const ImportChoices& choices,
                           ImportOptions& options);

}  // namespace mervatil::cli
