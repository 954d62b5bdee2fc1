#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace linkmere {

// One step through text that ought to be UTF-8.
struct Utf8Step {
  // The bytes of one character, or of one ill-formed sequence.
  std::size_t length = 1;
  // Nothing for an ill-formed sequence.
  std::optional<char32_t> character;
};

// The step at the start of `text`, which is not empty. An ill-formed
// sequence is as long as the longest start of a well-formed one found there,
// and at least one byte: what a single U+FFFD stands for, as the Unicode
// standard recommends and browsers decode.
Utf8Step NextUtf8Step(std::string_view text);

// Whether every byte of `text` belongs to a well-formed UTF-8 sequence.
bool IsUtf8(std::string_view text);

// The length of the well-formed character at `at` in `text`; 0 where the
// bytes there are ill-formed.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at);

// Appends the character in UTF-8; a surrogate or a number beyond Unicode,
// which is no character, as U+FFFD.
void AppendUtf8(std::string& out, char32_t character);

// U+FFFD, the replacement character, in UTF-8.
inline constexpr std::string_view Utf8ReplacementCharacter = "\xEF\xBF\xBD";

// C0 and C1 controls and DEL: never shown, and some would break a line.
constexpr bool IsControlCharacter(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

}  // namespace linkmere
