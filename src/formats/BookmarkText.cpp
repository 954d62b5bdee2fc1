/*
 * Escapes names and addresses for a bookmark file: each is converted by the shared foreign-text
 * rules, then walked one UTF-8 character at a time.
 */
#include "formats/BookmarkText.h"

#include "shared/ForeignText.h"
#include "shared/Text.h"
#include "shared/Utf8.h"

namespace linkmere {

void AppendBookmarkName(std::string& out, std::string_view name) {
  const std::string utf8 = NameText(name);
  for (std::string_view rest = utf8; !rest.empty();) {
    const Utf8Step step = NextUtf8Step(rest);
    if (IsControlCharacter(*step.character)) {
      out += ' ';
    } else {
      AppendEscapedMarkup(out, rest.substr(0, step.length));
    }
    rest.remove_prefix(step.length);
  }
}

void AppendBookmarkAddress(std::string& out, std::string_view address) {
  const std::string utf8 = AddressText(address);
  for (std::string_view rest = utf8; !rest.empty();) {
    const Utf8Step step = NextUtf8Step(rest);
    const std::string_view bytes = rest.substr(0, step.length);
    rest.remove_prefix(step.length);
    // Tested after the prefix is removed, so rest is empty only for the value's last character: in
    // "a\" only the final backslash is percent-escaped.
    const bool lastBackslash = rest.empty() && bytes == "\\";
    if (*step.character < 0x20 || *step.character == 0x7F || bytes == "\"" || lastBackslash) {
      AppendPercentEscaped(out, bytes);
    } else {
      AppendEscapedMarkup(out, bytes);
    }
  }
}

}  // namespace linkmere
