#pragma once

#include "cli/Interruption.h"
#include "cli/ProgressLine.h"
#include "shared/RunHost.h"

namespace linkmere {

// The host of a command line's run: progress on the progress line, and a
// signal as Cancel. There is nothing to enable or pump. A signal is never
// cleared: one that came before the run stops it at its first test.
class CommandLineHost : public RunHost {
 public:
  CommandLineHost(ProgressLine& progress, const Interruption& interruption)
      : progress_(progress), interruption_(interruption) {}

  void SetEditing(bool) override {}
  void ShowCurrentFolder(const std::string& text) override { progress_.ShowFolder(text); }
  void PumpEvents() override {}
  bool IsCancelRequested() override { return interruption_.Signal() != 0; }
  void ClearCancelRequest() override {}
  void SetCancelEnabled(bool) override {}

 private:
  ProgressLine& progress_;
  const Interruption& interruption_;
};

}  // namespace linkmere
