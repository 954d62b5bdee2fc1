#pragma once

#include <string>

#include "platform/native/Win32_windows.h"

namespace linkmere {

struct TemporaryFile {
  HANDLE handle = INVALID_HANDLE_VALUE;
  std::string path;
};

// Creates a new, empty file with a short random name ("lkm", eight letters or
// digits, ".tmp") at `prefix` (a folder path ending with its separator), for
// writing, with the given attributes and flags. Short, so that a target whose
// own name uses the whole length the file system allows can still be written
// beside it. Failures throw PlatformError naming `pathForErrors`.
TemporaryFile CreateTemporaryFile(const std::string& prefix, DWORD flagsAndAttributes,
                                  const std::string& pathForErrors);

}  // namespace linkmere
