#include <array>
#include <atomic>
#include <csignal>

#include "cli/Interruption.h"
#include "platform/native/Win32_windows.h"

namespace linkmere {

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
