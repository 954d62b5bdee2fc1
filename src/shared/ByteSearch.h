#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace linkmere {

namespace byte_search {

using Bytes16 = unsigned char __attribute__((vector_size(16)));
// What comparing 16 bytes gives: all ones where true.
using Marks16 = signed char __attribute__((vector_size(16)));

// The high bit of each of 16 bytes (all of a mark's bits are set), the
// first in memory lowest whatever the processor's byte order. Where the
// processor gathers them in one instruction, that is used.
inline unsigned HighBits(Marks16 bytes) {
#if defined(__SSE2__)
  using Chars16 = char __attribute__((vector_size(16)));
  return static_cast<unsigned>(__builtin_ia32_pmovmskb128(reinterpret_cast<Chars16>(bytes)));
#else
  unsigned bits = 0;
  for (int i = 0; i < 16; ++i) bits |= static_cast<unsigned>(bytes[i] < 0) << i;
  return bits;
#endif
}

// Where the first marked byte of the 16 lies (16: none).
inline std::size_t FirstMarked(Marks16 marked) {
  const unsigned bits = HighBits(marked);
  return bits == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(bits));
}

// The byte a short tail is padded with: the least that is not wanted.
template <unsigned char... Wanted>
constexpr unsigned char PaddingByte() {
  unsigned char padding = 0;
  while (((padding == Wanted) || ...)) ++padding;
  return padding;
}

inline Bytes16 Load16(const unsigned char* at) {
  Bytes16 bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

// Fewer than 16 bytes, in at most two moves that may overlap, with no call:
// the last few bytes of nearly every name and address.
inline void CopyShort(unsigned char* to, const unsigned char* from, std::size_t length) {
  const auto move = [&]<std::size_t Size>() {
    std::memcpy(to, from, Size);
    std::memcpy(to + length - Size, from + length - Size, Size);
  };
  if (length >= 8) return move.operator()<8>();
  if (length >= 4) return move.operator()<4>();
  if (length >= 2) return move.operator()<2>();
  if (length == 1) *to = *from;
}

// A name's bytes: up to 32 in at most two moves of 16 that may overlap,
// with no call; longer ones by the library.
inline void CopySmall(char* to, const char* from, std::size_t length) {
  if (length < 16) {
    return CopyShort(reinterpret_cast<unsigned char*>(to), reinterpret_cast<const unsigned char*>(from),
                     length);
  }
  if (length > 32) {
    std::memcpy(to, from, length);
    return;
  }
  std::memcpy(to, from, 16);
  std::memcpy(to + length - 16, from + length - 16, 16);
}

// The 16 bytes' marks, by `mark`.
template <typename Mark>
std::size_t FirstMarkedIn16(const unsigned char* at, Mark mark) {
  return FirstMarked(mark(Load16(at)));
}

// All ones from the `first` of 16 bytes on.
inline Marks16 From(std::size_t first) {
  constexpr Bytes16 Index = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  return Index >= static_cast<unsigned char>(first);
}

// Where the first byte that `mark` marks lies in `text` from `from` on; the
// end of the text when there is none. The text is compared 16 bytes at a
// time (a vector instruction where the processor has them), read straight
// from it while 16 remain; a shorter tail is looked at in the text's last
// 16 bytes, those already looked at left out, or, in a text shorter than
// 16, copied and padded with `padding`, which `mark` never marks.
template <typename Mark>
std::size_t FindFirstMarked(std::string_view text, std::size_t from, Mark mark, unsigned char padding) {
  const auto* const data = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t at = from;
  for (; at + 16 <= text.size(); at += 16) {
    if (const unsigned marked = HighBits(mark(Load16(data + at))); marked != 0)
      return at + static_cast<std::size_t>(std::countr_zero(marked));
  }
  if (at >= text.size()) return text.size();
  if (text.size() >= 16) {
    const std::size_t last = text.size() - 16;
    return last + FirstMarked(mark(Load16(data + last)) & From(at - last));
  }
  unsigned char tail[16];
  std::memset(tail, padding, sizeof tail);
  CopyShort(tail, data + at, text.size() - at);
  return std::min(text.size(), at + FirstMarkedIn16(tail, mark));
}

// The bytes that have a markup entity. They come in two pairs that differ
// in one bit each: '"' (0x22) and '&' (0x26), '<' (0x3C) and '>' (0x3E), so
// that each pair is found by one comparison with that bit cleared.
inline Marks16 Markup(Bytes16 bytes) {
  static_assert(('"' | 0x04) == '&' && ('<' | 0x02) == '>');
  return ((bytes & static_cast<unsigned char>(~0x04)) == '"') |
         ((bytes & static_cast<unsigned char>(~0x02)) == '<');
}

}  // namespace byte_search

// Where the first zero byte of eight, as read from memory, lies (8: none).
// Each byte is tested on its own, with no carry from one to the next.
inline std::size_t FirstZeroByte(std::uint64_t bytes) {
  constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7F;
  const std::uint64_t zeros = ~(((bytes & Low7) + Low7) | bytes | Low7);
  if (zeros == 0) return 8;
  const int bits =
      std::endian::native == std::endian::little ? std::countr_zero(zeros) : std::countl_zero(zeros);
  return static_cast<std::size_t>(bits) / 8;
}

// Where the first of the `Wanted` bytes lies in `text` from `from` on; the
// end of the text when there is none. The page and the shortcut files are
// made of many short texts whose few bytes of interest lie far apart, and
// the search goes 16 bytes at a time.
template <char... Wanted>
std::size_t FindFirstOf(std::string_view text, std::size_t from) {
  return byte_search::FindFirstMarked(
      text, from,
      [](byte_search::Bytes16 bytes) { return ((bytes == static_cast<unsigned char>(Wanted)) | ...); },
      byte_search::PaddingByte<static_cast<unsigned char>(Wanted)...>());
}

// Where the first byte that is no ASCII lies in `text` from `from` on; the end of the text when there is
// none.
inline std::size_t FindFirstNonAscii(std::string_view text, std::size_t from) {
  return byte_search::FindFirstMarked(
      text, from, [](byte_search::Bytes16 bytes) { return bytes >= 0x80; }, 0);
}

}  // namespace linkmere
