#include "cli/Terminal.h"
#include "platform/native/Win32_windows.h"

namespace linkmere {

// A console draws the progress line only where it takes the terminal's
// sequences, which older consoles print as they are: there it counts as no
// terminal.
std::optional<std::size_t> ErrorTerminalColumns() {
  const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  CONSOLE_SCREEN_BUFFER_INFO screen{};
  if (error == INVALID_HANDLE_VALUE || error == nullptr || !::GetConsoleMode(error, &mode) ||
      !::GetConsoleScreenBufferInfo(error, &screen)) {
    return std::nullopt;
  }
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0 &&
      !::SetConsoleMode(error, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
    return std::nullopt;
  }
  const int columns = screen.srWindow.Right - screen.srWindow.Left + 1;
  return columns > 0 ? static_cast<std::size_t>(columns) : 80;
}

}  // namespace linkmere
