/*
 * Runs Chromium headless on a local file and returns the DOM it dumps. Each call has its own
 * numbered profile, output file and error file in the work folder. FileUrl turns the path into a
 * file URL the browser can be given.
 */
#include <unistd.h>

#include <cctype>
#include <stdexcept>

#include "hostile/HeadlessBrowser.h"
#include "hostile/RunProgram.h"
#include "support/TempFolder.h"

namespace linkmere::testing {

namespace {

std::string FileUrl(const std::string& path) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : path) {
    // std::isalnum must get a value an unsigned char can hold, so bytes above 0x7F are cast before
    // the test.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += c;
    } else {
      url += '%';
      url += Hex[byte >> 4];
      url += Hex[byte & 15];
    }
  }
  return url;
}

}  // namespace

bool HeadlessBrowser::IsInstalled() { return ::access(Program, X_OK) == 0; }

std::string HeadlessBrowser::LoadedDocument(const std::string& path) {
  // runs_ is incremented first, so the first call uses "run1". No later run reuses an earlier
  // run's profile or files.
  const std::string run = workFolder_ + "/run" + std::to_string(++runs_);
  const std::string output = run + ".out";
  const std::string errors = run + ".err";
  // A fresh profile each time, and nothing that reaches out to the network
  // or waits for it. timeout only guards against a browser that never ends.
  const int status =
      RunProgram({"/usr/bin/timeout", "--kill-after=10", "300", Program, "--headless", "--no-sandbox",
                  "--disable-gpu", "--disable-dev-shm-usage", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--user-data-dir=" + run + ".profile", "--dump-dom", FileUrl(path)},
                 output, errors);
  const std::string document = ReadFileBytes(output);
  // An empty dump counts as failure even when the exit status is 0. A browser ended by timeout
  // gives a nonzero status here too.
  if (status != 0 || document.empty()) {
    throw std::runtime_error("the browser failed (status " + std::to_string(status) +
                             "): " + ReadFileBytes(errors));
  }
  return document;
}

}  // namespace linkmere::testing
