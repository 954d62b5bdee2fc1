#pragma once

#include <cstdint>

#include "shared/Moment.h"

namespace linkmere {

// A moment as seconds since the start of 1970 (UTC), as file systems keep
// the time a file was last modified.
using UnixSeconds = std::int64_t;

class Clock {
 public:
  virtual ~Clock() = default;

  virtual Moment CurrentMoment() = 0;
};

}  // namespace linkmere
