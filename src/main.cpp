#include <QApplication>

#include "platform/qt/DesktopPlatform.h"
#include "window/MainForm.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  linkmere::DesktopPlatform platform;
  linkmere::MainForm window(platform);
  window.StartUp();  // may end the program before the window is ever shown
  platform.SetDialogParent(&window);
  window.show();
  return QApplication::exec();
}
