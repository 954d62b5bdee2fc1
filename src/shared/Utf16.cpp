/*
 * Turns UTF-16 bytes into UTF-8 under a byte limit. Each two-byte unit is read in the given order.
 * A high surrogate followed by a low one becomes one character, and any other surrogate becomes
 * U+FFFD. Each character is encoded whole and appended only if it still fits, so the output stops
 * at a character boundary and cut tells that input remained.
 */
#include "shared/Utf16.h"

#include <algorithm>

namespace linkmere {

namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code unit at `at`; `bytes` holds at least two bytes from there.
char32_t UnitAt(std::string_view bytes, std::size_t at, Utf16ByteOrder order) {
  const auto first = static_cast<unsigned char>(bytes[at]);
  const auto second = static_cast<unsigned char>(bytes[at + 1]);
  // Bytes 0x41 0x00 give U+0041 little-endian and U+4100 big-endian.
  return order == Utf16ByteOrder::LittleEndian ? char32_t{first} | char32_t{second} << 8
                                               : char32_t{first} << 8 | char32_t{second};
}

// The UTF-8 form of a character that is no surrogate.
std::string EncodeUtf8(char32_t character) {
  std::string bytes;
  if (character < 0x80) {
    bytes += static_cast<char>(character);
  } else if (character < 0x800) {
    bytes += static_cast<char>(0xC0 | character >> 6);
    bytes += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    bytes += static_cast<char>(0xE0 | character >> 12);
    bytes += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    bytes += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | character >> 18);
    bytes += static_cast<char>(0x80 | (character >> 12 & 0x3F));
    bytes += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    bytes += static_cast<char>(0x80 | (character & 0x3F));
  }
  return bytes;
}

}  // namespace

std::optional<Utf16ByteOrder> Utf16ByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return Utf16ByteOrder::LittleEndian;
  if (bytes.starts_with("\xFE\xFF")) return Utf16ByteOrder::BigEndian;
  return std::nullopt;
}

Utf16Decoded DecodeUtf16(std::string_view bytes, Utf16ByteOrder order, std::size_t limit) {
  constexpr char32_t Replacement = 0xFFFD;
  Utf16Decoded decoded;
  // Two input bytes never make more than three UTF-8 bytes, so this reserve is enough unless the
  // limit is smaller.
  decoded.utf8.reserve(std::min(limit, bytes.size() / 2 * 3));
  std::size_t at = 0;
  // Needs two whole bytes, so an odd last byte is never read.
  while (at + 1 < bytes.size()) {
    char32_t character = UnitAt(bytes, at, order);
    std::size_t units = 1;
    if (IsHighSurrogate(character) && at + 3 < bytes.size() && IsLowSurrogate(UnitAt(bytes, at + 2, order))) {
      // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      character = 0x10000 + ((character - 0xD800) << 10) + (UnitAt(bytes, at + 2, order) - 0xDC00);
      units = 2;
    } else if (IsHighSurrogate(character) || IsLowSurrogate(character)) {
      character = Replacement;
    }
    const std::string utf8 = EncodeUtf8(character);
    // Stopping before a character that would not fit keeps the output within the limit and never
    // splits a character.
    if (decoded.utf8.size() + utf8.size() > limit) {
      decoded.cut = true;
      break;
    }
    decoded.utf8 += utf8;
    at += 2 * units;
  }
  return decoded;
}

}  // namespace linkmere
