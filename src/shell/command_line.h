#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mervatil {

// What `mervatil [FOLDER]` was asked to do.
struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  // The Mail folder to put into the Setup field, as a path text (platform/system_path.h), made
  // absolute.
  std::optional<std::string> folder;
  // For Error: what was wrong, for standard error.
  std::string error;
};

// The arguments after the program's name, as path texts. "--" ends the options.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The arguments after the program's name that QApplication left (it takes its own, such as
// -platform), as path texts. Called once the QApplication is made from argc and argv.
std::vector<std::string> ArgumentsLeftByQt(int argc, char** argv);

// Standard output and standard error for the texts below and for a wrong command line, also
// where a GUI program has none of its own (Windows).
void UseStartingConsole();

// The texts for --help and --version, each ending in a line feed.
std::string HelpText();
std::string VersionText();

}  // namespace mervatil
