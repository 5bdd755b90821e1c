#pragma once

#include <string>
#include <vector>

namespace mervatil::bench {

// One run of a program as a process of its own.
struct Sample {
  double wallSeconds;
  double cpuSeconds;
  long peakKiB;  // peak resident memory
};

// Starts the command (its standard output to /dev/null) and waits for it; ends this process
// with a message when it cannot start or does not exit with status 0.
Sample RunOnce(const std::vector<std::string>& command);

}  // namespace mervatil::bench
