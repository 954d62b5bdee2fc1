#pragma once

#include <chrono>
#include <cstddef>

namespace linkmere {

// A file read in less than this came from memory; one that took longer
// waited on the disk or the network.
inline constexpr std::chrono::microseconds SlowFileRead{50};

// How many reading threads may be busy at once, from the time the last few
// files took to read: from memory no more than the processor has cores, as
// more would only take turns on them; while reads wait on the disk, up to
// `most`, so that the disk always has the next files asked of it.
std::size_t BusyReaders(std::chrono::nanoseconds perFile, std::size_t cores, std::size_t most);

}  // namespace linkmere
