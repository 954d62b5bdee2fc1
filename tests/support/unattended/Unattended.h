#pragma once

#include "platform/Platform.h"
#include "platform/native/NativeClock.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/NativeOutput.h"
#include "platform/native/NativeShell.h"

namespace linkmere::testing {

// Nobody at the screen: every question is answered No, so that a finished
// page is never opened; a failure's Retry or Cancel is answered Cancel and
// counted; a prompt is left empty.
class UnattendedDialogs : public Dialogs {
 public:
  MessageAnswer MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
  std::string PromptText(const std::string& prompt) override;

  int failures = 0;  // Retry/Cancel boxes seen
};

// Nothing is read from or written to the user's settings.
class NullStore : public SettingsStore {
 public:
  std::string StoreGet(const std::string&, const std::string&, const std::string& fallback) override {
    return fallback;
  }
  void StoreSave(const StoreUpdate&) override {}
};

// The system's folders; nothing is ever opened.
class UnattendedShell : public Shell {
 public:
  std::string FavouritesFolder() override { return system_.FavouritesFolder(); }
  std::string HomeFolder() override { return system_.HomeFolder(); }
  std::string ProgramFolder() override { return system_.ProgramFolder(); }
  void OpenWithDefaultProgram(const std::string&, std::function<void()>) override {}

 private:
  NativeShell system_;
};

// An event loop with nothing in it.
class QuietEvents : public EventPump {
 public:
  void PumpEvents() override {}
  [[noreturn]] void EndProgram() override;
};

// The system's own files, page output and clock with nobody at the screen:
// for tests of the system's operations and for the benchmark. The event
// pump can be another front-end's (the window's, say).
class UnattendedPlatform {
 public:
  UnattendedPlatform() : UnattendedPlatform(quietEvents_) {}
  explicit UnattendedPlatform(EventPump& events) : events_(events) {}
  UnattendedPlatform(const UnattendedPlatform&) = delete;
  UnattendedPlatform& operator=(const UnattendedPlatform&) = delete;

  operator const Platform&() const { return services_; }
  const Platform& Services() const { return services_; }

  NativeFiles files;
  NativeOutput output;
  NullStore store;
  UnattendedDialogs dialogs;
  UnattendedShell shell;
  NativeClock clock;

 private:
  QuietEvents quietEvents_;
  EventPump& events_;
  const Platform services_{files, output, store, dialogs, shell, clock, events_};
};

}  // namespace linkmere::testing
