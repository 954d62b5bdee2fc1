#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/native/NativeClock.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/NativeOutput.h"
#include "platform/native/NativeShell.h"
#include "platform/qt/DesktopShell.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtSettingsStore.h"
#include "support/DialogScript.h"

namespace linkmere::testing {

// The program's own platform with the user taken out: message boxes and the
// prompt answered from a script, the end of the program thrown as
// ProgramEnded, the favourites and program folders chosen by the test. The
// settings store is the real one, kept in a folder the test gives; the
// default program is recorded unless the test asks for the real opener.
class WindowTestPlatform : public Shell, public EventPump {
 public:
  WindowTestPlatform() = default;
  WindowTestPlatform(const WindowTestPlatform&) = delete;
  WindowTestPlatform& operator=(const WindowTestPlatform&) = delete;

  operator const Platform&() const { return services_; }

  NativeFiles files;
  NativeOutput output;
  QtSettingsStore store;
  DialogScript dialogs;
  NativeClock clock;

  std::string favouritesFolder;
  std::string programFolder;
  std::string homeFolder = "/home/ann";

  std::vector<std::string> opened;  // targets handed to the default program
  bool useRealOpener = false;

  int pumps = 0;
  std::function<void()> onPump;  // runs inside every event pump, before the events are processed

  // One value stored as a save would store it.
  void Put(const std::string& section, const std::string& key, const std::string& value) {
    store.StoreSave({{}, {{section, key, value}}});
  }

  std::string FavouritesFolder() override { return favouritesFolder; }
  std::string HomeFolder() override { return homeFolder; }
  std::string ProgramFolder() override { return programFolder; }
  void OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) override {
    opened.push_back(target);
    if (useRealOpener) realShell_.OpenWithDefaultProgram(target, std::move(onFailure));
  }

  void PumpEvents() override {
    ++pumps;
    if (onPump) onPump();
    qtEvents_.PumpEvents();
  }
  [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

 private:
  NativeShell systemShell_;
  DesktopShell realShell_{systemShell_};
  QtEventPump qtEvents_;
  const Platform services_{files, output, store, dialogs, *this, clock, *this};
};

}  // namespace linkmere::testing
