#pragma once

#include <chrono>
#include <memory>

#include "platform/Shell.h"

namespace linkmere {

// The shell of the running window: the user's folders as the system's own
// shell gives them, and a default program that is watched from Qt's event
// loop, so that the window goes on while it starts (DesktopShell_<system>.cpp).
class DesktopShell : public Shell {
 public:
  explicit DesktopShell(Shell& system);
  ~DesktopShell() override;

  std::string FavouritesFolder() override { return system_.FavouritesFolder(); }
  std::string HomeFolder() override { return system_.HomeFolder(); }
  std::string ProgramFolder() override { return system_.ProgramFolder(); }
  void OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) override;

  // How long a started default program may still fail; one still running
  // after that has succeeded. Five seconds unless set.
  void SetOpenerGracePeriod(std::chrono::milliseconds period) { openerGracePeriod_ = period; }
  // Default programs started and not yet ended, and those of them whose
  // grace period is not over yet.
  int OpenersRunning() const;
  int OpenersAwaitingVerdict() const;

 private:
  struct Openers;

  Shell& system_;
  std::chrono::milliseconds openerGracePeriod_{5000};
  std::unique_ptr<Openers> openers_;
};

}  // namespace linkmere
