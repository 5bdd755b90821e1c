// The window's import against the core's: generated Mail trees go through the real TBrickForm
// (offscreen, dialogs answered by a fake) and through RunImport without a window, each run in a
// process of its own so that its peak memory can be told; the companion mervatil-cli runs on the
// same trees as a whole process.
//
//   window_import_bench [--messages 1000,10000,100000] [--rounds 3] [--trees DIR] [--cli PATH]
//                       [--sorts] [--window-only]
//
// For each size and round it prints the core's time, the window's, their ratio, the cost per
// message, the longest gap between two processed events while the walk runs and the gap that holds
// the final sort and layout, and each process's peak resident memory. --sorts also times a sort
// in each order in the window after the import.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench_mail_tree.h"
#include "contacts/contact_list.h"
#include "fake_dialogs.h"
#include "import/import_run.h"
#include "listview/sms_list_compare.h"
#include "shell/brick_form.h"
#include "shell/widgets/directory_edit.h"
#include "temp_folder.h"

namespace mervatil::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The process's processor time: steadier than the wall clock on a machine shared with builds.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The design sort order of the window.
constexpr const char* kWindowSortOrder = "1";

// Child: the core's import, with its log, sorted in the window's order.
int RunCore(const fs::path& mail, int messages) {
  std::setlocale(LC_TIME, "");
  testing::TempFolder program;
  MessageList list;
  list.SetSortProcedure([](auto& items) { SortMessageItems(items, kWindowSortOrder); });
  QuietUi ui;
  const auto start = Clock::now();
  const double cpuStart = CpuSeconds();
  RunImport(list, ContactList(), mail.string(), program.path() / "Mervatil.log", ui);
  const double seconds = SecondsSince(start);
  const double cpu = CpuSeconds() - cpuStart;
  if (list.Count() != static_cast<std::size_t>(messages)) {
    std::fprintf(stderr, "core: %zu messages instead of %d\n", list.Count(), messages);
    return 1;
  }
  std::printf("time=%.6f\ncpu=%.6f\n", seconds, cpu);
  return 0;
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Times between two passes of the event loop: the event dispatcher wakes up whenever pending
// events are processed, so the longest time between two wake-ups is the longest time nothing
// (no key, no click, no paint) could have been answered. On a machine shared with other work
// the wall clock also counts the time the system gave to others; the processor time of the
// window's thread in the same gaps tells the program's own part.
class EventGaps : public QObject {
 public:
  // Reading the processor time costs a system call at every pass: only when asked.
  explicit EventGaps(bool withCpu) : withCpu_(withCpu) {}
  void Start() {
    last_ = Clock::now();
    lastCpu_ = withCpu_ ? ThreadCpuSeconds() : 0;
    connection_ = QObject::connect(QAbstractEventDispatcher::instance(),
                                   &QAbstractEventDispatcher::awake, [this] { Pass(); });
  }
  void Stop() {
    Pass();
    QObject::disconnect(connection_);
  }
  // The walk ended (the wait box was hidden): the gap running now holds the final sort.
  void MarkWalkEnd() { walkEnded_ = true; }
  double LongestInWalk() const { return longestInWalk_; }
  double LongestCpuInWalk() const { return longestCpuInWalk_; }
  double Final() const { return final_; }

 private:
  void Pass() {
    const auto now = Clock::now();
    const double cpuNow = withCpu_ ? ThreadCpuSeconds() : 0;
    const double gap = std::chrono::duration<double>(now - last_).count();
    const double cpuGap = cpuNow - lastCpu_;
    last_ = now;
    lastCpu_ = cpuNow;
    if (!walkEnded_) {
      longestInWalk_ = std::max(longestInWalk_, gap);
      longestCpuInWalk_ = std::max(longestCpuInWalk_, cpuGap);
    } else {
      final_ = std::max(final_, gap);
    }
  }

  bool withCpu_;
  QMetaObject::Connection connection_;
  Clock::time_point last_;
  double lastCpu_ = 0;
  bool walkEnded_ = false;
  double longestInWalk_ = 0;
  double longestCpuInWalk_ = 0;
  double final_ = 0;
};

// Tells when a widget is hidden.
class HideWatch : public QObject {
 public:
  explicit HideWatch(std::function<void()> hidden) : hidden_(std::move(hidden)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) hidden_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> hidden_;
};

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Child: the window's import, as a click on the first command button on the SMS page.
int RunWindow(const fs::path& mail, int messages, bool sorts, bool cpuGaps) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "window_import_bench";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  std::setlocale(LC_TIME, "");

  testing::TempFolder program;
  testing::FakeDialogs dialogs;
  TBrickForm form(QString::fromStdString(program.path().string()), dialogs);
  form.show();
  Settle();
  form.findChild<DirectoryEdit*>(QStringLiteral("DirEdit"))
      ->setText(QString::fromStdString(mail.string()));
  form.SMSBtnClick();
  Settle();

  EventGaps gaps(cpuGaps);
  HideWatch watch([&gaps] { gaps.MarkWalkEnd(); });
  auto* panel = form.findChild<QWidget*>(QStringLiteral("MessagePanel"));
  panel->installEventFilter(&watch);
  gaps.Start();
  const auto start = Clock::now();
  const double cpuStart = CpuSeconds();
  form.CBA1Click();
  // The list's one layout and the first paint after the import.
  Settle();
  const double seconds = SecondsSince(start);
  const double cpu = CpuSeconds() - cpuStart;
  gaps.Stop();
  panel->removeEventFilter(&watch);

  const QString caption = form.findChild<QLabel*>(QStringLiteral("SMSListCaption"))->text();
  auto* list = form.findChild<QTreeView*>(QStringLiteral("SMSList"));
  if (form.Messages().Count() != static_cast<std::size_t>(messages) ||
      list->model()->rowCount() != messages ||
      caption != QString::number(messages) + QStringLiteral(" SMS") || !dialogs.errors.isEmpty()) {
    std::fprintf(stderr, "window: %zu messages, %d rows, caption \"%s\"\n", form.Messages().Count(),
                 list->model()->rowCount(), qPrintable(caption));
    return 1;
  }
  std::printf("time=%.6f\ncpu=%.6f\ngap=%.6f\nfinal=%.6f\n", seconds, cpu, gaps.LongestInWalk(),
              gaps.Final());
  if (cpuGaps) std::printf("cpugap=%.6f\n", gaps.LongestCpuInWalk());

  if (sorts) {
    // Each order differs from the one before, so every choice really reorders.
    for (const int order : {0, 2, 3, 1}) {
      form.CBA2Click();
      const auto sortStart = Clock::now();
      form.OptionsCheckboxClick(order);
      Settle();
      std::printf("sort%d=%.6f\n", order, SecondsSince(sortStart));
    }
  }
  form.GlassButton2Click();
  return 0;
}

struct ChildResult {
  std::map<std::string, double> values;
  double peakMegabytes = 0;
  bool ok = false;
};

// Runs a program and collects its "key=value" lines and its peak resident memory.
ChildResult RunChild(const std::vector<std::string>& args) {
  ChildResult result;
  int out[2];
  if (pipe(out) != 0) return result;
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return result;
  result.values["process"] = SecondsSince(start);
  result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto equals = line.find('=');
    if (equals != std::string::npos)
      result.values[line.substr(0, equals)] = std::atof(line.c_str() + equals + 1);
  }
  return result;
}

fs::path EnsureTree(const fs::path& trees, int messages) {
  const fs::path root = trees / ("tree-" + std::to_string(messages));
  const fs::path mail = root / "Mail";
  const fs::path complete = root / "complete";
  if (!fs::exists(complete)) {
    std::fprintf(stderr, "writing a Mail tree of %d messages in %s\n", messages,
                 root.string().c_str());
    fs::remove_all(root);
    WriteBenchMailTree(mail, messages);
    std::ofstream(complete) << messages << '\n';
  }
  return mail;
}

struct Range {
  std::vector<double> values;
  void Add(double v) { values.push_back(v); }
  std::string Text(double scale, const char* format) const {
    if (values.empty()) return "-";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    char text[64];
    char both[160];
    std::snprintf(text, sizeof text, format, *low * scale);
    if (*low == *high) return text;
    std::snprintf(both, sizeof both, "%s-", text);
    std::snprintf(text, sizeof text, format, *high * scale);
    return std::string(both) + text;
  }
  double Median() const {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[sorted.size() / 2];
  }
};

std::vector<int> ParseCounts(const std::string& text) {
  std::vector<int> counts;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, ',');) counts.push_back(std::stoi(part));
  return counts;
}

int RunParent(int argc, char** argv) {
  std::vector<int> counts = {1000, 10000, 100000};
  int rounds = 3;
  fs::path trees = fs::temp_directory_path() / "mervatil-bench-trees";
  fs::path self = fs::read_symlink("/proc/self/exe");
  fs::path cli = self.parent_path().parent_path() / "src" / "cli" / "mervatil-cli";
  bool sorts = false;
  bool windowOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--messages") {
      counts = ParseCounts(value());
    } else if (arg == "--rounds") {
      rounds = std::stoi(value());
    } else if (arg == "--trees") {
      trees = value();
    } else if (arg == "--cli") {
      cli = value();
    } else if (arg == "--sorts") {
      sorts = true;
    } else if (arg == "--window-only") {
      windowOnly = true;
    } else {
      std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
      return 2;
    }
  }
  const bool withCli = !windowOnly && fs::exists(cli);

  for (const int messages : counts) {
    const fs::path mail = EnsureTree(trees, messages);
    const std::string count = std::to_string(messages);
    // Warm the page cache once, unmeasured.
    RunChild({self.string(), "--child-core", mail.string(), count});
    Range core, coreCpu, window, windowCpu, ratio, cpuRatio, perMessage, gap, cpuGap, final, coreMb,
        windowMb, cliTime, cliMb;
    std::map<int, Range> sortTimes;
    for (int round = 0; round < rounds; ++round) {
      std::optional<ChildResult> c;
      if (!windowOnly) {
        c = RunChild({self.string(), "--child-core", mail.string(), count});
        if (!c->ok) {
          std::fprintf(stderr, "the core run failed\n");
          return 1;
        }
        core.Add(c->values.at("time"));
        coreCpu.Add(c->values.at("cpu"));
        coreMb.Add(c->peakMegabytes);
      }
      std::vector<std::string> args = {self.string(), "--child-window", mail.string(), count};
      if (sorts) args.push_back("--sorts");
      const ChildResult w = RunChild(args);
      if (!w.ok) {
        std::fprintf(stderr, "the window run failed\n");
        return 1;
      }
      window.Add(w.values.at("time"));
      windowCpu.Add(w.values.at("cpu"));
      perMessage.Add(w.values.at("time") / messages);
      if (c) {
        ratio.Add(w.values.at("time") / c->values.at("time"));
        cpuRatio.Add(w.values.at("cpu") / c->values.at("cpu"));
      }
      gap.Add(w.values.at("gap"));
      final.Add(w.values.at("final"));
      windowMb.Add(w.peakMegabytes);
      for (const int order : {0, 1, 2, 3}) {
        const auto found = w.values.find("sort" + std::to_string(order));
        if (found != w.values.end()) sortTimes[order].Add(found->second);
      }
      if (withCli) {
        testing::TempFolder out;
        const ChildResult cliRun = RunChild({cli.string(), "import", mail.string(), "--log",
                                             (out.path() / "Mervatil.log").string(), "--output",
                                             (out.path() / "messages.txt").string()});
        if (cliRun.ok) {
          cliTime.Add(cliRun.values.at("process"));
          cliMb.Add(cliRun.peakMegabytes);
        }
      }
    }
    // One more window run that also reads the processor time in every gap; that costs time, so
    // it is not among the timed rounds.
    Range cpuGapWall;
    const ChildResult g =
        RunChild({self.string(), "--child-window", mail.string(), count, "--cpu-gaps"});
    if (g.ok) {
      cpuGap.Add(g.values.at("cpugap"));
      cpuGapWall.Add(g.values.at("gap"));
    }
    std::printf("%d messages, %d rounds (ranges over the rounds)\n", messages, rounds);
    if (!windowOnly)
      std::printf("  core RunImport      wall %s s  cpu %s s  peak %s MB\n",
                  core.Text(1, "%.3f").c_str(), coreCpu.Text(1, "%.3f").c_str(),
                  coreMb.Text(1, "%.0f").c_str());
    std::printf("  window import       wall %s s  cpu %s s  peak %s MB  %s us per message\n",
                window.Text(1, "%.3f").c_str(), windowCpu.Text(1, "%.3f").c_str(),
                windowMb.Text(1, "%.0f").c_str(), perMessage.Text(1e6, "%.1f").c_str());
    if (!ratio.values.empty())
      std::printf("  window / core       wall %s (median %.2f)  cpu %s (median %.2f)\n",
                  ratio.Text(1, "%.2f").c_str(), ratio.Median(), cpuRatio.Text(1, "%.2f").c_str(),
                  cpuRatio.Median());
    std::printf(
        "  event gaps          longest in the walk %s ms; the one with the final sort and "
        "layout %s ms\n",
        gap.Text(1e3, "%.1f").c_str(), final.Text(1e3, "%.0f").c_str());
    std::printf("  processor time      in the longest gap of the walk %s ms (wall %s ms)\n",
                cpuGap.Text(1e3, "%.1f").c_str(), cpuGapWall.Text(1e3, "%.1f").c_str());
    if (!cliTime.values.empty())
      std::printf("  mervatil-cli import wall %s s  peak %s MB\n", cliTime.Text(1, "%.3f").c_str(),
                  cliMb.Text(1, "%.0f").c_str());
    for (const auto& [order, times] : sortTimes)
      std::printf("  sort in order %d     %s s (in the window, to the first paint)\n", order,
                  times.Text(1, "%.3f").c_str());
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace mervatil::bench

int main(int argc, char** argv) {
  using namespace mervatil::bench;
  if (argc >= 4 && std::string(argv[1]) == "--child-core")
    return RunCore(argv[2], std::atoi(argv[3]));
  if (argc >= 4 && std::string(argv[1]) == "--child-window") {
    const auto flag = [&](const char* name) {
      for (int i = 4; i < argc; ++i)
        if (std::string(argv[i]) == name) return true;
      return false;
    };
    return RunWindow(argv[2], std::atoi(argv[3]), flag("--sorts"), flag("--cpu-gaps"));
  }
  return RunParent(argc, argv);
}
