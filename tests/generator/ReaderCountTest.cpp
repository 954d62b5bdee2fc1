/*
 * Checks BusyReaders against a table of per-file times, core counts and upper limits.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "generator/ReaderCount.h"

namespace linkmere {
namespace {

using std::chrono::microseconds;

// In the table, a time under 50 us gives the core count capped at most, with 0 cores counting as 1
// (3 us and 0 cores give 1). 50 us or more gives most, and a most of 0 gives 0.
TEST(ReaderCount, FromMemoryNoMoreThanTheCoresWhileWaitingOnTheDiskTheMost) {
  const struct {
    microseconds perFile;
    std::size_t cores;
    std::size_t most;
    std::size_t busy;
  } cases[] = {
      {microseconds(3), 2, 16, 2},    {microseconds(49), 8, 16, 8},  {microseconds(50), 2, 16, 16},
      {microseconds(900), 2, 16, 16}, {microseconds(3), 32, 16, 16}, {microseconds(3), 0, 16, 1},
      {microseconds(3), 2, 0, 0},     {microseconds(900), 2, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BusyReaders(c.perFile, c.cores, c.most), c.busy)
        << c.perFile.count() << " us, " << c.cores << " cores";
  }
}

}  // namespace
}  // namespace linkmere
