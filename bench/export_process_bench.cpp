// Whole processes, as a user runs them: mervatil-cli imports a Mail tree of 100,000 messages and
// writes it in every export format to a file. Each format runs several times; the summary gives
// the fastest and the median wall time, the median CPU time, the peak resident memory and the
// file's size, then the XLSX run against the CSV run (the bar: at most three times its time).
// Then the writers alone, in this process, on a list of as many messages: the median time of
// ExportDocument per format.
//
// Usage: export_process_bench [MESSAGES [RUNS]]   (default 100000 and 3)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_mail_tree.h"
#include "export/export_formats.h"
#include "export/message_export.h"
#include "message_list_fill.h"
#include "process_run.h"

namespace {

namespace fs = std::filesystem;
using namespace mervatil::bench;

// Texts as the bench tree has them: umlauts, a line break, an e-mail gateway's address.
void FillList(mervatil::MessageList& list, int messages) {
  const char* const texts[] = {"See you at 8",
                               "Gr\xFC\xDF"
                               "e aus M\xFCnchen,\r\nbis bald",
                               "anna@example.org Bin gleich da", "Call me back, please."};
  list.SetSortType(mervatil::SortType::None);
  for (int m = 0; m < messages; ++m) {
    const std::string day = std::to_string(10 + m % 18);
    const std::string second = std::to_string(10 + m % 50);
    mervatil::testing::AddMessage(list, m % 2, "+49000" + std::to_string(m % 700), day + ".03.2002",
                                  "10:15:" + second, texts[m % 4]);
  }
}

void TimeWriters(int messages, int runs) {
  mervatil::MessageList list;
  FillList(list, messages);
  const mervatil::ExportContext context{"/media/Mail", {2002, 12, 17, 4, 30, 0}};
  std::printf("The writers alone, %d messages, median of %d runs:\n", messages, runs);
  for (const mervatil::ExportFormatRow& row : mervatil::ExportFormats()) {
    if (!row.inThisBuild) continue;
    std::vector<double> seconds;
    std::size_t size = 0;
    for (int run = 0; run < runs; ++run) {
      const auto start = std::chrono::steady_clock::now();
      size = mervatil::ExportDocument(list, row.format, context).size();
      seconds.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("%-34s median %8.3f s  document %.1f MiB\n", row.name, seconds[seconds.size() / 2],
                size / 1048576.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int messages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const fs::path folder =
      fs::temp_directory_path() / ("export_process_bench." + std::to_string(getpid()));
  const fs::path mail = folder / "Mail";
  WriteBenchMailTree(mail, messages);

  std::printf("%d messages, %d runs per format (import and export, the whole process):\n", messages,
              runs);
  // Taking turns, so that every format meets the same load on a shared machine.
  std::vector<std::vector<Sample>> samples(mervatil::ExportFormats().size());
  for (int run = 0; run < runs; ++run) {
    std::size_t i = 0;
    for (const mervatil::ExportFormatRow& row : mervatil::ExportFormats()) {
      if (row.inThisBuild) {
        const fs::path out = folder / (std::string("out.") + row.name);
        samples[i].push_back(RunOnce({MERVATIL_CLI, "import", mail.string(), "--format", row.name,
                                      "--output", out.string()}));
      }
      ++i;
    }
  }
  double csv = 0;
  double xlsx = 0;
  std::size_t i = 0;
  for (const mervatil::ExportFormatRow& row : mervatil::ExportFormats()) {
    if (!samples[i].empty()) {
      const Summary s = Summarize(samples[i]);
      Print(row.name, s);
      std::printf("  file %.1f MiB\n",
                  fs::file_size(folder / (std::string("out.") + row.name)) / 1048576.0);
      if (row.format == mervatil::ExportFormat::Csv) csv = s.median;
      if (row.format == mervatil::ExportFormat::Xlsx) xlsx = s.median;
    }
    ++i;
  }
  if (csv > 0 && xlsx > 0)
    std::printf("xlsx takes %.2f times the csv's time (medians); bar 3: %s\n", xlsx / csv,
                xlsx <= 3 * csv ? "holds" : "BROKEN");
  fs::remove_all(folder);
  TimeWriters(messages, runs);
  return 0;
}
