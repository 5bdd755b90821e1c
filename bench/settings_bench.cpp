// The settings file of a window that keeps 10,000 contacts: the restore at start-up and the save
// at the end, each on a file that holds the whole list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "settings/form_storage.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

constexpr int kContacts = 10000;

StoredProperties ManyContacts() {
  StoredProperties props{"/home/anna/Nokia/Mail", {}, 1, "0", "1"};
  for (int i = 0; i < kContacts; ++i) {
    props.contactLines.push_back("+49170" + std::to_string(1000000 + i) + "=Contact " +
                                 std::to_string(i));
  }
  return props;
}

WindowPlacement Placement() {
  WindowPlacement placement;
  placement.left = 238;
  placement.top = 163;
  placement.right = 880;
  placement.bottom = 450;
  return placement;
}

constexpr ScreenMetrics kScreen{1920, 1080, 96};

void BM_SaveTenThousandContacts(benchmark::State& state) {
  testing::TempFolder folder;
  FormStorage storage(folder / FormStorage::kFileName);
  const StoredProperties props = ManyContacts();
  storage.Save(Placement(), false, kScreen, false, props);  // a later run: the file is there
  for (auto _ : state) storage.Save(Placement(), false, kScreen, false, props);
}
BENCHMARK(BM_SaveTenThousandContacts)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_RestoreTenThousandContacts(benchmark::State& state) {
  testing::TempFolder folder;
  FormStorage storage(folder / FormStorage::kFileName);
  storage.Save(Placement(), false, kScreen, false, ManyContacts());
  for (auto _ : state) {
    StoredProperties props{"(Your \"Mail\" folder)", {}, 0, "1", "1"};
    const auto placement = storage.Restore(Placement(), kScreen, props);
    if (props.contactLines.size() != kContacts) state.SkipWithError("contacts lost");
    benchmark::DoNotOptimize(placement);
  }
}
BENCHMARK(BM_RestoreTenThousandContacts)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
}  // namespace mervatil

BENCHMARK_MAIN();
