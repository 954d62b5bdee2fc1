/*
 * Gives the command line its Linux pieces: help texts, the width of standard error's terminal,
 * device and pipe detection, byte-exact folder names, and an Interruption that catches SIGINT,
 * SIGTERM and SIGHUP. Its handler records only the first signal in a shared atomic that Signal()
 * reads.
 */
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>

#include "cli/System.h"

namespace linkmere {

const char* const CommandName = "linkmere";
const char* const FavouritesFolderHelp =
    "Without --favourites, the favourites folder is ~/Favorites, or else the\n"
    "Favorites folder of the Wine prefix.\n";
const char* const FavouritesNotFoundReason = "neither ~/Favorites nor the Wine prefix's";
const char* const InterruptedStatusHelp = " 128+N  if interrupted by signal N.\n";
const char* const WindowHelp = "With no argument, open the window.";
const char* const NoArgumentHint = "";

std::optional<std::size_t> ErrorTerminalColumns() {
  if (::isatty(STDERR_FILENO) == 0) return std::nullopt;
  winsize size{};
  // A terminal that reports no size, or a width of 0, is taken as 80 columns wide.
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

bool IsDeviceOrPipe(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a device or pipe counts as one.
  return ::stat(path.c_str(), &info) == 0 &&
         (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode));
}

std::FILE* OpenDevice(const std::string& path) { return std::fopen(path.c_str(), "wb"); }

// Linux file names are case-sensitive, so the bytes must match exactly.
bool SameFolderName(const std::string& a, const std::string& b) { return a == b; }

void UseBinaryStandardOutput() {}

namespace {

constexpr std::array<int, 3> Watched = {SIGINT, SIGTERM, SIGHUP};

// Set from the handler: a lock-free atomic is safe to touch there.
std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void NoteSignal(int number) {
  int none = 0;
  // Succeeds only while caught is still 0, so a later signal never replaces the first.
  caught.compare_exchange_strong(none, number);
}

}  // namespace

struct Interruption::Saved {
  std::array<struct sigaction, Watched.size()> previous{};
};

// SA_RESTART: a read or write under way when the signal comes goes on, so
// that the run itself decides where to stop.
Interruption::Interruption() : saved_(std::make_unique<Saved>()) {
  // Cleared so that a signal kept during an earlier Interruption does not count for this one.
  caught = 0;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  ::sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < Watched.size(); ++i) ::sigaction(Watched[i], &action, &saved_->previous[i]);
}

Interruption::~Interruption() {
  for (std::size_t i = 0; i < Watched.size(); ++i) ::sigaction(Watched[i], &saved_->previous[i], nullptr);
}

int Interruption::Signal() const { return caught; }

}  // namespace linkmere
