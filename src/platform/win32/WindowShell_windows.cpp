/*
 * Opens documents through the shell, owned by the window; a failed open calls onFailure when one
 * was given.
 */
#include "platform/native/ShellOpen_windows.h"
#include "platform/win32/WindowShell.h"

namespace linkmere {

void WindowShell::OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) {
  if (!ShellOpenDocument(target, owner_) && onFailure) onFailure();
}

}  // namespace linkmere
