#include <QApplication>
#include <algorithm>

#include "platform/qt/DesktopPlatform.h"
#include "shared/AppIdentity.h"
#include "window/DisplayCheck.h"
#include "window/EndingSignals.h"
#include "window/MainForm.h"

// The window, which `linkmere` starts when it is given no argument.
int main(int argc, char** argv) {
  // The window takes no argument of the toolkit's either.
  int windowArgc = std::min(argc, 1);
  const auto application = linkmere::OpenApplication(windowArgc, argv);
  // The desktop matches the window to its menu entry, example.linkmere.Linkmere.desktop, and its icon.
  QApplication::setDesktopFileName(linkmere::AppId);
  linkmere::DesktopPlatform platform;
  linkmere::MainForm window(platform);
  window.StartUp();  // may end the program before the window is ever shown
  const linkmere::EndingSignals endings([&window] { window.Model().SessionEnds(); });
  platform.dialogs.SetParent(&window);
  window.show();
  return QApplication::exec();
}
