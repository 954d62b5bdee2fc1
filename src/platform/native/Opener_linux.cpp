/*
 * Starts xdg-open as a detached child and later asks, without blocking, how it ended. StartOpener
 * gives the child /dev/null as input, an empty signal mask, default SIGPIPE handling and a new
 * session, then returns its pid. OpenerVerdict takes that pid and is called again until it gives a
 * value; the call that does also reaps the child.
 */
#include "platform/native/Opener_linux.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace linkmere {

pid_t StartOpener(const std::string& target) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawnattr_init(&attributes);
  sigset_t none;
  sigset_t defaults;
  ::sigemptyset(&none);
  ::sigemptyset(&defaults);
  ::sigaddset(&defaults, SIGPIPE);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  ::posix_spawnattr_setsigdefault(&attributes, &defaults);
  ::posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::string program = "xdg-open";
  std::string argument = target;
  // posix_spawnp wants non-const char*, so the texts are first copied into local strings that live
  // past the call.
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = -1;
  const int error = ::posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments, environ);
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp reports failure in its return value, not errno, and child is only set on success.
  return error == 0 ? child : -1;
}

std::optional<bool> OpenerVerdict(pid_t opener) {
  int status = 0;
  const pid_t ended = ::waitpid(opener, &status, WNOHANG);
  if (ended == 0) return std::nullopt;
  if (ended != opener) return true;  // reaped elsewhere: its status is lost
  // A non-zero exit and death by a signal both count as failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace linkmere
