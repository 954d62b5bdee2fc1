#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/native/FileNames.h"

namespace linkmere {
namespace {

// The sort of a whole listing gives the order of the comparison, names that
// fold alike, prefixes, "_" (between the upper and lower letters) and bytes
// above 127 included.
TEST(FileNames, SortByNameGivesNameOrder) {
  const std::vector<std::vector<std::string>> lists = {
      {},
      {"only"},
      {"b", "B", "a", "A", "ab", "AB", "aB", "Ab", "a", "a_", "A_", "_a", "\xC3\x9C", "z", "Z", "zz", ""},
      {"News 10", "news 2", "News 1", "NEWS", "news", "n"},
  };
  for (const auto& list : lists) {
    std::vector<std::string> expected = list;
    std::stable_sort(expected.begin(), expected.end(), NameOrder);
    std::vector<std::string> sorted = list;
    SortByName(sorted);
    EXPECT_EQ(sorted, expected);
  }
  std::vector<std::string> names = {"b", "A", "a", "_"};
  SortByName(names);
  EXPECT_EQ(names, (std::vector<std::string>{"_", "A", "a", "b"}));
}

}  // namespace
}  // namespace linkmere
