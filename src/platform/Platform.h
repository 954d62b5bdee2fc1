#pragma once

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/Files.h"
#include "platform/PageOutput.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

namespace linkmere {

// Everything the core takes from the operating system and the front-end,
// one interface per concern. A front-end puts its pieces together once and
// hands this bundle to the application layer.
struct Platform {
  Files& files;
  PageOutput& output;
  SettingsStore& store;
  Dialogs& dialogs;
  Shell& shell;
  Clock& clock;
  EventPump& events;
};

}  // namespace linkmere
