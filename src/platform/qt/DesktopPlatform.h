#pragma once

#include "platform/Platform.h"
#include "platform/native/NativeClock.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/NativeOutput.h"
#include "platform/native/NativeShell.h"
#include "platform/qt/DesktopShell.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtSettingsStore.h"

namespace linkmere {

// The platform of the running window: the system's own files, page output,
// folders and clock, with Qt's dialogs, event loop and settings store, and a
// default program watched from Qt's event loop.
class DesktopPlatform {
 public:
  DesktopPlatform() = default;
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  NativeFiles files;
  NativeOutput output;
  QtSettingsStore store;
  QtDialogs dialogs;
  NativeShell systemShell;
  DesktopShell shell{systemShell};
  NativeClock clock;
  QtEventPump events;

  const Platform& Services() const { return services_; }
  operator const Platform&() const { return services_; }

 private:
  const Platform services_{files, output, store, dialogs, shell, clock, events};
};

}  // namespace linkmere
