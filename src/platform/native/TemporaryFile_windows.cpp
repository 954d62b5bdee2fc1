/*
 * Creates a new file under a random short name, retrying while the name is taken. Each attempt
 * opens the file with CREATE_NEW and no sharing, and the open handle is returned with its path.
 */
#include "platform/native/TemporaryFile_windows.h"

#include <random>

#include "platform/native/SystemError_windows.h"
#include "platform/native/WideText_windows.h"

namespace linkmere {

namespace {

std::string RandomName() {
  // Seeded once for the whole process, then shared by every call.
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // sizeof Letters counts the closing zero, so the highest index is 35, the digit 9.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  std::string name = "lkm";
  for (int i = 0; i < 8; ++i) name += Letters[pick(generator)];
  return name + ".tmp";
}

}  // namespace

TemporaryFile CreateTemporaryFile(const std::string& prefix, DWORD flagsAndAttributes,
                                  const std::string& pathForErrors) {
  for (int attempt = 0;; ++attempt) {
    TemporaryFile file;
    file.path = prefix + RandomName();
    file.handle = ::CreateFileW(SystemPath(file.path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                flagsAndAttributes, nullptr);
    if (file.handle != INVALID_HANDLE_VALUE) return file;
    const DWORD error = ::GetLastError();
    // Any other error throws at once; a name clash is retried, 101 attempts in all, and then it
    // throws too.
    if (error != ERROR_FILE_EXISTS || attempt == 100) ThrowSystemError(error, pathForErrors);
  }
}

}  // namespace linkmere
