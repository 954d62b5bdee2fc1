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
bool NameOrder(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = Folded(a[i]);
    const unsigned char y = Folded(b[i]);
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

void GatheredNames::Clear() {
  names_.clear();
  keys_.clear();
}

void GatheredNames::Add(std::string_view name) {
  keys_.push_back({names_.size(), name.size()});
  names_.append(name);
}

// All the folded names lie in one buffer, at the same places as the names:
// comparing two is then one memcmp. Only the keys move.
void GatheredNames::SortByName() {
  if (keys_.size() < 2) return;
  folded_.resize(names_.size());
  std::transform(names_.begin(), names_.end(), folded_.begin(),
                 [](char c) { return static_cast<char>(Folded(c)); });
  const char* const folded = folded_.data();
  const char* const raw = names_.data();
  std::sort(keys_.begin(), keys_.end(), [folded, raw](const Key& a, const Key& b) {
    const std::size_t common = std::min(a.length, b.length);
    const int order = std::memcmp(folded + a.start, folded + b.start, common);
    if (order != 0) return order < 0;
    if (a.length != b.length) return a.length < b.length;
    return std::memcmp(raw + a.start, raw + b.start, common) < 0;
  });
}

// Made at its full size at once: two allocations at most, however many names.
void ListingFrom(const GatheredNames& shortcutFiles, const GatheredNames& subfolders,
                 FolderListing& listing) {
  listing.Clear();
  listing.Reserve(shortcutFiles.Bytes() + subfolders.Bytes(), shortcutFiles.size() + subfolders.size());
  for (std::size_t i = 0; i < shortcutFiles.size(); ++i) listing.AddShortcutFile(shortcutFiles[i]);
  for (std::size_t i = 0; i < subfolders.size(); ++i) listing.AddSubfolder(subfolders[i]);
}

std::vector<std::string> ShortcutFilesOf(const FolderListing& listing) {
  const ListedNames names = listing.ShortcutFiles();
  return {names.begin(), names.end()};
}

std::vector<std::string> SubfolderPathsOf(const std::string& folder, const FolderListing& listing) {
  std::vector<std::string> paths;
  paths.reserve(listing.Subfolders().size());
  for (const std::string_view name : listing.Subfolders()) paths.push_back(JoinPath(folder, name));
  return paths;
}

}  // namespace linkmere
