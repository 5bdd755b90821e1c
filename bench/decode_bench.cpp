// Decoding speed of the production decoder against the literal steps, on 1 MiB of random bytes,
// 1 MiB of message-like bytes and 1 MiB of bytes made only of recognised sequences and their
// pieces, with the peak heap use per input byte. After the runs a summary gives the speed ratio
// of each input.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <string>

#include "decoding/message_decoder.h"
#include "generated_input.h"
#include "literal_decoder.h"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void CountAllocation(std::size_t size) {
  const std::size_t now = liveBytes += size;
  std::size_t peak = peakBytes;
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
}

}  // namespace

// Every heap block counts with its usable size, so that delete can subtract the same amount.
void* operator new(std::size_t size) {
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  CountAllocation(malloc_usable_size(block));
  return block;
}
void operator delete(void* block) noexcept {
  if (!block) return;
  liveBytes -= malloc_usable_size(block);
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  operator delete(block);
}

namespace {

constexpr std::size_t kMiB = 1 << 20;

const char* const kInputNames[] = {"random", "message-like", "pattern soup"};

const std::string& Input(int kind) {
  static const std::string inputs[] = {
      [] {
        std::mt19937 generator(9210);
        std::string bytes(kMiB, '\0');
        for (char& b : bytes) b = static_cast<char>(generator());
        return bytes;
      }(),
      mervatil::testing::MessageLikeBytes(kMiB, 2002),
      mervatil::testing::PatternSoupBytes(kMiB, 2002),
  };
  return inputs[kind];
}

template <std::string (*Decode)(std::string_view)>
void Run(benchmark::State& state) {
  const std::string& input = Input(static_cast<int>(state.range(0)));
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = liveBytes;
    peakBytes = before;
    std::string decoded = Decode(input);
    benchmark::DoNotOptimize(decoded);
    peak = std::max(peak, peakBytes - before);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["peak_heap_per_byte"] = static_cast<double>(peak) / input.size();
  state.SetLabel(kInputNames[state.range(0)]);
}

std::string Production(std::string_view bytes) {
  return mervatil::DecodeMessageBytes(bytes);
}
std::string Literal(std::string_view bytes) {
  return mervatil::testing::DecodeLiterally(bytes);
}

BENCHMARK(Run<Literal>)->Name("literal")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Run<Production>)->Name("decoder")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Remembers each run's time per iteration and prints the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    for (int kind = 0; kind < 3; ++kind) {
      const auto literal = seconds_.find("literal/" + std::to_string(kind));
      const auto decoder = seconds_.find("decoder/" + std::to_string(kind));
      if (literal == seconds_.end() || decoder == seconds_.end()) continue;
      std::printf("%s: decoder is %.1f times faster than the literal steps\n", kInputNames[kind],
                  literal->second / decoder->second);
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
