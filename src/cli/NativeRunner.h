#pragma once

#include "cli/CommandLineMain.h"
#include "platform/SettingsStore.h"
#include "platform/native/NativeClock.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/NativeOutput.h"
#include "platform/native/NativeShell.h"

namespace linkmere {

// The runs of the command line with the system's own files, page output,
// folders, default program and clock, and the given settings store (the
// window's own).
class NativeRunner final : public RequestRunner {
 public:
  explicit NativeRunner(SettingsStore& store) : store_(store) {}

  int Run(const CommandLineRequest& request, std::ostream& out, std::ostream& err) override;

 private:
  SettingsStore& store_;
  NativeFiles files_;
  NativeOutput output_;
  NativeShell shell_;
  NativeClock clock_;
};

}  // namespace linkmere
