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

// Where the first marked byte of the 16 lies (16: none), the first in
// memory lowest whatever the processor's byte order. Where the processor
// gathers the marks in one instruction, that is used.
inline std::size_t FirstMarked(Bytes16 marked) {
#if defined(__SSE2__)
  using Chars16 = char __attribute__((vector_size(16)));
  const auto mask = static_cast<unsigned>(__builtin_ia32_pmovmskb128(reinterpret_cast<Chars16>(marked)));
  return mask == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(mask));
#else
  std::uint64_t halves[2];
  std::memcpy(halves, &marked, sizeof halves);
  const auto firstByte = [](std::uint64_t half) {
    const int bits =
        std::endian::native == std::endian::little ? std::countr_zero(half) : std::countl_zero(half);
    return static_cast<std::size_t>(bits) / 8;
  };
  if (halves[0] != 0) return firstByte(halves[0]);
  if (halves[1] != 0) return 8 + firstByte(halves[1]);
  return 16;
#endif
}

// The byte a short tail is padded with: the least that is not wanted.
template <unsigned char... Wanted>
constexpr unsigned char PaddingByte() {
  unsigned char padding = 0;
  while (((padding == Wanted) || ...)) ++padding;
  return padding;
}

template <unsigned char... Wanted>
std::size_t FirstWantedIn16(const unsigned char* at) {
  Bytes16 bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  return FirstMarked(((bytes == Wanted) | ...));
}

// The first of the 16 bytes that has a markup entity or is no ASCII.
inline std::size_t FirstMarkupOrNonAsciiIn16(const unsigned char* at) {
  Bytes16 bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  return FirstMarked((bytes == '&') | (bytes == '<') | (bytes == '>') | (bytes == '"') | (bytes >= 0x80));
}

}  // namespace byte_search

// Where the first of the `Wanted` bytes lies in `text` from `from` on; the
// end of the text when there is none. The page and the shortcut files are
// made of many short texts whose few bytes of interest lie far apart: the
// text is compared 16 bytes at a time (a vector instruction where the
// processor has them), read straight from it while 16 remain; a shorter
// tail is copied and padded with a byte that is not wanted.
template <char... Wanted>
std::size_t FindFirstOf(std::string_view text, std::size_t from) {
  const auto* const data = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t at = from;
  for (; at + 16 <= text.size(); at += 16) {
    const std::size_t found = byte_search::FirstWantedIn16<static_cast<unsigned char>(Wanted)...>(data + at);
    if (found != 16) return at + found;
  }
  if (at >= text.size()) return text.size();
  unsigned char tail[16];
  std::memset(tail, byte_search::PaddingByte<static_cast<unsigned char>(Wanted)...>(), sizeof tail);
  std::memcpy(tail, data + at, text.size() - at);
  return std::min(text.size(),
                  at + byte_search::FirstWantedIn16<static_cast<unsigned char>(Wanted)...>(tail));
}

}  // namespace linkmere
