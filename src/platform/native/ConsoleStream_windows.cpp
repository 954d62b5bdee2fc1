/*
 * Writes text to a Windows console as wide characters. ConsoleBuffer gathers every write in
 * pending_, converts the complete UTF-8 characters to wide text and hands them to WriteConsoleW,
 * keeping a trailing partial character until a later write completes it. ConsoleStream creates the
 * buffer only when the standard handle is a console; otherwise Stream returns the byte stream.
 */
#include "platform/native/ConsoleStream_windows.h"

#include <streambuf>
#include <string>

#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"

namespace linkmere {

namespace {

// How many bytes at the end of `text` begin a UTF-8 sequence that the next
// write completes.
std::size_t UnfinishedTail(const std::string& text) {
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    // Example: a text ending 0xE2 0x82 skips 0x82, finds a three-byte lead two bytes back and
    // keeps 2; ending 0xE2 0x82 0xAC, the lead is three back and 0 is kept.
    return length > back ? back : 0;
  }
  return 0;
}

}  // namespace

class ConsoleStream::ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}
  ~ConsoleBuffer() override { sync(); }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    // Returning 0 reports a failed write to the stream.
    return WritePending() ? count : 0;
  }

  int sync() override { return WritePending() ? 0 : -1; }

 private:
  // Writes what is pending but an unfinished character at its end.
  bool WritePending() {
    const std::size_t tail = UnfinishedTail(pending_);
    const std::wstring wide = WideText(std::string_view(pending_).substr(0, pending_.size() - tail));
    // Only the converted part is dropped; the unfinished tail waits for the next write.
    pending_.erase(0, pending_.size() - tail);
    std::wstring_view rest = wide;
    while (!rest.empty()) {
      DWORD written = 0;
      // The console may take fewer characters than offered, so the rest is written again; a write
      // of none counts as failure rather than looping forever.
      if (!::WriteConsoleW(console_, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) ||
          written == 0) {
        return false;
      }
      rest.remove_prefix(written);
    }
    return true;
  }

  HANDLE console_;
  std::string pending_;
};

ConsoleStream::ConsoleStream(unsigned long standardHandle, std::ostream& bytes) : bytes_(bytes) {
  const HANDLE handle = ::GetStdHandle(standardHandle);
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !::GetConsoleMode(handle, &mode)) return;
  buffer_ = std::make_unique<ConsoleBuffer>(handle);
  console_ = std::make_unique<std::ostream>(buffer_.get());
}

ConsoleStream::~ConsoleStream() {
  if (console_) console_->flush();
}

}  // namespace linkmere
