#pragma once

#include "platform/Clock.h"

namespace linkmere {

// The system's local time.
class NativeClock : public Clock {
 public:
  Moment CurrentMoment() override;
};

}  // namespace linkmere
