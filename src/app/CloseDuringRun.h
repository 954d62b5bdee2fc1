#pragma once

#include <functional>

namespace linkmere {

// A window's close while a create run is on its stack: it counts as Cancel
// at once, and the window closes as soon as the run has returned. The close
// is never refused.
class CloseDuringRun {
 public:
  // Carries out `run` (a Create command). True when a close came during it:
  // the window closes now.
  bool Run(const std::function<void()>& run);
  // A close: true when the window may close now; false while a run is on
  // the stack, when the caller requests Cancel instead and the close waits
  // for Run to return.
  bool MayCloseNow();

 private:
  bool runOnStack_ = false;
  bool closeWhenRunEnds_ = false;
};

}  // namespace linkmere
