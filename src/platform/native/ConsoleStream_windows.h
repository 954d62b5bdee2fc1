#pragma once

#include <memory>
#include <ostream>

namespace linkmere {

// Standard output or error as the console program writes to it. On a
// console the text goes through WriteConsoleW, which shows every character
// whatever the console's code page; anywhere else (a pipe, a file) its UTF-8
// bytes go through `bytes` as they are.
class ConsoleStream {
 public:
  // `standardHandle`: STD_OUTPUT_HANDLE or STD_ERROR_HANDLE.
  ConsoleStream(unsigned long standardHandle, std::ostream& bytes);
  ~ConsoleStream();
  ConsoleStream(const ConsoleStream&) = delete;
  ConsoleStream& operator=(const ConsoleStream&) = delete;

  std::ostream& Stream() { return console_ ? *console_ : bytes_; }

 private:
  class ConsoleBuffer;
  std::unique_ptr<ConsoleBuffer> buffer_;
  std::unique_ptr<std::ostream> console_;
  std::ostream& bytes_;
};

}  // namespace linkmere
