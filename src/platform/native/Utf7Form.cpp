#include "platform/native/Utf7Form.h"

namespace linkmere {

namespace {

bool IsDirect(char c) {
  return c == '\t' || c == '\n' || c == '\r' || (c >= ' ' && c <= '}' && c != '\\' && c != '+');
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// What a base64 run leaves over after its last whole UTF-16 unit.
bool EndsCleanly(unsigned bitCount, unsigned bits) {
  const unsigned spare = bitCount % 16;
  return spare < 6 && (bits & ((1u << spare) - 1)) == 0;
}

}  // namespace

bool IsWellFormedUtf7(std::string_view encoded) {
  std::size_t i = 0;
  while (i < encoded.size()) {
    const char c = encoded[i++];
    if (c != '+') {
      if (!IsDirect(c)) return false;
      continue;
    }
    if (i < encoded.size() && encoded[i] == '-') {
      ++i;  // "+-" is "+"
      continue;
    }
    unsigned bitCount = 0;
    unsigned bits = 0;
    for (int value; i < encoded.size() && (value = Base64Value(encoded[i])) >= 0; ++i) {
      bitCount += 6;
      bits = (bits << 6 | static_cast<unsigned>(value)) & 0xFFFF;
    }
    // The end of the text closes a run without a look at its spare bits,
    // but not a run that has none.
    if (i == encoded.size()) return bitCount > 0;
    if (!EndsCleanly(bitCount, bits)) return false;
    if (i < encoded.size() && encoded[i] == '-')
      ++i;  // the run's explicit end
    else if (i < encoded.size() && encoded[i] == '+')
      return false;
  }
  return true;
}

}  // namespace linkmere
