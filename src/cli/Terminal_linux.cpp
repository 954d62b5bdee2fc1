/*
 * Reads how wide standard error's terminal is with TIOCGWINSZ, and falls back to 80 when it
 * reports nothing.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include "cli/Terminal.h"

namespace linkmere {

std::optional<std::size_t> ErrorTerminalColumns() {
  if (::isatty(STDERR_FILENO) == 0) return std::nullopt;
  winsize size{};
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

}  // namespace linkmere
