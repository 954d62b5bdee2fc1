#pragma once

#include <string>

namespace linkmere {

// Opens a document or web address with the user's default program through
// the shell's "Open" verb, shown normally. `owner` is the window (HWND) that
// owns any message the shell shows, or null. True when the shell reports
// success (a result above 32).
bool ShellOpenDocument(const std::string& target, void* owner = nullptr);

}  // namespace linkmere
