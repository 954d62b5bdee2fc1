#pragma once

#include <string>

namespace linkmere {

// "Permission denied: /home/ann/Favorites/News"
std::string DescribeSystemError(int error, const std::string& path);

[[noreturn]] void ThrowSystemError(int error, const std::string& path);

}  // namespace linkmere
