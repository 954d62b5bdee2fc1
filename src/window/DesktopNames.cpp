/*
 * Hands the program's title and id to the toolkit, which reports them to the desktop.
 */
#include "window/DesktopNames.h"

#include <QGuiApplication>

#include "shared/AppIdentity.h"

namespace linkmere {

void NameForDesktop() {
  QCoreApplication::setApplicationName(AppTitle);
  QGuiApplication::setDesktopFileName(AppId);
}

}  // namespace linkmere
