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

// All the folded names lie in one buffer: comparing two is then one memcmp.
// The buffers are the thread's own, kept from one listing to the next, so
// that sorting allocates only while they grow.
void SortByName(std::vector<std::string>& names) {
  if (names.size() < 2) return;
  struct Key {
    std::size_t start;
    std::size_t length;
    std::size_t name;
  };
  thread_local std::string folded;
  thread_local std::vector<Key> keys;
  thread_local std::vector<std::string> sorted;
  folded.clear();
  keys.clear();
  for (const std::string& name : names) {
    keys.push_back({folded.size(), name.size(), keys.size()});
    folded.append(name);
  }
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](char c) { return static_cast<char>(Folded(c)); });
  const char* const base = folded.data();
  std::sort(keys.begin(), keys.end(), [&names, base](const Key& a, const Key& b) {
    const int order = std::memcmp(base + a.start, base + b.start, std::min(a.length, b.length));
    if (order != 0) return order < 0;
    if (a.length != b.length) return a.length < b.length;
    return names[a.name] < names[b.name];
  });
  sorted.clear();
  for (const Key& key : keys) sorted.push_back(std::move(names[key.name]));
  // Moved back rather than swapped: each vector keeps its own buffer, and the
  // thread's spare never leaves with the list.
  std::move(sorted.begin(), sorted.end(), names.begin());
}

}  // namespace linkmere
