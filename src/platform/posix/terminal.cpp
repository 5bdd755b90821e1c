/*
 * On POSIX the arguments are argv's bytes without the program name, output needs no change, and
 * isatty decides the progress line.
 */
#include "platform/terminal.h"

#include <unistd.h>

namespace mervatil {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStandardOutput() {}

bool StandardErrorShowsProgressLine() {
  return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace mervatil
