#pragma once

#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace linkmere {

// Helpers for the documents that declare UTF-8 and carry names, addresses
// and dates from the system.

// The text with each ill-formed sequence replaced by U+FFFD.
std::string WellFormedUtf8(std::string_view text);

// C0 and C1 controls and DEL: never shown, and some would break a line.
constexpr bool IsControlCharacter(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

// Each byte as "%" and two capital hexadecimal digits.
void AppendPercentEncoded(std::string& out, std::string_view bytes);

// "2001-09-09T01:46:40Z": the moment in UTC, as ISO 8601 writes it.
std::string FormatUtcTimestamp(UnixSeconds seconds);

}  // namespace linkmere
