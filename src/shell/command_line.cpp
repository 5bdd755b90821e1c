/*
 * Turns the arguments after the program's name into one action and an optional folder, and
 * supplies the help and version texts. The arguments are read once: help or version returns at
 * once, an unknown option marks an error but reading goes on, and every other argument is kept as
 * a folder. A single folder is then made absolute.
 */
#include "shell/command_line.h"

#include <filesystem>

#include "app_version.h"
#include "platform/system_path.h"

namespace mervatil {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> folders;
  bool options = true;
  for (const std::string& argument : arguments) {
    // After "--" every argument counts as a folder, even one that starts with '-'.
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "-h" || argument == "--help")) {
      // Help wins over an earlier unknown option: "-x -h" still gives Help.
      return {CommandLine::Action::Help, std::nullopt, {}};
    } else if (options && (argument == "-v" || argument == "--version")) {
      return {CommandLine::Action::Version, std::nullopt, {}};
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      line.action = CommandLine::Action::Error;
      // Only the first unknown option is reported, so "-x -y" gives "unknown option -x".
      if (line.error.empty()) line.error = "unknown option " + argument;
    } else {
      folders.push_back(argument);
    }
  }
  if (line.action == CommandLine::Action::Error) return line;
  if (folders.size() > 1) return {CommandLine::Action::Error, std::nullopt, "give one folder only"};
  // An empty argument sets no folder, and the action stays Run.
  if (folders.size() == 1 && !folders.front().empty()) {
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(PathFromText(folders.front()), error);
    // When the path cannot be made absolute, the text stays exactly as given.
    line.folder = error ? folders.front() : PathText(absolute.lexically_normal());
  }
  return line;
}

std::string HelpText() {
  return "Usage: mervatil [FOLDER]\n"
         "Lists, sorts and exports the SMS messages of a Nokia 9210 Communicator from the copy\n"
         "of its Mail folder, in a window drawn like the open phone.\n"
         "\n"
         "  FOLDER         the copied Mail folder: goes into the Setup page's field, as if typed\n"
         "  -h, --help     show this help and end\n"
         "  -v, --version  show the version and end\n"
         "\n"
         "One copy runs per settings folder: a second start brings the running window to the\n"
         "front and hands it FOLDER.\n";
}

std::string VersionText() {
  return std::string("mervatil ") + kAppVersion + "\n";
}

}  // namespace mervatil
