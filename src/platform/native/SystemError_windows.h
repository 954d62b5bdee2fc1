#pragma once

#include <string>

namespace linkmere {

// The system's message for a Windows error code and the path concerned:
// "Access is denied: C:\Users\ann\Favorites\News"
std::string DescribeSystemError(unsigned long error, const std::string& path);

[[noreturn]] void ThrowSystemError(unsigned long error, const std::string& path);
// The calling thread's last error (GetLastError), with the path.
[[noreturn]] void ThrowLastError(const std::string& path);

}  // namespace linkmere
