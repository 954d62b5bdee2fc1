#pragma once

namespace linkmere {

// A local date and time, to the minute.
struct Moment {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;

  bool operator==(const Moment&) const = default;
};

}  // namespace linkmere
