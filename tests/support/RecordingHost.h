#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/RunHost.h"

namespace linkmere::testing {

// A run's host that records every call except the cancel test, in order, as
// "SetEditing(false)", "ShowCurrentFolder(News/Sport)", "PumpEvents()", ...
class RecordingHost : public RunHost {
 public:
  std::vector<std::string> calls;
  bool cancelRequested = false;
  // Runs inside every PumpEvents, where a user's click would arrive.
  std::function<void()> onPump;

  void SetEditing(bool enabled) override { Record("SetEditing", enabled); }
  void ShowCurrentFolder(const std::string& text) override {
    calls.push_back("ShowCurrentFolder(" + text + ")");
  }
  void PumpEvents() override {
    calls.push_back("PumpEvents()");
    if (onPump) onPump();
  }
  bool IsCancelRequested() override { return cancelRequested; }
  void ClearCancelRequest() override {
    calls.push_back("ClearCancelRequest()");
    cancelRequested = false;
  }
  void SetCancelEnabled(bool enabled) override { Record("SetCancelEnabled", enabled); }
  void OpenPage(const std::string& path) override { calls.push_back("OpenPage(" + path + ")"); }

  // The progress texts shown, in order.
  std::vector<std::string> ProgressTexts() const;

 private:
  void Record(const char* name, bool value) {
    calls.push_back(std::string(name) + (value ? "(true)" : "(false)"));
  }
};

}  // namespace linkmere::testing
