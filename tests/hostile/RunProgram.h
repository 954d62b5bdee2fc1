#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace linkmere::testing {

// Runs the program at the full path `arguments[0]` with no input, its output
// and its errors going to the files named. Its exit status; 128 and the
// signal's number when a signal ended it; -1 when it could not be started.
int RunProgram(const std::vector<std::string>& arguments, const std::string& output,
               const std::string& errors);

// A program started as RunProgram starts it, in a process group of its own,
// that runs until it ends or is stopped: at the latest when this goes, it
// and the processes it started are stopped.
class StartedProgram {
 public:
  StartedProgram(const std::vector<std::string>& arguments, const std::string& output,
                 const std::string& errors);
  ~StartedProgram() { Stop(); }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  bool HasEnded();
  // Asks its process group to end (SIGTERM), as a session that closes does,
  // and ends it (SIGKILL) when it has not within ten seconds.
  void Stop();

 private:
  pid_t child_ = 0;
  bool ended_ = true;
};

}  // namespace linkmere::testing
