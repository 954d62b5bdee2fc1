#pragma once

#include <stdexcept>

namespace linkmere {

// A platform operation that failed. what() is the system's own reason with
// the path concerned, e.g. "Permission denied: /home/ann/Favorites/News".
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace linkmere
