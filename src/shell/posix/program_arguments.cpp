#include "shell/command_line.h"

namespace mervatil {

// QApplication takes its own options out of argv: what is left are the bytes given.
std::vector<std::string> ArgumentsLeftByQt(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace mervatil
