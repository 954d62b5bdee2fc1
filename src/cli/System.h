#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace linkmere {

// What the command line takes from the system it runs on, which differs
// from system to system (System_<system>.cpp).

// The program's name, as typed at a prompt.
extern const char* const CommandName;
// Where the favourites folder is when --favourites is not given, as --help says it.
extern const char* const FavouritesFolderHelp;
// Why no favourites folder was found, as the message that says so puts it.
extern const char* const FavouritesNotFoundReason;
// The exit status of an interrupted run, as --help says it.
extern const char* const InterruptedStatusHelp;
// How the window is opened, as --help says it in one sentence.
extern const char* const WindowHelp;
// The same, as the refusal of no argument at all ends, where it is one:
// where no argument opens the window, nothing.
extern const char* const NoArgumentHint;

// The width in characters of the terminal that standard error shows on; 80
// when the terminal does not tell; nothing when standard error is no
// terminal (a file, a pipe, the journal).
std::optional<std::size_t> ErrorTerminalColumns();

// Whether `path` is an existing device or named pipe, which a page is
// written into as it is (no temporary file beside it, no ".htm" added).
bool IsDeviceOrPipe(const std::string& path);
// Opens such a device or pipe to write into it; nullptr, with errno set,
// when it cannot be opened.
std::FILE* OpenDevice(const std::string& path);

// Whether two names of folders are the same, as the system matches the
// names of files: on Windows with letter case ignored.
bool SameFolderName(const std::string& a, const std::string& b);

// Standard output takes bytes as they are (on Windows, no CR added before
// each LF), for a page written there with its own CR LF line ends.
void UseBinaryStandardOutput();

// While one lives, SIGINT, SIGTERM and SIGHUP (on Windows the console's
// Ctrl+C, Ctrl+Break and close events) no longer end the program: the first
// of them to come is kept, for a run to stop at its next folder.
// The handlers that were there before come back when it goes. One at a time.
class Interruption {
 public:
  Interruption();
  ~Interruption();
  Interruption(const Interruption&) = delete;
  Interruption& operator=(const Interruption&) = delete;

  // The number of the first signal that came while it lived; 0 while none has.
  int Signal() const;

 private:
  struct Saved;  // the handlers to put back
  std::unique_ptr<Saved> saved_;
};

}  // namespace linkmere
