#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>

#include "cli/System.h"
#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"
#include "shared/PathForms.h"
// After <windows.h>:
#include <fcntl.h>
#include <io.h>

namespace linkmere {

// linkmere.exe would be Linkmere.exe, the window, on a system that ignores
// the case of names.
const char* const CommandName = "linkmere-cli";
const char* const FavouritesFolderHelp =
    "Without --favourites, the favourites folder is the user's Favorites folder,\n"
    "as Windows names it.\n";
const char* const FavouritesNotFoundReason = "Windows names none for this user";
// The console's events count as the signals of the C library's names.
const char* const InterruptedStatusHelp =
    " 128+N  if interrupted: 130 by Ctrl+C (SIGINT), 149 by Ctrl+Break (SIGBREAK),\n"
    "        143 when the console is closed or the user logs off (SIGTERM).\n";
// The window is a program of its own.
const char* const WindowHelp = "Linkmere.exe opens the window.";
const char* const NoArgumentHint = " (Linkmere.exe opens the window)";

// A device is named in the device namespace ("\\.\NUL", "\\.\pipe\name"), or
// by the name that Windows keeps for it ("NUL", "CON") typed alone.
bool IsDeviceOrPipe(const std::string& path) { return path.starts_with("\\\\.\\") || IsDeviceName(path); }

std::FILE* OpenDevice(const std::string& path) { return ::_wfopen(WideText(path).c_str(), L"wb"); }

// The system's own comparison of names, which folds the case of every letter it knows.
bool SameFolderName(const std::string& a, const std::string& b) {
  const std::wstring wideA = WideText(a);
  const std::wstring wideB = WideText(b);
  return ::CompareStringOrdinal(wideA.data(), static_cast<int>(wideA.size()), wideB.data(),
                                static_cast<int>(wideB.size()), TRUE) == CSTR_EQUAL;
}

void UseBinaryStandardOutput() {
  std::fflush(stdout);
  ::_setmode(::_fileno(stdout), _O_BINARY);
}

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

namespace {

// Set from the handler's thread: a lock-free atomic is safe to touch there.
std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free);

// The console's events as the signals of the C library's names, so that the
// exit status is 128 + the number, as elsewhere.
int SignalOf(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
      return SIGINT;
    case CTRL_BREAK_EVENT:
      return SIGBREAK;
    default:  // the console closed, the user logging off, the system shutting down
      return SIGTERM;
  }
}

BOOL WINAPI NoteEvent(DWORD event) {
  int none = 0;
  caught.compare_exchange_strong(none, SignalOf(event));
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
  // The system ends the process as soon as this handler returns from any
  // other event, in the middle of writing the page, perhaps. Held here, it
  // lets the run stop at its next folder or finish the page, and the process
  // end as usual (or the system end it once its own time is up).
  ::Sleep(INFINITE);
  return TRUE;
}

}  // namespace

struct Interruption::Saved {};

Interruption::Interruption() : saved_(std::make_unique<Saved>()) {
  caught = 0;
  ::SetConsoleCtrlHandler(NoteEvent, TRUE);
}

Interruption::~Interruption() { ::SetConsoleCtrlHandler(NoteEvent, FALSE); }

int Interruption::Signal() const { return caught; }

}  // namespace linkmere
