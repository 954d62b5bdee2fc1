/*
 * Counts the instructions and heap allocations of a whole process by running it twice as a forked
 * child with its output discarded. The first run is under valgrind's callgrind, and the total is
 * read from its log. The second preloads a heap counter that writes its count to a file named
 * through an environment variable. Scratch files carry this process's id and are removed once
 * read. PerShortcut turns the counts of a large tree and a small one into a per-shortcut
 * difference.
 */
#include "ExactCounts.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace linkmere::bench {

namespace {

// Path of the preloaded counting library, fixed when building; WhyCountsCannotBeTaken checks that
// it exists.
constexpr const char* HeapCounter = LINKMERE_HEAP_COUNTER;

// The process id in the name keeps benchmarks running at the same time from sharing scratch files.
std::string ScratchFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("linkmere-bench-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

// Runs `words` to its end with `environment` added; true when it succeeded.
bool Run(const std::vector<std::string>& words, const std::vector<std::string>& environment) {
  // execvp needs writable `char*` words, and `words` is const, so the words are copied first.
  std::vector<std::string> copies = words;
  std::vector<char*> argv;
  for (std::string& word : copies) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    // Only the counts are wanted: what the command prints is not shown.
    const int nothing = ::open("/dev/null", O_WRONLY);
    ::dup2(nothing, STDOUT_FILENO);
    for (const std::string& setting : environment) {
      // Split at the first '=', so a value that itself holds '=' is kept whole.
      const auto equals = setting.find('=');
      ::setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Contents(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

[[noreturn]] void Fail(const std::vector<std::string>& command, const char* how) {
  std::fprintf(stderr, "Counting %s failed: %s\n", command.front().c_str(), how);
  std::exit(EXIT_FAILURE);
}

// callgrind's log ends with "Collected : <instructions>".
double InstructionsFromLog(const std::string& log) {
  const std::string marker = "Collected : ";
  const auto found = log.rfind(marker);
  // Taken from the last marker in the log; -1 when there is none, which CountProcess treats as
  // failure.
  if (found == std::string::npos) return -1;
  return std::strtod(log.c_str() + found + marker.size(), nullptr);
}

}  // namespace

std::optional<std::string> WhyCountsCannotBeTaken() {
  if (!std::filesystem::exists(HeapCounter))
    return std::string("the heap counter is not built: ") + HeapCounter;
  // valgrind is probed by running `valgrind --version` and checking that it exits with 0.
  if (!Run({"valgrind", "--version"}, {})) {
    return "valgrind is not installed (bench.sh installs it)";
  }
  return std::nullopt;
}

ProcessCounts CountProcess(const std::vector<std::string>& command, const std::string& environment) {
  std::vector<std::string> settings;
  // An empty environment adds no setting at all.
  if (!environment.empty()) settings.push_back(environment);
  ProcessCounts counts;

  const std::string log = ScratchFile("callgrind.log");
  // The profile file itself is discarded; only the total printed in the log is used.
  std::vector<std::string> underValgrind = {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                                            "--log-file=" + log};
  underValgrind.insert(underValgrind.end(), command.begin(), command.end());
  if (!Run(underValgrind, settings)) Fail(command, "under valgrind");
  counts.instructions = InstructionsFromLog(Contents(log));
  std::filesystem::remove(log);
  if (counts.instructions < 0) Fail(command, "callgrind's log tells no count");

  const std::string countFile = ScratchFile("heap");
  // The heap run keeps the caller's setting and adds the preload and the count file's name to it.
  settings.push_back(std::string("LD_PRELOAD=") + HeapCounter);
  settings.push_back("LINKMERE_HEAP_COUNT_FILE=" + countFile);
  if (!Run(command, settings)) Fail(command, "with the heap counter");
  counts.allocations = std::strtod(Contents(countFile).c_str(), nullptr);
  std::filesystem::remove(countFile);
  return counts;
}

ProcessCounts PerShortcut(const ProcessCounts& large, const ProcessCounts& small, std::size_t largeShortcuts,
                          std::size_t smallShortcuts) {
  // With 20,000 and 1 shortcuts the difference is divided by 19,999: 500,000,000 instructions less
  // 100,000,000 gives about 20,001 per shortcut, with start-up cancelled out.
  const double shortcuts = static_cast<double>(largeShortcuts - smallShortcuts);
  return {(large.instructions - small.instructions) / shortcuts,
          (large.allocations - small.allocations) / shortcuts};
}

}  // namespace linkmere::bench
