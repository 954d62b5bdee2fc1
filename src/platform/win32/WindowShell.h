#pragma once

#include "platform/native/NativeShell.h"

namespace linkmere {

// The shell of the program's window: the user's folders as the system gives
// them, and documents opened with the window as the owner of anything the
// shell shows about them.
class WindowShell : public Shell {
 public:
  // `owner` is the window (an HWND), or null before it exists.
  void SetOwner(void* owner) { owner_ = owner; }

  std::string FavouritesFolder() override { return system_.FavouritesFolder(); }
  std::string HomeFolder() override { return system_.HomeFolder(); }
  std::string ProgramFolder() override { return system_.ProgramFolder(); }
  // The shell answers at once whether it could start the program.
  void OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) override;

 private:
  NativeShell system_;
  void* owner_ = nullptr;
};

}  // namespace linkmere
