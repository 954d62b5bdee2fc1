#include "platform/native/FileNames.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "shared/Text.h"

namespace linkmere {

namespace {

unsigned char Folded(char c) { return static_cast<unsigned char>(ToLowerAscii(c)); }

// The name's first eight bytes folded, the first one highest, as an
// integer: integers compare as these bytes do. A shorter name is padded with
// zeros, which no name holds. All eight are folded at once: a byte's top
// bit says whether it lies from 'A' to 'Z', and bytes from 0x80 on are
// left as they are.
std::uint64_t FoldedStart(std::string_view name) {
  constexpr std::uint64_t EachByte = 0x0101010101010101;
  constexpr std::uint64_t TopBits = 0x80 * EachByte;
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, name.data(), std::min(name.size(), sizeof bytes));
  const std::uint64_t low = bytes & ~TopBits;
  const std::uint64_t fromA = low + (0x80 - 'A') * EachByte;
  const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * EachByte;
  const std::uint64_t upper = fromA & ~pastZ & ~bytes & TopBits;
  bytes |= upper >> 2;  // 0x80 >> 2 is the 0x20 between the cases
  return std::endian::native == std::endian::little ? __builtin_bswap64(bytes) : bytes;
}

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
  keys_.push_back({names_.size(), name.size(), FoldedStart(name)});
  names_.append(name);
}

// Only the keys move. Names in one folder mostly differ within their first
// few bytes: with each name's first eight folded in its key, most
// comparisons are one of two integers.
void GatheredNames::SortByName() {
  const char* const names = names_.data();
  std::sort(keys_.begin(), keys_.end(), [names](const Key& a, const Key& b) {
    if (a.foldedStart != b.foldedStart) return a.foldedStart < b.foldedStart;
    return NameOrder({names + a.start, a.length}, {names + b.start, b.length});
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
