#pragma once

#include <string>
#include <utility>

namespace linkmere::testing {

// Debian's Chromium, run headless.
class HeadlessBrowser {
 public:
  static constexpr const char* Program = "/usr/bin/chromium";

  static bool IsInstalled();

  // `workFolder` holds the browser's profile and what it writes.
  explicit HeadlessBrowser(std::string workFolder) : workFolder_(std::move(workFolder)) {}

  // The document the page at `path` becomes once loaded and its scripts have
  // run, as the browser serialises it. Throws, with what the browser said,
  // when it fails.
  std::string LoadedDocument(const std::string& path);

 private:
  std::string workFolder_;
  int runs_ = 0;
};

}  // namespace linkmere::testing
