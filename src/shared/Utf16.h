#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace linkmere {

enum class Utf16ByteOrder { LittleEndian, BigEndian };

// The byte order that a UTF-16 byte-order mark at the start of `bytes` gives;
// nothing when they start with none.
std::optional<Utf16ByteOrder> Utf16ByteOrderMark(std::string_view bytes);

struct Utf16Decoded {
  std::string utf8;
  bool cut = false;  // the text went on beyond `limit` bytes of UTF-8
};

// UTF-16 in `bytes` (after the mark) as UTF-8, no more of it than `limit`
// bytes hold, so that decoding costs no more memory than reading did. A lone
// surrogate becomes U+FFFD; an odd last byte is no character and is left out.
Utf16Decoded DecodeUtf16(std::string_view bytes, Utf16ByteOrder order, std::size_t limit);

}  // namespace linkmere
