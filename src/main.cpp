#include <QApplication>

#include "platform/qt/DesktopPlatform.h"
#include "window/DisplayCheck.h"
#include "window/MainForm.h"

int main(int argc, char** argv) {
  const auto application = linkmere::OpenApplication(argc, argv);
  // The desktop matches the window to its menu entry, linkmere.desktop, and its icon.
  QApplication::setDesktopFileName("linkmere");
  linkmere::DesktopPlatform platform;
  linkmere::MainForm window(platform);
  window.StartUp();  // may end the program before the window is ever shown
  platform.dialogs.SetParent(&window);
  window.show();
  return QApplication::exec();
}
