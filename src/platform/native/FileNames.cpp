#include "platform/native/FileNames.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "shared/Text.h"

namespace linkmere {

namespace {

// Eight bytes of a name as an integer, the first one highest, so that
// integers compare as the bytes do.
std::uint64_t FirstHighest(const char* bytes) {
  std::uint64_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return std::endian::native == std::endian::little ? __builtin_bswap64(value) : value;
}

// The last bytes of a name, fewer than eight, as FoldedEight takes them;
// most names are longer, and their keys are made without a call.
[[gnu::noinline]] std::uint64_t FoldedTail(std::string_view name, std::size_t at) {
  std::uint64_t bytes = 0;
  for (std::size_t i = 0; at + i < name.size(); ++i) {
    bytes |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[at + i])) << (56 - 8 * i);
  }
  return ToLowerAsciiEight(bytes);
}

// The name's eight bytes from `at` on, folded, as an integer that compares
// as they do. Past its end a name is padded with zeros, which no name holds.
inline std::uint64_t FoldedEight(std::string_view name, std::size_t at) {
  if (name.size() - at >= 8) return ToLowerAsciiEight(FirstHighest(name.data() + at));
  return FoldedTail(name, at);
}

// The bytes of a name in memory order.
constexpr std::uint32_t InMemory(std::uint32_t first, std::uint32_t second, std::uint32_t third,
                                 std::uint32_t fourth) {
  return std::endian::native == std::endian::little ? first | second << 8 | third << 16 | fourth << 24
                                                    : first << 24 | second << 16 | third << 8 | fourth;
}

// Names that fold alike before `from` in NameOrder, eight bytes at a time.
// The padding of a name that ends within eight bytes orders it before the
// longer one, as its end would.
bool NameOrderFrom(std::string_view a, std::string_view b, std::size_t from) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t at = from; at < common; at += 8) {
    const std::uint64_t x = FoldedEight(a, at);
    const std::uint64_t y = FoldedEight(b, at);
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace

// The last four bytes at once: '.' as it is, and each letter in either
// case, as a letter's cases differ only in the 0x20 bit.
bool HasShortcutExtension(std::string_view name) {
  constexpr std::uint32_t CaseBits = InMemory(0, 0x20, 0x20, 0x20);
  constexpr std::uint32_t Extension = InMemory('.', 'u', 'r', 'l');
  if (name.size() <= 4) return false;
  std::uint32_t last = 0;
  std::memcpy(&last, name.data() + name.size() - 4, sizeof last);
  return (last | CaseBits) == Extension;
}

// One pass over the folded names; the raw bytes decide only between names
// that fold to the same.
bool NameOrder(std::string_view a, std::string_view b) { return NameOrderFrom(a, b, 0); }

void GatheredNames::Clear() {
  keys_.clear();
  bytes_ = 0;
  keptKeys_ = 0;
  blockInUse_ = 0;
  usedInBlock_ = 0;
}

std::uint64_t GatheredNames::FoldedStart(std::string_view name) { return FoldedEight(name, 0); }

// A block holds many names; a name is never split between two.
char* GatheredNames::RoomFor(std::size_t size) {
  constexpr std::size_t BlockSize = 16 * 1024;
  while (blockInUse_ < blocks_.size() && blocks_[blockInUse_].size - usedInBlock_ < size) {
    ++blockInUse_;
    usedInBlock_ = 0;
  }
  if (blockInUse_ == blocks_.size()) {
    const std::size_t blockSize = std::max(BlockSize, size);
    blocks_.push_back({std::make_unique<char[]>(blockSize), blockSize});
  }
  char* const room = blocks_[blockInUse_].bytes.get() + usedInBlock_;
  usedInBlock_ += size;
  return room;
}

void GatheredNames::Add(std::string_view name) {
  AddViewed(name);
  KeepViewed();
}

void GatheredNames::KeepViewed() {
  for (; keptKeys_ < keys_.size(); ++keptKeys_) {
    Key& key = keys_[keptKeys_];
    char* const kept = RoomFor(key.length);
    if (key.length != 0) std::memcpy(kept, key.start, key.length);
    key.start = kept;
  }
}

// Only the keys move. Names in one folder mostly differ within their first
// few bytes: with each name's first eight folded in its key, most
// comparisons are one of two integers.
void GatheredNames::SortByName() {
  std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
    if (a.foldedStart != b.foldedStart) return a.foldedStart < b.foldedStart;
    return NameOrderFrom({a.start, a.length}, {b.start, b.length}, 8);
  });
}

// Made at its full size at once: two allocations at most, however many names.
void ListingFrom(const GatheredNames& shortcutFiles, const GatheredNames& subfolders,
                 FolderListing& listing) {
  const std::size_t files = shortcutFiles.size();
  listing.Assign(files, subfolders.size(), shortcutFiles.Bytes() + subfolders.Bytes(),
                 [&](std::size_t i) { return i < files ? shortcutFiles[i] : subfolders[i - files]; });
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
