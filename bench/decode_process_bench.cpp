// Whole processes, as a user runs them: mervatil-cli decode beside the literal decoding steps
// built as a program (literal-decode), on 1 MiB of random bytes, output to /dev/null. Each runs
// several times; the summary gives the fastest and the median wall time, the median CPU time, the
// peak resident memory and the ratio. Then mervatil-cli decode alone on 50 MB of repeated 91 3C and
// 30 MB of repeated E0 00 30, with its peak resident memory against 4 bytes per input byte (the
// input itself and 3 more) plus 16 MiB.
//
// Usage: decode_process_bench [RUNS]   (default 5)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "process_sample.h"

namespace {

namespace fs = std::filesystem;
using mervatil::bench::RunOnce;
using mervatil::bench::Sample;

struct Summary {
  double fastest;
  double median;
  double cpu;
  long peakKiB;
};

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

void WriteRepeated(const fs::path& file, std::string_view unit, std::size_t times) {
  std::ofstream out(file, std::ios::binary);
  std::string block;
  for (std::size_t i = 0; i < 65536; ++i) block += unit;
  for (std::size_t done = 0; done < times; done += 65536)
    out.write(block.data(), static_cast<std::streamsize>(
                                unit.size() * std::min<std::size_t>(65536, times - done)));
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const fs::path folder =
      fs::temp_directory_path() / ("decode_process_bench." + std::to_string(getpid()));
  fs::create_directories(folder);

  const fs::path random = folder / "random";
  {
    std::mt19937 generator(9210);
    std::string bytes(1 << 20, '\0');
    for (char& b : bytes) b = static_cast<char>(generator());
    std::ofstream(random, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Taking turns, so that both meet the same load on a shared machine. The literal program runs
  // once per ten runs of mervatil-cli.
  std::vector<Sample> cliSamples;
  std::vector<Sample> literalSamples;
  for (int i = 0; i < runs; ++i) {
    literalSamples.push_back(RunOnce({LITERAL_DECODE, random.string()}));
    for (int j = 0; j < 10; ++j)
      cliSamples.push_back(RunOnce({MERVATIL_CLI, "decode", random.string()}));
  }
  const Summary cli = Summarize(cliSamples);
  const Summary literal = Summarize(literalSamples);
  std::printf("1 MiB of random bytes, %d runs:\n", runs);
  Print("mervatil-cli decode", cli);
  Print("literal-decode", literal);
  std::printf(
      "mervatil-cli decode is %.1f times faster (fastest runs), %.1f (medians), %.1f (cpu)\n",
      literal.fastest / cli.fastest, literal.median / cli.median, literal.cpu / cli.cpu);

  struct Dense {
    const char* name;
    std::string_view unit;
    std::size_t times;
  };
  const Dense dense[] = {{"50 MB of 91 3C", std::string_view("\x91\x3C", 2), 25'000'000},
                         {"30 MB of E0 00 30", std::string_view("\xE0\x00\x30", 3), 10'000'000}};
  for (const Dense& d : dense) {
    const fs::path file = folder / "dense";
    WriteRepeated(file, d.unit, d.times);
    const Summary s = Measure({MERVATIL_CLI, "decode", file.string()}, std::max(1, runs / 2));
    const double size = static_cast<double>(d.unit.size() * d.times);
    const double bar = (4 * size + 16.0 * (1 << 20)) / 1024;
    Print(d.name, s);
    std::printf("  peak memory %.2f bytes per input byte; bar %.0f KiB: %s\n",
                s.peakKiB * 1024.0 / size, bar, s.peakKiB <= bar ? "holds" : "BROKEN");
    fs::remove(file);
  }
  fs::remove_all(folder);
  return 0;
}
