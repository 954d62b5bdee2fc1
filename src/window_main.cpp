#include <QApplication>
#include <algorithm>

#include "platform/qt/DesktopPlatform.h"
#include "window/DesktopNames.h"
#include "window/DisplayCheck.h"
#include "window/EndingSignals.h"
#include "window/MainForm.h"

// The window, which `linkmere` starts when it is given no argument.
int main(int argc, char** argv) {
  // The window takes no argument of the toolkit's either.
  int windowArgc = std::min(argc, 1);
  const auto application = linkmere::OpenApplication(windowArgc, argv);
  linkmere::NameForDesktop();
  linkmere::DesktopPlatform platform;
  linkmere::MainForm window(platform);
  window.StartUp();  // may end the program before the window is ever shown
  const linkmere::EndingSignals endings([&window] { window.Model().SessionEnds(); });
  platform.dialogs.SetParent(&window);
  window.show();
  return QApplication::exec();
}
