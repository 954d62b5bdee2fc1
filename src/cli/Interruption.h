#pragma once

#include <memory>

namespace linkmere {

// While one lives, SIGINT, SIGTERM and SIGHUP (on Windows the console's
// Ctrl+C, Ctrl+Break and close events) no longer end the program: the first
// of them to come is kept, for a run to stop at its next folder.
// The handlers that were there before come back when it goes. One at a time
// (Interruption_<system>.cpp).
class Interruption {
 public:
  Interruption();
  ~Interruption();
  Interruption(const Interruption&) = delete;
  Interruption& operator=(const Interruption&) = delete;

  // The number of the first signal that came while it lived; 0 while none has.
  int Signal() const;

 private:
  struct Saved;  // the handlers to put back
  std::unique_ptr<Saved> saved_;
};

}  // namespace linkmere
