/*
 * Turns a Windows error code into "reason: path" text and throws it as PlatformError.
 * DescribeSystemError asks FormatMessageW for the system's text, converts it to UTF-8 and trims
 * its ending, so that the path follows straight after the reason.
 */
#include "platform/native/SystemError_windows.h"

#include <iterator>

#include "platform/PlatformError.h"
#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"
#include "shared/PathText.h"

namespace linkmere {

namespace {

// The system's text ends with a full stop and a line break, which would stand
// between the reason and the path.
std::string WithoutClosingPunctuation(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
  // Only one full stop goes, after the line break and spaces: "Access is denied.\r\n" becomes
  // "Access is denied".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string DescribeSystemError(unsigned long error, const std::string& path) {
  wchar_t buffer[512];
  const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        error, 0, buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
  std::string reason = WithoutClosingPunctuation(Utf8Text(std::wstring_view(buffer, length)));
  // An unknown code leaves FormatMessageW with nothing, so the number stands in: "Error 1234:
  // C:\x".
  if (reason.empty()) reason = "Error " + std::to_string(error);
  return reason + ": " + ShownPath(path);
}

void ThrowSystemError(unsigned long error, const std::string& path) {
  throw PlatformError(DescribeSystemError(error, path));
}

void ThrowLastError(const std::string& path) { ThrowSystemError(::GetLastError(), path); }

}  // namespace linkmere
