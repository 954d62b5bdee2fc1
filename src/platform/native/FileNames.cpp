#include "platform/native/FileNames.h"

#include <algorithm>

#include "shared/Text.h"

namespace linkmere {

bool HasShortcutExtension(std::string_view name) {
  return name.size() > 4 && ToLowerAscii(name.substr(name.size() - 4)) == ".url";
}

bool NameOrder(const std::string& a, const std::string& b) {
  const auto folded = [](unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
  };
  const auto compareFolded = [&](char x, char y) {
    return folded(static_cast<unsigned char>(x)) < folded(static_cast<unsigned char>(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), compareFolded)) {
    return true;
  }
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), compareFolded)) {
    return false;
  }
  return a < b;
}

}  // namespace linkmere
