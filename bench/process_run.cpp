/*
 * Runs a command as a child process and measures its wall time, CPU time and peak resident memory,
 * then condenses repeated runs into the fastest and median wall time, the median CPU time and the
 * highest peak. Measure calls RunOnce the given number of times and passes the samples to
 * Summarize; Print writes one line per Summary.
 */
#include "process_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace mervatil::bench {

Sample RunOnce(const std::vector<std::string>& command) {
  // posix_spawn, so that starting the child costs what a shell's start costs, not a copy of this
  // process.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output goes to /dev/null; its standard error is left as it is, so its
  // messages still show.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  // posix_spawn takes argv[0] as a path without searching PATH; the pointers stay valid because
  // command outlives the call.
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  // wait4 also fills in the child's resource usage; on Linux ru_maxrss is the peak resident size
  // in KiB.
  wait4(child, &status, 0, &usage);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", command[0].c_str());
    std::exit(1);
  }
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return {wall, seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss};
}

// The samples are taken by value and sorted twice, once by wall and once by CPU time. The median
// is the element at size / 2, which for an even count is the upper middle one, e.g. index 2 of 4.
// At least one sample is required.
Summary Summarize(std::vector<Sample> samples) {
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.wallSeconds < b.wallSeconds; });
  const Summary wall{samples.front().wallSeconds, samples[samples.size() / 2].wallSeconds, 0, 0};
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.cpuSeconds < b.cpuSeconds; });
  long peak = 0;
  for (const Sample& s : samples) peak = std::max(peak, s.peakKiB);
  return {wall.fastest, wall.median, samples[samples.size() / 2].cpuSeconds, peak};
}

Summary Measure(const std::vector<std::string>& command, int runs) {
  std::vector<Sample> samples;
  for (int i = 0; i < runs; ++i) samples.push_back(RunOnce(command));
  return Summarize(samples);
}

void Print(const char* name, const Summary& s) {
  std::printf("%-34s fastest %8.3f s  median %8.3f s  cpu %8.3f s  peak %8ld KiB\n", name,
              s.fastest, s.median, s.cpu, s.peakKiB);
}

}  // namespace mervatil::bench
