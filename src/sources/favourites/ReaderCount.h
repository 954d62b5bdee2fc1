#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

namespace linkmere {

// A file read in less than this came from memory; one that took longer
// waited on the disk or the network, or for a turn on a busy processor.
inline constexpr std::chrono::microseconds SlowFileRead{50};

// How many reading threads may be busy at once, from the last few files
// read: the time each took, and whether the thread reading them had to wait
// for them (nothing where the system does not tell, and the time alone
// decides). From memory no more than the processor has cores, as more would
// only take turns on them, and a slow read that never waited was only
// waiting for its turn; while reads wait on the disk, up to `most`, so that
// the disk always has the next files asked of it.
std::size_t BusyReaders(std::chrono::nanoseconds perFile, std::optional<bool> waited, std::size_t cores,
                        std::size_t most);

}  // namespace linkmere
