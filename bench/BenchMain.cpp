// Page creation against the least it could cost (listing the folders and
// reading the shortcut files, one at a time and with several threads), on
// favourites trees of growing size.
//   linkmere_bench [--sizes=2000,20000,200000] [--cold] [--run-threads=0,4,16]
//                  [google benchmark flags]
// --cold also measures the run and the floors from an empty page cache
// (each repetition after sync and dropping the cache, as root); --run-threads
// also measures the run reading ahead with each of those thread counts.
// Trees are made once under $LINKMERE_BENCH_DIR (default /tmp/linkmere-bench)
// and reused. Besides the times, exact counts: the instructions (under
// valgrind's callgrind) and heap allocations (through a preloaded counter) of
// a whole `linkmere --create` process and of the floors, per shortcut, as the
// difference between a 20,000-shortcut tree and a one-shortcut one, and the
// one-shortcut run's own instructions (start-up); and the processor time of a
// run beside that of the run with no reading threads. The output ends with
// one line of the counts and one summary line per tree size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "CommandLineRun.h"
#include "ExactCounts.h"
#include "FavouritesTree.h"
#include "Floor.h"
#include "HeadlessRun.h"
#include "WindowRun.h"
#include "app/CreateRun.h"
#include "platform/native/NativeFiles.h"
#include "shared/Text.h"
#include "support/unattended/Unattended.h"

namespace linkmere::bench {
namespace {

namespace fs = std::filesystem;

struct Tree {
  std::size_t shortcuts;
  std::string root;
  TreeSummary summary;
  std::string pageFile;
};

std::string BenchFolder() {
  const char* folder = std::getenv("LINKMERE_BENCH_DIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp/linkmere-bench";
}

Tree PrepareTree(std::size_t shortcuts) {
  const fs::path base = fs::path(BenchFolder()) / ("tree-" + std::to_string(shortcuts));
  const fs::path favourites = base / "Favorites";
  const fs::path done = base / "complete";
  if (!fs::exists(done)) {
    fs::remove_all(base);
    std::fprintf(stderr, "Making a tree of %zu shortcuts in %s ...\n", shortcuts, favourites.c_str());
    MakeFavouritesTree(favourites.string(), shortcuts);
    std::ofstream(done.string()) << "made\n";
  }
  Tree tree{shortcuts, favourites.string(), {}, (base / "Favourites.htm").string()};
  NativeFiles files;
  for (const auto& path : files.ListSubfolders(tree.root)) {
    tree.summary.topLevel.emplace_back(LastPathComponent(path));
  }
  tree.summary.shortcuts = shortcuts;
  return tree;
}

// The system's files, read ahead with another number of threads.
class FilesWithThreads : public NativeFiles {
 public:
  explicit FilesWithThreads(std::size_t threads) : threads_(threads) {}
  std::size_t ReadingThreads() const override { return threads_; }

 private:
  std::size_t threads_;
};

// One headless run; with `threads`, reading ahead with that many threads
// instead of the program's own number.
void RunHeadless(const Tree& tree, std::optional<std::size_t> threads = std::nullopt) {
  testing::UnattendedPlatform platform;
  FilesWithThreads files(threads.value_or(platform.files.ReadingThreads()));
  const Platform& system = platform;
  const Platform services{files,        system.output, system.store, system.dialogs,
                          system.shell, system.clock,  system.events};
  HeadlessHost host;
  RunCreate(services, host, tree.root, OptionsForWholeTree(tree.summary, tree.pageFile));
  if (platform.dialogs.failures != 0) {
    std::fprintf(stderr, "The run failed on %s\n", tree.root.c_str());
    std::exit(EXIT_FAILURE);
  }
}

// The resources one headless run used, in a process of its own; with
// `threads`, reading ahead with that many threads.
rusage UsageOfOneRun(const Tree& tree, std::optional<std::size_t> threads = std::nullopt) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    RunHeadless(tree, threads);
    ::_exit(EXIT_SUCCESS);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != EXIT_SUCCESS) {
    std::fprintf(stderr, "The run measured for its resources failed on %s\n", tree.root.c_str());
    std::exit(EXIT_FAILURE);
  }
  return usage;
}

// The highest resident memory of one headless run. Measured before anything
// else has grown this process (Qt, earlier runs), since the child starts with
// the memory its parent holds.
double PeakMegabytesOfOneRun(const Tree& tree) {
  return static_cast<double>(UsageOfOneRun(tree).ru_maxrss) / 1024.0;
}

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// The processor time (all threads, user and system) of one headless run, the
// median of a few.
double CpuSecondsOfOneRun(const Tree& tree, std::optional<std::size_t> threads) {
  std::vector<double> times;
  for (int repetition = 0; repetition < 5; ++repetition) {
    const rusage usage = UsageOfOneRun(tree, threads);
    times.push_back(Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Keeps the time of every repetition of every benchmark by name; the
// summary takes their median, which one disturbed repetition cannot move.
// Of repeated benchmarks only the median and the spread are shown.
class Collector : public benchmark::ConsoleReporter {
 public:
  Collector() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        seconds_[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                       static_cast<double>(run.iterations));
      }
      const bool repeated = run.run_type == Run::RT_Iteration && run.repetitions > 1;
      const bool spread =
          run.run_type == Run::RT_Aggregate && run.aggregate_name != "median" && run.aggregate_name != "cv";
      if (!repeated && !spread) shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }
  // The median time of one iteration; 0 when the benchmark did not run.
  double Seconds(const std::string& name) const {
    const auto found = seconds_.find(name);
    if (found == seconds_.end()) return 0.0;
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> seconds_;
};

// Takes our own option `name` (with "=" for one with a value) out of the
// arguments, which are then Google Benchmark's alone; its value, or nothing
// when it is not given.
std::optional<std::string> TakeOption(int& argc, char** argv, const std::string& name) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (name.back() == '=' ? !argument.starts_with(name) : argument != name) continue;
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    return argument.substr(name.back() == '=' ? name.size() : argument.size());
  }
  return std::nullopt;
}

std::vector<std::size_t> NumbersFrom(const std::string& list) {
  std::vector<std::size_t> numbers;
  std::stringstream items(list);
  for (std::string item; std::getline(items, item, ',');) numbers.push_back(std::stoul(item));
  return numbers;
}

// Whether the page cache may be dropped here; why not, when it may not.
std::optional<std::string> WhyCacheCannotBeDropped() {
  std::ofstream dropCaches("/proc/sys/vm/drop_caches");
  if (!dropCaches)
    return "/proc/sys/vm/drop_caches cannot be written (only root may, and not in every container)";
  return std::nullopt;
}

void DropPageCache() {
  ::sync();
  std::ofstream dropCaches("/proc/sys/vm/drop_caches");
  dropCaches << "3\n";
  dropCaches.flush();
  if (!dropCaches) {
    std::fprintf(stderr, "The page cache could not be dropped\n");
    std::exit(EXIT_FAILURE);
  }
}

// Short repetitions and many of them, in random order: a machine busy with
// other work now and then disturbs a few of them, which the median ignores.
int Iterations(std::size_t shortcuts) { return shortcuts <= 2000 ? 10 : shortcuts <= 20000 ? 2 : 1; }

char DefaultRepetitions[] = "--benchmark_repetitions=15";
char DefaultInterleaving[] = "--benchmark_enable_random_interleaving=true";

// The tree measured through the window's host as well, and through the
// command line as a whole process (its start and its end included).
constexpr std::size_t WindowTreeSize = 20000;
constexpr std::size_t CommandLineTreeSize = 20000;

// A benchmark of `iterations` steps a repetition, timed by the clock on the wall.
void Register(const std::string& name, int iterations, std::function<void()> step) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [step](benchmark::State& state) {
                                 for (auto _ : state) step();
                               })
      ->Iterations(iterations)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

// One step from an empty page cache, dropped before each repetition, which
// is one step: these are slow, and slow the whole machine down.
constexpr int ColdRepetitions = 5;

void RegisterCold(const std::string& name, std::function<void()> step) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [step](benchmark::State& state) {
                                 for (auto _ : state) {
                                   state.PauseTiming();
                                   DropPageCache();
                                   state.ResumeTiming();
                                   step();
                                 }
                               })
      ->Iterations(1)
      ->Repetitions(ColdRepetitions)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

// The thread counts the parallel floor is measured with; the best of them is the floor.
const std::vector<unsigned> ParallelFloorThreads = {2, 4, 8, 16, 32};

// The floor once, in a process of its own, for counting: the benchmark runs
// itself with --floor-once=<threads>,<page size>,<favourites>,<page file>
// (0 threads: the sequential floor).
int RunFloorOnce(const std::string& request) {
  std::stringstream items(request);
  std::string threads, pageSize, root, pageFile;
  std::getline(items, threads, ',');
  std::getline(items, pageSize, ',');
  std::getline(items, root, ',');
  std::getline(items, pageFile);
  const unsigned threadCount = static_cast<unsigned>(std::stoul(threads));
  benchmark::DoNotOptimize(threadCount == 0 ? ReadEveryShortcut(root)
                                            : ReadEveryShortcutInParallel(root, threadCount));
  WriteLikeThePage(pageFile, std::stoul(pageSize));
  return 0;
}

// The trees the exact counts take the difference of: start-up is what the
// small one costs, and the rest is shared out per shortcut.
constexpr std::size_t CountedTreeSize = 20000;
constexpr std::size_t StartUpTreeSize = 1;
// The parallel floor's count is taken with as many threads as this machine
// has cores: more would only add switching.
unsigned CountedFloorThreads() { return std::max(2u, std::thread::hardware_concurrency()); }

struct CountedProcesses {
  ProcessCounts run;
  ProcessCounts floor;
  ProcessCounts parallelFloor;
  double startUpInstructions = 0;
};

ProcessCounts CountFloor(const char* self, const Tree& tree, unsigned threads) {
  const std::size_t pageSize =
      std::filesystem::exists(tree.pageFile) ? std::filesystem::file_size(tree.pageFile) : 0;
  return CountProcess({self, "--floor-once=" + std::to_string(threads) + "," + std::to_string(pageSize) +
                                 "," + tree.root + "," + tree.pageFile + ".floor"},
                      "");
}

CountedProcesses CountProcesses(const char* self) {
  const Tree small = PrepareTree(StartUpTreeSize);
  const Tree large = PrepareTree(CountedTreeSize);
  for (const Tree* tree : {&small, &large}) RunHeadless(*tree);  // the page, for the floor's size
  const auto countRun = [](const Tree& tree) {
    return CountProcess(CommandLineWords(tree.root, tree.pageFile), CommandLineSettings(tree.pageFile));
  };
  const auto perShortcut = [&](const ProcessCounts& onLarge, const ProcessCounts& onSmall) {
    return PerShortcut(onLarge, onSmall, large.shortcuts, small.shortcuts);
  };
  CountedProcesses counted;
  const ProcessCounts runOnSmall = countRun(small);
  counted.startUpInstructions = runOnSmall.instructions;
  counted.run = perShortcut(countRun(large), runOnSmall);
  counted.floor = perShortcut(CountFloor(self, large, 0), CountFloor(self, small, 0));
  const unsigned threads = CountedFloorThreads();
  counted.parallelFloor = perShortcut(CountFloor(self, large, threads), CountFloor(self, small, threads));
  return counted;
}

std::string Ratio(double part, double whole) {
  if (part <= 0 || whole <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", part / whole);
  return text;
}

}  // namespace
}  // namespace linkmere::bench

int main(int argc, char** argv) {
  using namespace linkmere::bench;
  if (const auto floorOnce = TakeOption(argc, argv, "--floor-once=")) return RunFloorOnce(*floorOnce);
  const auto sizes = NumbersFrom(TakeOption(argc, argv, "--sizes=").value_or("2000,20000,200000"));
  const bool coldWanted = TakeOption(argc, argv, "--cold").has_value();
  const auto runThreads = NumbersFrom(TakeOption(argc, argv, "--run-threads=").value_or(""));
  std::optional<std::string> whyNotCold = "bench.sh --cold measures it";
  if (coldWanted) whyNotCold = WhyCacheCannotBeDropped();
  // Repetitions in random order, so that a machine busy with other work for
  // a while disturbs the run and the floor alike; flags given override these.
  std::vector<char*> arguments = {argv[0], DefaultRepetitions, DefaultInterleaving};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int argumentCount = static_cast<int>(arguments.size());
  benchmark::Initialize(&argumentCount, arguments.data());

  std::vector<Tree> trees;
  for (const auto size : sizes) trees.push_back(PrepareTree(size));

  std::map<std::size_t, double> peakMegabytes;
  for (const auto& tree : trees) peakMegabytes[tree.shortcuts] = PeakMegabytesOfOneRun(tree);
  // Processor time, the readers' and the walk's, beside that of the run that
  // reads everything itself.
  std::map<std::size_t, std::pair<double, double>> cpuSeconds;
  for (const auto& tree : trees) {
    RunHeadless(tree);  // a warm cache for both
    cpuSeconds[tree.shortcuts] = {CpuSecondsOfOneRun(tree, std::nullopt), CpuSecondsOfOneRun(tree, 0)};
  }

  std::optional<std::string> whyNoCounts = CommandLineRunAvailable()
                                               ? WhyCountsCannotBeTaken()
                                               : std::optional<std::string>("this build has no program");
  std::optional<CountedProcesses> counted;
  if (!whyNoCounts) counted = CountProcesses(argv[0]);

  std::map<std::size_t, std::size_t> pageSizes;
  for (const auto& tree : trees) {
    RunHeadless(tree);  // warms the cache and tells the page's size
    pageSizes[tree.shortcuts] = std::filesystem::file_size(tree.pageFile);
    const std::string n = std::to_string(tree.shortcuts);
    const int iterations = Iterations(tree.shortcuts);
    Register("run/" + n, iterations, [&tree] { RunHeadless(tree); });
    const std::size_t pageSize = pageSizes[tree.shortcuts];
    const auto floor = [&tree, pageSize] {
      benchmark::DoNotOptimize(ReadEveryShortcut(tree.root));
      WriteLikeThePage(tree.pageFile + ".floor", pageSize);
    };
    Register("floor/" + n, iterations, floor);
    if (!whyNotCold) {
      RegisterCold("cold-run/" + n, [&tree] { RunHeadless(tree); });
      RegisterCold("cold-floor/" + n, floor);
    }
    for (const unsigned threads : ParallelFloorThreads) {
      const auto parallelFloor = [&tree, pageSize, threads] {
        benchmark::DoNotOptimize(ReadEveryShortcutInParallel(tree.root, threads));
        WriteLikeThePage(tree.pageFile + ".floor", pageSize);
      };
      const std::string name = "parallel-floor-" + std::to_string(threads) + "/" + n;
      Register(name, iterations, parallelFloor);
      if (!whyNotCold) RegisterCold("cold-" + name, parallelFloor);
    }
    for (const std::size_t threads : runThreads) {
      const std::string name = "run-" + std::to_string(threads) + "-threads/" + n;
      const auto run = [&tree, threads] { RunHeadless(tree, threads); };
      Register(name, iterations, run);
      if (!whyNotCold) RegisterCold("cold-" + name, run);
    }
    if (WindowRunAvailable() && tree.shortcuts == WindowTreeSize) {
      const linkmere::PageOptions options = OptionsForWholeTree(tree.summary, tree.pageFile);
      RunThroughWindow(tree.root, options);  // makes the window before any timing
      Register("window/" + n, iterations, [&tree, options] { RunThroughWindow(tree.root, options); });
    }
    if (CommandLineRunAvailable() && tree.shortcuts == CommandLineTreeSize) {
      const std::string page = tree.pageFile + ".cli";
      Register("cli/" + n, iterations, [&tree, page] { RunCommandLine(tree.root, page); });
    }
  }

  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  EndWindowRuns();

  // What the summary's figures are measured against: the memory allowed for
  // the page's size, and how the floor itself grows per shortcut.
  for (const auto& tree : trees) {
    const double pageMegabytes = static_cast<double>(pageSizes[tree.shortcuts]) / (1024.0 * 1024.0);
    const double floorSeconds = collector.Seconds("floor/" + std::to_string(tree.shortcuts));
    std::printf("# %zu shortcuts: page %.1f MB, so peak memory within %.0f MB; floor %.0f ns per shortcut\n",
                tree.shortcuts, pageMegabytes, 3 * pageMegabytes + 30,
                floorSeconds * 1e9 / static_cast<double>(tree.shortcuts));
  }
  // The best of the parallel floors, and its thread count.
  const auto parallelFloor = [&](const std::string& prefix, const std::string& n) {
    std::pair<double, unsigned> best{0.0, 0};
    for (const unsigned threads : ParallelFloorThreads) {
      const double seconds =
          collector.Seconds(prefix + "parallel-floor-" + std::to_string(threads) + "/" + n);
      if (seconds > 0 && (best.second == 0 || seconds < best.first)) best = {seconds, threads};
    }
    return best;
  };
  for (const auto& tree : trees) {
    const std::string n = std::to_string(tree.shortcuts);
    const auto [warm, warmThreads] = parallelFloor("", n);
    std::printf("# %zu shortcuts: parallel floor %.0f ms with %u threads", tree.shortcuts, warm * 1e3,
                warmThreads);
    const auto [cold, coldThreads] = parallelFloor("cold-", n);
    if (cold > 0) {
      std::printf("; cold: run %.0f ms, floor %.0f ms, parallel floor %.0f ms with %u threads",
                  collector.Seconds("cold-run/" + n) * 1e3, collector.Seconds("cold-floor/" + n) * 1e3,
                  cold * 1e3, coldThreads);
    }
    std::printf("\n");
    for (const std::size_t threads : runThreads) {
      const std::string name = "run-" + std::to_string(threads) + "-threads/" + n;
      std::printf("# %zu shortcuts: run reading with %zu threads %.0f ms, over_parallel_floor=%s",
                  tree.shortcuts, threads, collector.Seconds(name) * 1e3,
                  Ratio(collector.Seconds(name), warm).c_str());
      if (cold > 0) {
        std::printf("; cold %.0f ms, cold_over_parallel_floor=%s", collector.Seconds("cold-" + name) * 1e3,
                    Ratio(collector.Seconds("cold-" + name), cold).c_str());
      }
      std::printf("\n");
    }
  }
  if (whyNotCold) std::printf("# cold: not measured: %s\n", whyNotCold->c_str());
  if (counted) {
    std::printf(
        "# counted per shortcut, the whole linkmere --create process on %zu shortcuts less that on %zu: "
        "instructions %.0f (floor %.0f, parallel floor with %u threads %.0f), heap allocations %.2f "
        "(floor %.2f, parallel floor %.2f)\n",
        CountedTreeSize, StartUpTreeSize, counted->run.instructions, counted->floor.instructions,
        CountedFloorThreads(), counted->parallelFloor.instructions, counted->run.allocations,
        counted->floor.allocations, counted->parallelFloor.allocations);
    std::printf("instructions_per_shortcut=%.0f allocations_per_shortcut=%.2f startup_instructions_m=%.2f\n",
                counted->run.instructions, counted->run.allocations, counted->startUpInstructions / 1e6);
  } else {
    std::printf("# counts: not taken: %s\n", whyNoCounts->c_str());
  }
  for (const auto& tree : trees) {
    const std::string n = std::to_string(tree.shortcuts);
    const double run = collector.Seconds("run/" + n);
    std::string perShortcut = "-";
    if (run > 0) perShortcut = std::to_string(std::llround(run * 1e9 / static_cast<double>(tree.shortcuts)));
    const double floor = collector.Seconds("floor/" + n);
    std::printf(
        "shortcuts=%zu run_over_floor=%s over_parallel_floor=%s cold_over_parallel_floor=%s "
        "ns_per_shortcut=%s "
        "window_over_headless=%s cli_over_floor=%s peak_rss_mb=%.0f cpu_ms=%.0f cpu_ms_no_readers=%.0f "
        "cpu_over_no_readers=%s\n",
        tree.shortcuts, Ratio(run, floor).c_str(), Ratio(run, parallelFloor("", n).first).c_str(),
        Ratio(collector.Seconds("cold-run/" + n), parallelFloor("cold-", n).first).c_str(),
        perShortcut.c_str(), Ratio(collector.Seconds("window/" + n), run).c_str(),
        Ratio(collector.Seconds("cli/" + n), floor).c_str(), peakMegabytes[tree.shortcuts],
        cpuSeconds[tree.shortcuts].first * 1e3, cpuSeconds[tree.shortcuts].second * 1e3,
        Ratio(cpuSeconds[tree.shortcuts].first, cpuSeconds[tree.shortcuts].second).c_str());
  }
  return 0;
}
