/*
 * Starts programs with posix_spawn. Standard input comes from /dev/null, and output and errors are
 * truncated into the named files. RunProgram blocks until the child ends. StartedProgram puts the
 * child in a process group of its own, so Stop can signal that whole group. Wait maps a waitpid
 * status to the exit code, or to 128 plus the signal number.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "hostile/RunProgram.h"

// The child is given the test's own environment through this.
extern char** environ;

namespace linkmere::testing {

namespace {

// The child's id, or 0 when it could not be started.
pid_t Start(const std::vector<std::string>& arguments, const std::string& output, const std::string& errors,
            bool ownGroup) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (ownGroup) {
    // Group 0 makes the child's id its group id, which is why kill(-child_) reaches the child and
    // whatever it starts.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
  }
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // No started child has id 0, so 0 marks failure. RunProgram turns it into -1.
  return spawned == 0 ? child : 0;
}

// The child's status once it has ended, waiting for it or not; -1 while it runs.
int Wait(pid_t child, bool block) {
  int status = 0;
  while (true) {
    const pid_t waited = ::waitpid(child, &status, block ? 0 : WNOHANG);
    if (waited == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // With WNOHANG a return of 0 means the child is still running.
    if (waited == 0) return -1;
    // An interrupted wait is retried, and any other error gives -1.
    if (errno != EINTR) return -1;
  }
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments, const std::string& output,
               const std::string& errors) {
  const pid_t child = Start(arguments, output, errors, false);
  return child == 0 ? -1 : Wait(child, true);
}

StartedProgram::StartedProgram(const std::vector<std::string>& arguments, const std::string& output,
                               const std::string& errors)
    : child_(Start(arguments, output, errors, true)), ended_(child_ == 0) {}

bool StartedProgram::HasEnded() {
  // Once the child has been reaped, ended_ stays true and waitpid is not called for that id again.
  if (!ended_ && Wait(child_, false) >= 0) ended_ = true;
  return ended_;
}

void StartedProgram::Stop() {
  if (child_ == 0) return;
  if (!HasEnded()) {
    ::kill(-child_, SIGTERM);
    // Up to 100 polls 100 ms apart: the ten seconds allowed after SIGTERM.
    for (int waited = 0; waited < 100 && !HasEnded(); ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  // What the program started may outlive it: its group goes with it.
  ::kill(-child_, SIGKILL);
  // If the group leader had not yet ended, this waits for it to be reaped after SIGKILL.
  if (!HasEnded()) Wait(child_, true);
  // Clearing child_ makes any later Stop, such as the destructor's, do nothing.
  child_ = 0;
}

}  // namespace linkmere::testing
