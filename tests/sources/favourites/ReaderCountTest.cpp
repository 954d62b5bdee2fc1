/*
 * Checks how BusyReaders picks the number of reading threads from the time per file, whether
 * waiting was seen, the cores and a cap. Below 50 µs a file reads as from memory and gets one
 * thread per core, at least one, capped by `most`. From 50 µs it gets `most`, unless waiting was
 * reported false. A cap of zero always gives zero.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "sources/favourites/ReaderCount.h"

namespace linkmere {
namespace {

using std::chrono::microseconds;

TEST(ReaderCount, FromMemoryNoMoreThanTheCoresWhileWaitingOnTheDiskTheMost) {
  // No report of waiting. The failure message prints it as 2.
  const std::optional<bool> untold;
  const struct {
    microseconds perFile;
    std::optional<bool> waited;
    std::size_t cores;
    std::size_t most;
    std::size_t busy;
  } cases[] = {
      {microseconds(3), untold, 2, 16, 2},
      {microseconds(49), untold, 8, 16, 8},
      {microseconds(50), untold, 2, 16, 16},
      {microseconds(900), untold, 2, 16, 16},
      {microseconds(3), untold, 32, 16, 16},
      {microseconds(3), untold, 0, 16, 1},
      {microseconds(3), untold, 2, 0, 0},
      {microseconds(900), untold, 2, 0, 0},
      // Slow without waiting: a turn on a busy processor, not the disk.
      {microseconds(900), false, 2, 16, 2},
      {microseconds(900), true, 2, 16, 16},
      {microseconds(3), true, 2, 16, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BusyReaders(c.perFile, c.waited, c.cores, c.most), c.busy)
        << c.perFile.count() << " us, " << c.cores << " cores, waited " << c.waited.value_or(2);
  }
}

}  // namespace
}  // namespace linkmere
