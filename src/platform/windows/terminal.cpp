/*
 * Console and command-line helpers for Windows: arguments are read as UTF-8 from the UTF-16
 * command line, output streams are switched to binary, and standard error is asked to take escape
 * sequences.
 */
#include "platform/terminal.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/windows/wide_text.h"

namespace mervatil {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  // If the wide command line cannot be split, argv is used as given, skipping the program name
  // just as the loop below starts at 1.
  if (!wide) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

void UseBinaryStandardOutput() {
  for (std::FILE* stream : {stdout, stderr}) {
    std::fflush(stream);
    ::_setmode(::_fileno(stream), _O_BINARY);
  }
}

bool StandardErrorShowsProgressLine() {
  const HANDLE console = ::GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  // A redirected or absent handle fails GetConsoleMode; otherwise the result tells whether virtual
  // terminal processing could be turned on.
  if (console == INVALID_HANDLE_VALUE || !::GetConsoleMode(console, &mode)) return false;
  return ::SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace mervatil
