// Linkmere.exe: the window over the core, with the system's own services and
// the settings store in the registry.
#include "platform/native/Win32_windows.h"
#include "platform/win32/WindowPlatform.h"
#include "winwindow/MainForm.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  linkmere::WindowPlatform platform;
  linkmere::win::MainForm window(platform);
  window.StartUp();  // may end the program before the window is ever shown
  platform.SetOwner(window.Handle());
  window.Show(showCommand);
  platform.events.RunWhile([&window] { return window.IsOpen(); });
  return 0;
}
