// Page creation against the least it could cost (listing the folders and
// reading the shortcut files), on favourites trees of growing size.
//   linkmere_bench [--sizes=2000,20000,200000] [google benchmark flags]
// Trees are made once under $LINKMERE_BENCH_DIR (default /tmp/linkmere-bench)
// and reused. The output ends with one summary line per tree size.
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
#include <sstream>
#include <vector>

#include "CommandLineRun.h"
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

void RunHeadless(const Tree& tree) {
  testing::UnattendedPlatform platform;
  HeadlessHost host;
  RunCreate(platform, host, tree.root, OptionsForWholeTree(tree.summary, tree.pageFile));
  if (platform.dialogs.failures != 0) {
    std::fprintf(stderr, "The run failed on %s\n", tree.root.c_str());
    std::exit(EXIT_FAILURE);
  }
}

// The highest resident memory of one headless run, in a process of its own.
// Measured before anything else has grown this process (Qt, earlier runs),
// since the child starts with the memory its parent holds.
double PeakMegabytesOfOneRun(const Tree& tree) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    RunHeadless(tree);
    ::_exit(EXIT_SUCCESS);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != EXIT_SUCCESS) {
    std::fprintf(stderr, "The run measured for its memory failed on %s\n", tree.root.c_str());
    std::exit(EXIT_FAILURE);
  }
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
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

std::vector<std::size_t> SizesFrom(int& argc, char** argv) {
  std::vector<std::size_t> sizes = {2000, 20000, 200000};
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("--sizes=", 0) != 0) continue;
    sizes.clear();
    std::stringstream list(argument.substr(8));
    for (std::string item; std::getline(list, item, ',');) sizes.push_back(std::stoul(item));
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    break;
  }
  return sizes;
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
  const auto sizes = SizesFrom(argc, argv);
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

  std::map<std::size_t, std::size_t> pageSizes;
  for (const auto& tree : trees) {
    RunHeadless(tree);  // warms the cache and tells the page's size
    pageSizes[tree.shortcuts] = std::filesystem::file_size(tree.pageFile);
    const std::string n = std::to_string(tree.shortcuts);
    const int iterations = Iterations(tree.shortcuts);
    Register("run/" + n, iterations, [&tree] { RunHeadless(tree); });
    const std::size_t pageSize = pageSizes[tree.shortcuts];
    Register("floor/" + n, iterations, [&tree, pageSize] {
      benchmark::DoNotOptimize(ReadEveryShortcut(tree.root));
      WriteLikeThePage(tree.pageFile + ".floor", pageSize);
    });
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
  for (const auto& tree : trees) {
    const std::string n = std::to_string(tree.shortcuts);
    const double run = collector.Seconds("run/" + n);
    std::string perShortcut = "-";
    if (run > 0) perShortcut = std::to_string(std::llround(run * 1e9 / static_cast<double>(tree.shortcuts)));
    const double floor = collector.Seconds("floor/" + n);
    std::printf(
        "shortcuts=%zu run_over_floor=%s ns_per_shortcut=%s window_over_headless=%s cli_over_floor=%s "
        "peak_rss_mb=%.0f\n",
        tree.shortcuts, Ratio(run, floor).c_str(), perShortcut.c_str(),
        Ratio(collector.Seconds("window/" + n), run).c_str(),
        Ratio(collector.Seconds("cli/" + n), floor).c_str(), peakMegabytes[tree.shortcuts]);
  }
  return 0;
}
