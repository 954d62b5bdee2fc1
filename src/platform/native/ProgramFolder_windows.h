#pragma once

#include <string>

namespace linkmere {

// The folder part of a program's full path, with no trailing backslash unless
// it is a drive root: "C:\Programs\Linkmere" for "C:\Programs\Linkmere\linkmere.exe",
// "C:\" for "C:\linkmere.exe".
std::string ProgramFolderOf(const std::string& programPath);

}  // namespace linkmere
