#pragma once

#include "platform/Platform.h"
#include "platform/native/NativeClock.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/NativeOutput.h"
#include "platform/win32/RegistryStore.h"
#include "platform/win32/Win32Dialogs.h"
#include "platform/win32/Win32EventPump.h"
#include "platform/win32/WindowShell.h"

namespace linkmere {

// The platform of the Windows program's window: the system's own files,
// page output and clock, the settings store in the registry, message boxes
// and the prompt, the shell with the window as owner, and the thread's
// message queue.
class WindowPlatform {
 public:
  WindowPlatform() = default;
  WindowPlatform(const WindowPlatform&) = delete;
  WindowPlatform& operator=(const WindowPlatform&) = delete;

  NativeFiles files;
  NativeOutput output;
  RegistryStore store;
  Win32Dialogs dialogs;
  WindowShell shell;
  NativeClock clock;
  Win32EventPump events;

  // Once the window exists, it owns the boxes and what the shell shows.
  void SetOwner(void* window) {
    dialogs.SetOwner(window);
    shell.SetOwner(window);
  }

  operator const Platform&() const { return services_; }

 private:
  const Platform services_{files, output, store, dialogs, shell, clock, events};
};

}  // namespace linkmere
