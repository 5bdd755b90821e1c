// Decoding speed of the production decoder against the literal steps, on 1 MiB of random bytes,
// 1 MiB of message-like bytes and 1 MiB of bytes made only of recognised sequences and their
// pieces, with the peak heap use per input byte. The decoder also runs on 50 MB of repeated
// 91 3C and 30 MB of repeated E0 00 30, whose windows chain over the whole input (too slow for
// the literal steps). "decoder" hands its text to a sink piece by piece, as mervatil-cli decode
// does; "decoder_string" builds the whole text, as the import does. After the runs a summary
// gives the speed ratio of each input and checks the memory bar: at most 3 bytes per input byte
// plus 16 MiB beyond the input and the output.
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

const char* const kInputNames[] = {"random", "message-like", "pattern soup", "91 3C x 25M",
                                   "E0 00 30 x 10M"};
constexpr int kInputCount = 5;

std::string Repeated(std::string_view unit, std::size_t times) {
  std::string bytes;
  bytes.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) bytes += unit;
  return bytes;
}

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
      Repeated("\x91\x3C", 25'000'000),
      Repeated(std::string_view("\xE0\x00\x30", 3), 10'000'000),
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
  state.counters["peak_heap_MiB"] = static_cast<double>(peak) / kMiB;
  state.SetLabel(kInputNames[state.range(0)]);
}

// The decoder's own memory: the pieces go to a sink that only counts them.
void Streaming(benchmark::State& state) {
  const std::string& input = Input(static_cast<int>(state.range(0)));
  std::size_t peak = 0;
  std::size_t outputSize = 0;
  for (auto _ : state) {
    const std::size_t before = liveBytes;
    peakBytes = before;
    outputSize = 0;
    mervatil::DecodeMessageBytes(
        input, [&outputSize](std::string_view piece) { outputSize += piece.size(); });
    peak = std::max(peak, peakBytes - before);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["peak_heap_per_byte"] = static_cast<double>(peak) / input.size();
  state.counters["peak_heap_MiB"] = static_cast<double>(peak) / kMiB;
  state.counters["output_per_byte"] = static_cast<double>(outputSize) / input.size();
  state.SetLabel(kInputNames[state.range(0)]);
}

std::string Production(std::string_view bytes) {
  return mervatil::DecodeMessageBytes(bytes);
}
std::string Literal(std::string_view bytes) {
  return mervatil::testing::DecodeLiterally(bytes);
}

BENCHMARK(Run<Literal>)->Name("literal")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Streaming)
    ->Name("decoder")
    ->DenseRange(0, kInputCount - 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Run<Production>)
    ->Name("decoder_string")
    ->DenseRange(0, kInputCount - 1)
    ->Unit(benchmark::kMillisecond);

// Remembers each run's time per iteration and prints the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
      const auto peak = run.counters.find("peak_heap_per_byte");
      if (peak != run.counters.end()) peakPerByte_[run.benchmark_name()] = peak->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    for (int kind = 0; kind < kInputCount; ++kind) {
      const auto peak = peakPerByte_.find("decoder/" + std::to_string(kind));
      if (peak == peakPerByte_.end()) continue;
      const double size = static_cast<double>(Input(kind).size());
      const double bar = 3.0 + 16.0 * kMiB / size;
      std::printf("%s: decoder's peak heap %.2f bytes per input byte, bar %.2f: %s\n",
                  kInputNames[kind], peak->second, bar, peak->second <= bar ? "holds" : "BROKEN");
    }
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
  std::map<std::string, double> peakPerByte_;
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
