#pragma once

#include <chrono>

#include "platform/Shell.h"

namespace linkmere {

// The user's folders as the system gives them, and the default program
// started through the system (NativeSystem_<system>.cpp). Opening waits for
// the default program's verdict, at most `gracePeriod`: a program with no
// event loop of its own (the command line) learns the outcome before it ends.
class NativeShell : public Shell {
 public:
  std::string FavouritesFolder() override;
  std::string HomeFolder() override;
  std::string ProgramFolder() override;
  void OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) override;

  // The process's current folder, where a command line's relative names
  // lead; "." when the system cannot tell.
  std::string CurrentFolder();

  std::chrono::milliseconds gracePeriod{5000};
};

}  // namespace linkmere
