#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace linkmere {

// Room for bytes that are written into it in place, one text after another:
// it is made larger as needed and never cleared, so that making room costs
// nothing beyond the copy of what it keeps when it grows.
class ByteRoom {
 public:
  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }

  // Room for at least `size` bytes, of which the first `kept` stay as they are.
  void Reserve(std::size_t size, std::size_t kept) {
    if (size <= size_) return;
    const std::size_t grown = std::max(size, 2 * size_);
    std::unique_ptr<char[]> bytes = std::make_unique_for_overwrite<char[]>(grown);
    if (kept != 0) std::memcpy(bytes.get(), bytes_.get(), kept);
    bytes_ = std::move(bytes);
    size_ = grown;
  }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
};

}  // namespace linkmere
