#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/FileNames.h"
#include "shared/Text.h"
#include "support/ListedNamesText.h"

namespace linkmere {
namespace {

std::vector<std::string> Sorted(GatheredNames& gathered, const std::vector<std::string>& names) {
  gathered.Clear();
  for (const std::string& name : names) gathered.Add(name);
  gathered.SortByName();
  std::vector<std::string> sorted;
  for (std::size_t i = 0; i < gathered.size(); ++i) sorted.emplace_back(gathered[i]);
  return sorted;
}

// The order as it is defined, one byte at a time.
bool FoldedThenRaw(std::string_view a, std::string_view b) {
  const auto folded = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (folded(a[i]) != folded(b[i])) return folded(a[i]) < folded(b[i]);
  }
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Names alike but for one byte, in each place of two stretches of eight and
// past them, and for their length and letter case.
TEST(FileNames, NameOrderFoldsLettersAndBreaksTiesByTheBytes) {
  std::vector<std::string> names = {"", "a", "A", "@", "[", "`", "{", "\xC1", "\xE1", "_"};
  const std::string base = "Shortcut folder 17";
  for (std::size_t at = 0; at <= base.size(); ++at) {
    names.push_back(base.substr(0, at));
    for (const char other : {'a', 'Z', '\x7F', '\xDA', ' '}) {
      std::string changed = base;
      if (at < base.size()) changed[at] = other;
      names.push_back(changed);
    }
  }
  for (const std::string& a : names) {
    for (const std::string& b : names) ASSERT_EQ(NameOrder(a, b), FoldedThenRaw(a, b)) << a << " | " << b;
  }
}

TEST(FileNames, ShortcutExtensionInAnyCase) {
  for (const char* name : {"a.url", "a.URL", "a.Url", "x.y.uRl", "\xC3\x9C.url"}) {
    EXPECT_TRUE(HasShortcutExtension(name)) << name;
  }
  for (const char* name :
       {".url", "url", "", "a.urls", "a_url", "a\x0Eurl", "a.ur", "a.u\x12l", "a.\x55rL"}) {
    EXPECT_EQ(HasShortcutExtension(name), std::string_view(name) == "a.\x55rL") << name;
  }
}

// The sort of a whole listing gives the order of the comparison, names that
// fold alike, prefixes, long names alike at their start, "_" (between the
// upper and lower letters) and bytes above 127 included; one gathering
// serves many listings.
TEST(FileNames, SortByNameGivesNameOrder) {
  const std::vector<std::vector<std::string>> lists = {
      {},
      {"only"},
      {"b", "B", "a", "A", "ab", "AB", "aB", "Ab", "a", "a_", "A_", "_a", "\xC3\x9C", "z", "Z", "zz", ""},
      {"News 10", "news 2", "News 1", "NEWS", "news", "n"},
      // Around the letters, and bytes above 127 whose lower bits spell one.
      {"\xE1", "\xD0", "\xC1", "{", "z", "[", "Z", "a", "A", "@", "`", "\xDA", "\xFA"},
      // Alike in their first eight bytes, folded or not.
      {"Shortcut b", "shortcut A", "SHORTCUT a", "shortcut", "Shortcu", "shortcut\xC3\x9C", "Shortcut_",
       "shortcut a", "\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9Cx", "\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C"},
  };
  GatheredNames gathered;
  for (const auto& list : lists) {
    std::vector<std::string> expected = list;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::string& a, const std::string& b) { return NameOrder(a, b); });
    EXPECT_EQ(Sorted(gathered, list), expected);
  }
  EXPECT_EQ(Sorted(gathered, {"b", "A", "a", "_"}), (std::vector<std::string>{"_", "A", "a", "b"}));
}

// Names copied into more room than one block, then into the same room
// again after a Clear; and names viewed where they lie, kept before that
// place is overwritten.
TEST(FileNames, GatheredNamesStayWhole) {
  std::vector<std::string> many;
  for (int i = 2999; i >= 0; --i) many.push_back("Shortcut number " + std::to_string(i) + ".url");
  std::vector<std::string> expected = many;
  std::sort(expected.begin(), expected.end(), NameOrder);
  GatheredNames gathered;
  EXPECT_EQ(Sorted(gathered, many), expected);
  EXPECT_EQ(Sorted(gathered, many), expected);

  gathered.Clear();
  std::string place = "first";
  gathered.AddViewed(place);
  gathered.KeepViewed();
  place = "other";
  gathered.AddViewed(place);
  EXPECT_EQ(gathered[0], "first");
  EXPECT_EQ(gathered[1], "other");
  EXPECT_EQ(gathered.Bytes(), 10u);
}

// Each list in its own order, the shortcut files before the subfolders, in
// one listing; and an empty one.
TEST(FileNames, ListingKeepsBothListsApart) {
  GatheredNames files;
  GatheredNames folders;
  for (const char* name : {"b.url", "A.url"}) files.Add(name);
  for (const char* name : {"Sub", "", "a"}) folders.Add(name);
  FolderListing listing;
  ListingFrom(files, folders, listing);
  EXPECT_EQ(testing::Names(listing.ShortcutFiles()), (std::vector<std::string>{"b.url", "A.url"}));
  EXPECT_EQ(testing::Names(listing.Subfolders()), (std::vector<std::string>{"Sub", "", "a"}));
  EXPECT_EQ(listing.Subfolders()[2], "a");
  EXPECT_EQ(SubfolderPathsOf("top", listing),
            (std::vector<std::string>{JoinPath("top", "Sub"), JoinPath("top", ""), JoinPath("top", "a")}));

  // Made again in the same room: nothing of the first stays.
  files.Clear();
  ListingFrom(files, GatheredNames(), listing);
  EXPECT_TRUE(listing.ShortcutFiles().empty());
  EXPECT_TRUE(listing.Subfolders().empty());
  EXPECT_EQ(listing.Subfolders().begin(), listing.Subfolders().end());
  const FolderListing none;
  EXPECT_TRUE(none.ShortcutFiles().empty() && none.Subfolders().empty());
}

}  // namespace
}  // namespace linkmere
