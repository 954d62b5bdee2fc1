/*
 * Appends bookmark names and addresses to markup, escaping each UTF-8 sequence and replacing what
 * cannot stand in the page.
 */
#include "generator/BookmarkText.h"

#include "shared/Text.h"
#include "shared/Utf8.h"

namespace linkmere {

void AppendBookmarkName(std::string& out, std::string_view name) {
  while (!name.empty()) {
    const Utf8Step step = NextUtf8Step(name);
    // A byte that starts no valid sequence becomes U+FFFD; the step's length still moves past it.
    if (!step.character) {
      out += Utf8ReplacementCharacter;
    } else if (IsControlCharacter(*step.character)) {
      out += ' ';
    } else {
      AppendEscapedMarkup(out, name.substr(0, step.length));
    }
    name.remove_prefix(step.length);
  }
}

void AppendBookmarkAddress(std::string& out, std::string_view address) {
  while (!address.empty()) {
    const Utf8Step step = NextUtf8Step(address);
    const std::string_view bytes = address.substr(0, step.length);
    address.remove_prefix(step.length);
    const bool lastBackslash = address.empty() && bytes == "\\";
    // Invalid bytes, C0 controls, DEL, double quotes and a backslash ending the address are
    // percent-escaped instead of markup-escaped.
    if (!step.character || *step.character < 0x20 || *step.character == 0x7F || bytes == "\"" ||
        lastBackslash) {
      AppendPercentEscaped(out, bytes);
    } else {
      AppendEscapedMarkup(out, bytes);
    }
  }
}

}  // namespace linkmere
