#include "platform/native/SystemError_windows.h"

#include "platform/PlatformError.h"
#include "platform/native/Win32_windows.h"
#include "shared/PathText.h"

namespace linkmere {

namespace {

// The system's text ends with a full stop and a line break, which would stand
// between the reason and the path.
std::string WithoutClosingPunctuation(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string DescribeSystemError(unsigned long error, const std::string& path) {
  char buffer[512];
  const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        error, 0, buffer, sizeof buffer, nullptr);
  std::string reason = WithoutClosingPunctuation(std::string(buffer, length));
  if (reason.empty()) reason = "Error " + std::to_string(error);
  return reason + ": " + ShownPath(path);
}

void ThrowSystemError(unsigned long error, const std::string& path) {
  throw PlatformError(DescribeSystemError(error, path));
}

void ThrowLastError(const std::string& path) { ThrowSystemError(::GetLastError(), path); }

}  // namespace linkmere
