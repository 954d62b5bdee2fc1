#pragma once

#include <optional>
#include <string>
#include <vector>

namespace linkmere::bench {

// What one whole process does, counted exactly (the same from run to run,
// unlike its time): instructions of all its threads, under valgrind's
// callgrind, and heap allocations, through the preloaded counter.
struct ProcessCounts {
  double instructions = 0;
  double allocations = 0;
};

// Why the counts cannot be taken here (no valgrind, no counter); nothing
// when they can.
std::optional<std::string> WhyCountsCannotBeTaken();

// The counts of the program `command` (its path first), run with the
// environment variable `environment` ("NAME=value") added, if any. Ends the
// benchmark when the command fails.
ProcessCounts CountProcess(const std::vector<std::string>& command, const std::string& environment);

// The counts per shortcut, start-up left out: the difference between the
// process on a tree of `large` shortcuts and on one of `small`, shared out.
ProcessCounts PerShortcut(const ProcessCounts& large, const ProcessCounts& small, std::size_t largeShortcuts,
                          std::size_t smallShortcuts);

}  // namespace linkmere::bench
