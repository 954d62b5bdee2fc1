#include <QApplication>
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLineRunner.h"
#include "platform/qt/DesktopPlatform.h"
#include "platform/qt/QtSettingsStore.h"
#include "shared/AppIdentity.h"
#include "window/DisplayCheck.h"
#include "window/EndingSignals.h"
#include "window/MainForm.h"

int main(int argc, char** argv) {
  // Any argument belongs to the command line, which is answered before a
  // display is ever opened, and never opens one: its runs use the window's
  // settings store, which needs no application object.
  linkmere::QtSettingsStore store;
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  if (const std::optional<int> status =
          linkmere::RunNativeCommandLine(arguments, store, std::cout, std::cerr)) {
    return *status;
  }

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
