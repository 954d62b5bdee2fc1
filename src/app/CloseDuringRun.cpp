/*
 * Marks a run as on the stack, clearing the mark even if it throws, so that a close during the run
 * is held and reported after it returns.
 */
#include "app/CloseDuringRun.h"

namespace linkmere {

bool CloseDuringRun::Run(const std::function<void()>& run) {
  {
    runOnStack_ = true;
    struct RunEnds {
      bool& onStack;
      ~RunEnds() { onStack = false; }
    } runEnds{runOnStack_};
    run();
  }
  const bool close = closeWhenRunEnds_;
  closeWhenRunEnds_ = false;
  return close;
}

bool CloseDuringRun::MayCloseNow() {
  if (!runOnStack_) return true;
  closeWhenRunEnds_ = true;
  return false;
}

}  // namespace linkmere
