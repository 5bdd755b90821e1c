#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mervatil {

// What `mervatil [FOLDER]` was asked to do.
struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  // The Mail folder to put into the Setup field, as the system's bytes, made absolute.
  std::optional<std::string> folder;
  // For Error: what was wrong, for standard error.
  std::string error;
};

// The arguments after the program's name. "--" ends the options.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The texts for --help and --version, each ending in a line feed.
std::string HelpText();
std::string VersionText();

}  // namespace mervatil
