#pragma once

#include <string>
#include <vector>

namespace mervatil {

// What a command-line program needs of the system around it.

// The program's arguments after its name: on Windows read as UTF-16 and converted to UTF-8
// once, so that every name can be given (path texts, system_path.h); on Linux the bytes given.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Standard output and standard error take the program's bytes as they are: no CR before LF on
// Windows.
void UseBinaryStandardOutput();

// Whether standard error is a terminal that shows a progress line redrawn with "\r" and
// "\033[K" (on Windows the console is asked to understand them).
bool StandardErrorShowsProgressLine();

}  // namespace mervatil
