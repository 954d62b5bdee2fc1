#include "platform/native/SystemError_linux.h"

#include <cstring>

#include "platform/PlatformError.h"
#include "shared/PathText.h"

namespace linkmere {

std::string DescribeSystemError(int error, const std::string& path) {
  char buffer[256];
  // The GNU strerror_r: the message may or may not land in the buffer.
  const char* reason = ::strerror_r(error, buffer, sizeof buffer);
  return std::string(reason) + ": " + ShownPath(path);
}

void ThrowSystemError(int error, const std::string& path) {
  throw PlatformError(DescribeSystemError(error, path));
}

}  // namespace linkmere
