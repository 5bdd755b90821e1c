#include "shell/command_line.h"

namespace mervatil {

// Standard output and standard error are those of the terminal or of whoever started the program.
void UseStartingConsole() {}

}  // namespace mervatil
