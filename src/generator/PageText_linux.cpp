#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "generator/PageText.h"
#include "shared/PercentEncoding.h"
#include "shared/Text.h"
#include "shared/Utf8.h"

namespace linkmere {

namespace {

// Eight bytes at a time, by their high bits together: every name and
// address on the page is looked at.
bool IsAscii(std::string_view text) {
  constexpr std::uint64_t HighBits = 0x8080808080808080u;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + at, sizeof eight);
    if ((eight & HighBits) != 0) return false;
  }
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Hands each run of well-formed UTF-8 to `appendValid` and each ill-formed
// sequence to `appendIllFormed`, in order.
template <typename Valid, typename IllFormed>
void ForEachUtf8Run(std::string_view text, Valid appendValid, IllFormed appendIllFormed) {
  std::size_t runStart = 0;
  std::size_t position = 0;
  while (position < text.size()) {
    const Utf8Step step = NextUtf8Step(text.substr(position));
    if (!step.character) {
      appendValid(text.substr(runStart, position - runStart));
      appendIllFormed(text.substr(position, step.length));
      runStart = position + step.length;
    }
    position += step.length;
  }
  appendValid(text.substr(runStart));
}

}  // namespace

std::string PageText(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string valid;
  ForEachUtf8Run(
      text, [&](std::string_view run) { valid += run; },
      [&](std::string_view) { valid += Utf8ReplacementCharacter; });
  return valid;
}

// Most names and addresses are ASCII, and the page holds many of them.
void AppendPageName(std::string& out, std::string_view name) {
  if (IsAscii(name)) return AppendEscapedMarkup(out, name);
  ForEachUtf8Run(
      name, [&](std::string_view run) { AppendEscapedMarkup(out, run); },
      [&](std::string_view) { out += Utf8ReplacementCharacter; });
}

bool PageHoldsAsItIs(std::string_view text) { return IsUtf8(text); }

void AppendPageAddress(std::string& out, std::string_view address) {
  if (IsAscii(address)) return AppendEscapedMarkup(out, address);
  ForEachUtf8Run(
      address, [&](std::string_view run) { AppendEscapedMarkup(out, run); },
      [&](std::string_view bytes) { AppendPercentEncoded(out, bytes); });
}

}  // namespace linkmere
