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

// All the folded names lie in one buffer: comparing two is then one memcmp,
// and a folder's sort allocates a few times, not once a name.
void SortByName(std::vector<std::string>& names) {
  if (names.size() < 2) return;
  struct Key {
    std::size_t start;
    std::size_t length;
    std::size_t name;
  };
  std::vector<Key> keys;
  keys.reserve(names.size());
  std::size_t total = 0;
  for (const std::string& name : names) {
    keys.push_back({total, name.size(), keys.size()});
    total += name.size();
  }
  std::string folded(total, '\0');
  char* out = folded.data();
  for (const std::string& name : names) {
    out = std::transform(name.begin(), name.end(), out, [](char c) { return static_cast<char>(Folded(c)); });
  }
  const auto foldedOf = [&folded](const Key& key) {
    return std::string_view(folded).substr(key.start, key.length);
  };
  std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    const int order = foldedOf(a).compare(foldedOf(b));
    return order != 0 ? order < 0 : names[a.name] < names[b.name];
  });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const Key& key : keys) sorted.push_back(std::move(names[key.name]));
  names.swap(sorted);
}

}  // namespace linkmere
