#pragma once

#include <string>
#include <vector>

namespace mervatil::bench {

// One run of a whole process, as a user starts it.
struct Sample {
  double wallSeconds;
  double cpuSeconds;
  long peakKiB;  // peak resident memory
};

// Runs the command (its first word a path) with standard output to /dev/null and waits for it;
// ends this program when it cannot start or fails.
Sample RunOnce(const std::vector<std::string>& command);

struct Summary {
  double fastest;
  double median;
  double cpu;  // median
  long peakKiB;
};

Summary Summarize(std::vector<Sample> samples);
Summary Measure(const std::vector<std::string>& command, int runs);
void Print(const char* name, const Summary& summary);

}  // namespace mervatil::bench
