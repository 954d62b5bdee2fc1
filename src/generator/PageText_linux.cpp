#include <cstddef>

#include "generator/PageText.h"
#include "shared/PercentEncoding.h"
#include "shared/Text.h"
#include "shared/Utf8.h"

namespace linkmere {

namespace {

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

// Most text is valid UTF-8, which passes whole, with no look at its characters one by one.
std::string PageText(std::string_view text) {
  if (IsUtf8(text)) return std::string(text);
  std::string valid;
  ForEachUtf8Run(
      text, [&](std::string_view run) { valid += run; },
      [&](std::string_view) { valid += Utf8ReplacementCharacter; });
  return valid;
}

void AppendPageName(std::string& out, std::string_view name) {
  if (IsUtf8(name)) return AppendEscapedMarkup(out, name);
  ForEachUtf8Run(
      name, [&](std::string_view run) { AppendEscapedMarkup(out, run); },
      [&](std::string_view) { out += Utf8ReplacementCharacter; });
}

char* WriteHeldAsItIs(char* to, std::string_view text) { return WriteEscapedUtf8(to, text); }

void AppendPageAddress(std::string& out, std::string_view address) {
  if (IsUtf8(address)) return AppendEscapedMarkup(out, address);
  ForEachUtf8Run(
      address, [&](std::string_view run) { AppendEscapedMarkup(out, run); },
      [&](std::string_view bytes) { AppendPercentEncoded(out, bytes); });
}

}  // namespace linkmere
