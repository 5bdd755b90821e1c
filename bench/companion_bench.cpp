// mervatil-cli import as a user runs it, each run a process of its own (output to /dev/null):
// a Mail tree of N messages with 160-byte texts from P numbers alone, then against a vCard file
// of C cards that hold half of those numbers, written otherwise than the messages' (--region DE),
// then two backups of N messages each that share half of them, merged in one run against the two
// imported one after the other. It prints the median wall time, the CPU time and the peak
// resident memory of each, the cost of the names and the ratio of the merge.
//
// Usage: companion_bench [--messages N] [--numbers P] [--cards C] [--runs R] [--trees DIR]
//                        [--cli PATH]
//   (defaults 100000, 2000, 10000, 3, a temporary folder, the mervatil-cli built beside it).
//   Trees written into --trees DIR are kept and used again by the next run with the same sizes.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mail_builder.h"
#include "mail_tree.h"
#include "process_run.h"

namespace {

namespace fs = std::filesystem;
using namespace mervatil;
using bench::RunOnce;
using bench::Sample;

// The median wall and CPU times, and the highest peak.
Sample Measure(const std::vector<std::string>& command, int runs) {
  std::vector<Sample> samples;
  for (int i = 0; i < runs; ++i) samples.push_back(RunOnce(command));
  std::vector<double> walls, cpus;
  long peak = 0;
  for (const Sample& s : samples) {
    walls.push_back(s.wallSeconds);
    cpus.push_back(s.cpuSeconds);
    peak = std::max(peak, s.peakKiB);
  }
  std::sort(walls.begin(), walls.end());
  std::sort(cpus.begin(), cpus.end());
  return {walls[walls.size() / 2], cpus[cpus.size() / 2], peak};
}

void Print(const char* name, const Sample& s) {
  std::printf("%-44s wall %7.3f s  cpu %7.3f s  peak %7.1f MB\n", name, s.wallSeconds, s.cpuSeconds,
              static_cast<double>(s.peakKiB) / 1024.0);
}

// Person p's number as the phone stored it: international for even p, national for odd.
std::string MessageNumber(int p) {
  const std::string subscriber = std::to_string(1000000 + p * 37 % 9000000);
  return p % 2 == 0 ? "+49171" + subscriber : "0171" + subscriber;
}

// The same number as an address book writes it, in one of four ways.
std::string CardNumber(int p) {
  const std::string subscriber = std::to_string(1000000 + p * 37 % 9000000);
  switch (p % 4) {
    case 0:
      return "0171 " + subscriber;
    case 1:
      return "+49 171 " + subscriber;
    case 2:
      return "+49 (0)171 " + subscriber.substr(0, 3) + "-" + subscriber.substr(3);
    default:
      return "(0171) " + subscriber;
  }
}

std::string MessageText(int m) {
  std::string text = "Message " + std::to_string(m) + ": ";
  while (text.size() < 160) text += "see you at the station at eight, bring the tickets ";
  text.resize(160);
  return text;
}

// Messages first to first + count - 1 from `numbers` persons spread over 0 to 2 * cards; the file
// names are those of the messages, so that two trees hold equal files for the messages they
// share.
void WriteTree(const fs::path& mail, int first, int count, int numbers, int cards) {
  const int spread = std::max(1, 2 * cards / numbers);
  constexpr int kSlice = 10000;
  for (int begin = first; begin < first + count; begin += kSlice) {
    std::vector<samples::MailFile> files;
    for (int m = begin; m < first + count && m < begin + kSlice; ++m) {
      const std::string dir = std::to_string(m / 1000) + "/" + std::to_string(m / 100 % 10) + "/";
      files.push_back(
          {dir + std::to_string(0x00100000 + m),
           samples::BuildSmsBytes({m % 2 ? samples::Direction::Sent : samples::Direction::Received,
                                   MessageNumber(m % numbers * spread), MessageText(m), true}),
           LocalDateTime{2000 + m % 8, 1 + m % 12, 1 + m % 28, m % 24, m % 60, m % 30 * 2}});
    }
    samples::WriteMailTree(mail, files);
  }
}

void WriteCards(const fs::path& file, int cards) {
  std::ofstream out(file, std::ios::binary);
  for (int p = 0; p < cards; ++p) {
    out << "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Person;" << p << ";;;\r\nFN:" << p
        << " Person\r\nTEL;TYPE=CELL:" << CardNumber(p) << "\r\nEND:VCARD\r\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  int messages = 100000;
  int numbers = 2000;
  int cards = 10000;
  int runs = 3;
  fs::path trees;
  fs::path cli = fs::path(argv[0]).parent_path() / "../src/cli/mervatil-cli";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--messages") messages = std::max(2, std::atoi(argv[i + 1]));
    if (option == "--numbers") numbers = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--cards") cards = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--trees") trees = argv[i + 1];
    if (option == "--cli") cli = argv[i + 1];
  }
  const bool keep = !trees.empty();
  if (!keep) trees = fs::temp_directory_path() / ("companion_bench." + std::to_string(getpid()));
  const fs::path root = trees / (std::to_string(messages) + "-" + std::to_string(numbers) + "-" +
                                 std::to_string(cards));
  const fs::path first = root / "first" / "Mail";
  const fs::path second = root / "second" / "Mail";
  const fs::path vcards = root / "cards.vcf";
  if (!fs::exists(root / "complete")) {
    std::printf(
        "Writing two trees of %d messages (half of them shared) from %d numbers and %d cards...\n",
        messages, numbers, cards);
    fs::remove_all(root);
    WriteTree(first, 0, messages, numbers, cards);
    WriteTree(second, messages / 2, messages, numbers, cards);
    WriteCards(vcards, cards);
    std::ofstream(root / "complete");
  }
  const std::string program = fs::weakly_canonical(cli).string();

  const Sample alone = Measure({program, "import", first.string()}, runs);
  Print("one tree", alone);
  const Sample named = Measure(
      {program, "import", first.string(), "--contacts", vcards.string(), "--region", "DE"}, runs);
  Print("one tree, names from the cards (--region DE)", named);
  const Sample other = Measure({program, "import", second.string()}, runs);
  Print("the other tree", other);
  const Sample merged = Measure({program, "import", first.string(), second.string()}, runs);
  Print("both trees merged", merged);

  std::printf("names: %+.3f s wall, %+.3f s cpu for %d messages against %d cards\n",
              named.wallSeconds - alone.wallSeconds, named.cpuSeconds - alone.cpuSeconds, messages,
              cards);
  std::printf("merge: %.2f x the wall time, %.2f x the cpu time of the two trees one by one\n",
              merged.wallSeconds / (alone.wallSeconds + other.wallSeconds),
              merged.cpuSeconds / (alone.cpuSeconds + other.cpuSeconds));
  if (!keep) fs::remove_all(trees);
  return 0;
}
