#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mervatil::testing {

struct ProgramResult {
  int exitCode = -1;  // the negated signal number when the program was killed
  std::string out;
  std::string err;
};

// Runs the program with the arguments and TZ=UTC, so that local times are known, and waits for
// it. Its standard output and error go through files in scratch, which must exist. It starts in
// the current folder given, or in this process's.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& scratch,
                         const std::filesystem::path& current = {});

}  // namespace mervatil::testing
