#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace linkmere::fuzzing {

// A fuzzer's input taken apart piece by piece: single bytes for choices and
// texts ended by a NUL byte (or by the end of the input). Past the end every
// byte is 0 and every text empty, so a short input is still a whole case.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  bool AtEnd() const { return rest_.empty(); }

  unsigned char TakeByte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }

  std::string TakeText() {
    const auto end = rest_.find('\0');
    std::string text(rest_.substr(0, end));
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return text;
  }

 private:
  std::string_view rest_;
};

// A broken invariant: said on standard error, then an abort, which libFuzzer
// reports as a crash and keeps the input of.
inline void Require(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "Invariant broken: %s\n", invariant);
  std::abort();
}

}  // namespace linkmere::fuzzing
