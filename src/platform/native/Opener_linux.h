#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace linkmere {

// Starts the freedesktop opener with `target` as its one argument, no shell
// involved, in a session of its own so that it outlives us and the signals
// of our terminal. The process id, or -1 when it could not be started.
pid_t StartOpener(const std::string& target);

// Whether a started opener has failed, if it has ended: true for success
// (exit status 0), false for failure; nothing while it still runs. An ended
// opener is reaped. A status taken by someone else counts as success.
std::optional<bool> OpenerVerdict(pid_t opener);

}  // namespace linkmere
