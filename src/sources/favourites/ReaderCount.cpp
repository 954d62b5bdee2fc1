/*
 * Chooses the busy-reader limit from per-file read time and whether reads waited.
 */
#include "sources/favourites/ReaderCount.h"

#include <algorithm>

namespace linkmere {

std::size_t BusyReaders(std::chrono::nanoseconds perFile, std::optional<bool> waited, std::size_t cores,
                        std::size_t most) {
  if (perFile >= SlowFileRead && waited.value_or(true)) return most;
  // A zero core count still allows one reader, capped by most.
  return std::min(std::max<std::size_t>(cores, 1), most);
}

}  // namespace linkmere
