#pragma once

namespace linkmere {

// The command line's exit statuses, as --help lists them.
inline constexpr int ExitWritten = 0;
inline constexpr int ExitFailed = 1;  // nothing written
// A usage error, an input refused as the window refuses it, or no favourites folder.
inline constexpr int ExitRefused = 2;
inline constexpr int ExitNothingMatched = 3;  // no page written
constexpr int ExitForSignal(int signalNumber) { return 128 + signalNumber; }

}  // namespace linkmere
