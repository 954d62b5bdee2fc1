#include "platform/native/FileNames.h"

#include <algorithm>
#include <cstring>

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
  std::size_t total = 0;
  for (const std::string& name : names) total += name.size();
  std::string folded(total, '\0');
  struct Key {
    const char* folded;
    std::size_t length;
    std::size_t name;
  };
  std::vector<Key> keys;
  keys.reserve(names.size());
  char* out = folded.data();
  for (const std::string& name : names) {
    keys.push_back({out, name.size(), keys.size()});
    out = std::transform(name.begin(), name.end(), out, [](char c) { return static_cast<char>(Folded(c)); });
  }
  std::sort(keys.begin(), keys.end(), [&names](const Key& a, const Key& b) {
    const int order = std::memcmp(a.folded, b.folded, std::min(a.length, b.length));
    if (order != 0) return order < 0;
    if (a.length != b.length) return a.length < b.length;
    return names[a.name] < names[b.name];
  });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const Key& key : keys) sorted.push_back(std::move(names[key.name]));
  names.swap(sorted);
}

}  // namespace linkmere
