#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace linkmere::testing {

// What the program did: its exit status (minus the signal's number when a
// signal ended it) and what it wrote.
struct ProgramAnswer {
  int status = -1;
  std::string out;
  std::string err;
};

// The program as a user starts it, in a process of its own: no display, a
// home and a settings folder of its own (empty at first), no Wine prefix,
// started in `workingFolder`.
class ProgramRuns {
  TempFolder folders_;  // first: the folders below are made in it

 public:
  explicit ProgramRuns(std::string workingFolder);

  const std::string home;                    // $HOME
  const std::string config;                  // $XDG_CONFIG_HOME
  std::vector<std::string> moreEnvironment;  // as "NAME=value"

  ProgramAnswer Run(const std::vector<std::string>& arguments) const { return Wait(Start(arguments)); }
  // Standard output and error in files, read by Wait.
  pid_t Start(const std::vector<std::string>& arguments) const;
  ProgramAnswer Wait(pid_t program) const;
  // Standard input, output and error on a terminal of their own, 200
  // columns wide; `out` is everything the terminal was sent.
  ProgramAnswer RunOnTerminal(const std::vector<std::string>& arguments) const;

 private:
  [[noreturn]] void Exec(const std::vector<std::string>& arguments) const;

  std::string workingFolder_;
};

// Waits until the process has its own handlers for these signals.
void WaitForSignalHandlers(pid_t process, const std::vector<int>& handled = {SIGINT, SIGTERM, SIGHUP});

}  // namespace linkmere::testing
