#pragma once

#include <cstdint>

namespace linkmere {

// A moment as seconds since the start of 1970 (UTC), as file systems keep
// the time a file was last modified.
using UnixSeconds = std::int64_t;

// A local date and time, to the minute.
struct Moment {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;

  bool operator==(const Moment&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;

  virtual Moment CurrentMoment() = 0;
};

}  // namespace linkmere
