// The import of a Mail tree of 10,000 messages against the floor of only walking the tree and
// reading every file, and the sort of the imported list in each order.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_mail_tree.h"
#include "contacts/contact_list.h"
#include "import/import_run.h"
#include "listview/sms_list_compare.h"
#include "platform/file_io.h"
#include "platform/file_walker.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

constexpr int kMessages = 10000;

// folder is declared before mail, so it is constructed first and mail can be derived from it; the
// tree is written into the temporary folder when the Tree is built.
struct Tree {
  testing::TempFolder folder;
  std::filesystem::path mail = folder / "Mail";
  Tree() { bench::WriteBenchMailTree(mail, kMessages); }
};

// A function-local static: the tree is written on first use by any benchmark, outside every timed
// loop, and every later benchmark shares it.
const Tree& TheTree() {
  static const Tree tree;
  return tree;
}

void SetMessageCounters(benchmark::State& state) {
  // kIsRate with kInvert turns the count of messages handled into seconds per message.
  state.counters["per_message"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kMessages,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void WalkAndReadEveryFile(benchmark::State& state) {
  const Tree& tree = TheTree();
  for (auto _ : state) {
    std::size_t bytes = 0;
    WalkFolderTree(tree.mail.string(), [&](const std::string& path, const FileInfo& info) {
      // Folders are skipped and only file sizes add up; the total goes to DoNotOptimize so the
      // reads are not dropped.
      if (!info.isFolder) bytes += ReadFileBytes(path).size();
    });
    benchmark::DoNotOptimize(bytes);
  }
  SetMessageCounters(state);
}

void Import(benchmark::State& state) {
  const Tree& tree = TheTree();
  MessageList list;
  list.SetSortProcedure([](auto& items) { SortMessageItems(items, "1"); });
  ContactList contacts;
  // Fifty contacts with numbers from 0 to 343 in steps of 7, so the import also has names to look
  // up.
  for (int i = 0; i < 50; ++i)
    contacts.Add("+49000" + std::to_string(i * 7) + "=Person " + std::to_string(i));
  bench::QuietUi ui;
  for (auto _ : state) {
    RunImport(list, contacts, tree.mail.string(), tree.folder / "Mervatil.log", ui);
    // The check runs after every round, so the list must hold exactly kMessages each time.
    if (list.Count() != kMessages) state.SkipWithError("not every message was imported");
  }
  SetMessageCounters(state);
}

void Sort(benchmark::State& state) {
  const Tree& tree = TheTree();
  MessageList list;
  std::string order = "1";
  list.SetSortProcedure([&order](auto& items) { SortMessageItems(items, order); });
  bench::QuietUi ui;
  // Imported once, untimed and without a log file; only the sorts are measured.
  RunImport(list, ContactList(), tree.mail.string(), std::nullopt, ui);
  order = std::to_string(state.range(0));
  for (auto _ : state) {
    // Sorted already after the first round: shuffle by another order in between, unmeasured.
    state.PauseTiming();
    const std::string wanted = order;
    // Any order other than the one measured, e.g. 0 when range is 3, so the timed sort never
    // starts from its own order.
    order = std::to_string((state.range(0) + 1) % 4);
    list.Sort();
    order = wanted;
    state.ResumeTiming();
    list.Sort();
  }
  SetMessageCounters(state);
}

BENCHMARK(WalkAndReadEveryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(Import)->Unit(benchmark::kMillisecond);
BENCHMARK(Sort)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mervatil

BENCHMARK_MAIN();
