#include "shared/Utf8.h"

#include "shared/ByteSearch.h"

namespace linkmere {

namespace {

// What a lead byte starts: how many continuation bytes follow, the range the
// first of them must lie in (which rules out overlong forms, surrogates and
// values past U+10FFFF), and the lead byte's own bits of the character.
struct LeadByte {
  std::size_t continuations = 0;
  unsigned char firstLow = 0x80;
  unsigned char firstHigh = 0xBF;
  char32_t bits = 0;
};

std::optional<LeadByte> ReadLeadByte(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return LeadByte{1, 0x80, 0xBF, byte & 0x1Fu};
  if (byte == 0xE0) return LeadByte{2, 0xA0, 0xBF, byte & 0x0Fu};
  if (byte == 0xED) return LeadByte{2, 0x80, 0x9F, byte & 0x0Fu};
  if (byte >= 0xE1 && byte <= 0xEF) return LeadByte{2, 0x80, 0xBF, byte & 0x0Fu};
  if (byte == 0xF0) return LeadByte{3, 0x90, 0xBF, byte & 0x07u};
  if (byte >= 0xF1 && byte <= 0xF3) return LeadByte{3, 0x80, 0xBF, byte & 0x07u};
  if (byte == 0xF4) return LeadByte{3, 0x80, 0x8F, byte & 0x07u};
  return std::nullopt;  // a continuation byte, C0, C1 or F5 to FF: never a lead byte
}

}  // namespace

Utf8Step NextUtf8Step(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {1, char32_t{lead}};
  const std::optional<LeadByte> start = ReadLeadByte(lead);
  if (!start) return {1, std::nullopt};

  char32_t character = start->bits;
  for (std::size_t i = 1; i <= start->continuations; ++i) {
    const unsigned char low = i == 1 ? start->firstLow : 0x80;
    const unsigned char high = i == 1 ? start->firstHigh : 0xBF;
    if (i >= text.size()) return {i, std::nullopt};
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < low || byte > high) return {i, std::nullopt};
    character = (character << 6) | (byte & 0x3Fu);
  }
  return {start->continuations + 1, character};
}

namespace {

// A character of two bytes at `at`, as the letters of most European names
// are; looked at without decoding it.
bool IsTwoByteCharacter(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  return lead >= 0xC2 && lead <= 0xDF && at + 1 < text.size() &&
         (static_cast<unsigned char>(text[at + 1]) & 0xC0) == 0x80;
}

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
  if (IsTwoByteCharacter(text, at)) return 2;
  const Utf8Step step = NextUtf8Step(text.substr(at));
  return step.character ? step.length : 0;
}

// Runs of ASCII are passed over 16 bytes at a time.
bool IsUtf8(std::string_view text) {
  for (std::size_t at = FindFirstNonAscii(text, 0); at < text.size(); at = FindFirstNonAscii(text, at)) {
    const std::size_t length = Utf8CharacterLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t character) {
  if ((character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF) {
    out += Utf8ReplacementCharacter;
  } else if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (character >> 18));
    out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  }
}

}  // namespace linkmere
