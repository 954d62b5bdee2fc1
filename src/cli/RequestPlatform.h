#pragma once

#include <functional>
#include <ostream>

#include "cli/CommandLineDialogs.h"
#include "cli/CommandLineRunner.h"
#include "cli/CountingFiles.h"
#include "cli/ProgressLine.h"
#include "platform/Platform.h"

namespace linkmere {

// The command line has no event loop.
class NoEvents : public EventPump {
 public:
  void PumpEvents() override {}
  [[noreturn]] void EndProgram() override;
};

// The platform of one request: the system's services, with the request's
// progress line counting the shortcuts read, its messages on standard error
// and no event loop.
class RequestPlatform {
 public:
  RequestPlatform(const CommandLineSystem& system, std::ostream& err, bool showProgress,
                  std::function<bool()> viewPage)
      : progress(err, showProgress && system.errorIsTerminal, system.terminalColumns),
        files_(system.files, progress),
        dialogs_(err, progress, std::move(viewPage)),
        services_{files_, system.output, system.store, dialogs_, system.shell, system.clock, events_} {}
  RequestPlatform(const RequestPlatform&) = delete;
  RequestPlatform& operator=(const RequestPlatform&) = delete;

  operator const Platform&() const { return services_; }

  ProgressLine progress;

 private:
  CountingFiles files_;
  CommandLineDialogs dialogs_;
  NoEvents events_;
  const Platform services_;
};

}  // namespace linkmere
