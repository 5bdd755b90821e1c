#include <CLI/CLI.hpp>
#include <exception>
#include <string>
#include <vector>

#include "app_version.h"
#include "cli/decode_command.h"
#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "cli/import_command.h"
#include "cli/import_options.h"
#include "cli/show_command.h"
#include "platform/system_path.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  using namespace mervatil::cli;
  mervatil::UseBinaryStandardOutput();

  CLI::App app{"Reads the SMS message files of a Nokia 9210 Communicator's Mail folder.",
               "mervatil-cli"};
  // Set before the verbs are added, which copy it.
  app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
    return "mervatil-cli: " + CLI::FailureMessage::simple(failed, error);
  });
  app.set_version_flag("--version", std::string("mervatil-cli ") + mervatil::kAppVersion);
  // At most one verb; a missing one is checked after parsing, because CLI11 would otherwise
  // report a missing verb ahead of an unknown word and never name the word.
  app.require_subcommand(0, 1);

  std::string decodeFile;
  CLI::App* decode =
      app.add_subcommand("decode", "Write the decoded text of FILE to standard output as bytes");
  decode->add_option("FILE", decodeFile, "A message file")->required();

  std::vector<std::string> showFiles;
  CLI::App* show =
      app.add_subcommand("show", "Print the fields of each FILE as one line of JSON (JSON Lines)");
  show->add_option("FILE", showFiles, "Message files")->required();

  ImportOptions importOptions;
  ImportChoices choices;
  CLI::App* import = app.add_subcommand(
      "import", "Import a Mail folder tree and write its message list (text by default)");
  AddImportOptions(*import, importOptions, choices);

  // The arguments as path texts: UTF-8 on Windows, whatever the ANSI code page.
  std::vector<std::string> arguments = mervatil::CommandLineArguments(argc, argv);
  std::vector<const char*> argumentPointers{argc > 0 ? argv[0] : "mervatil-cli"};
  for (const std::string& argument : arguments) argumentPointers.push_back(argument.c_str());

  try {
    app.parse(static_cast<int>(argumentPointers.size()), argumentPointers.data());
    if (!decode->parsed() && !show->parsed() && !import->parsed())
      throw CLI::RequiredError("A verb (decode, show or import)");
    if (import->parsed()) CompleteImportOptions(*import, choices, importOptions);
  } catch (const CLI::ParseError& error) {
    // CLI11 gives each kind of usage error its own code; callers only need to tell them apart
    // from a file that failed.
    return app.exit(error) == kExitOk ? kExitOk : kExitUsage;
  }

  try {
    const int status = decode->parsed() ? RunDecode(mervatil::PathFromText(decodeFile))
                       : show->parsed() ? RunShow(showFiles)
                                        : RunImportCommand(importOptions);
    FlushStandardOutput();
    return status;
  } catch (const std::exception& error) {
    ReportError(error);
    return kExitFailure;
  }
}
