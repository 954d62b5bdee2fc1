#include "platform/native/FileNames.h"

#include <algorithm>

#include "shared/Text.h"

namespace linkmere {

namespace {

unsigned char Folded(char c) { return static_cast<unsigned char>(ToLowerAscii(c)); }

}  // namespace

bool HasShortcutExtension(std::string_view name) {
  constexpr std::string_view Extension = ".url";
  return name.size() > Extension.size() &&
         std::equal(Extension.begin(), Extension.end(), name.end() - Extension.size(),
                    [](char lower, char c) { return Folded(c) == lower; });
}

// One pass over the folded names; the raw bytes decide only between names
// that fold to the same.
bool NameOrder(const std::string& a, const std::string& b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = Folded(a[i]);
    const unsigned char y = Folded(b[i]);
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace linkmere
