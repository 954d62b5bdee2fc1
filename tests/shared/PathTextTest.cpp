/*
 * Tests that ShownPath leaves a path of at most MostShownPathLength bytes as it is. A longer path
 * is shortened by cutting out its middle, keeping its start and end with a three-byte mark in the
 * gap, and both cuts fall on character boundaries.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shared/PathText.h"

namespace linkmere {
namespace {

TEST(ShownPath, CutsALongPathInTheMiddleBetweenCharacters) {
  const std::string whole(MostShownPathLength, 'a');
  EXPECT_EQ(ShownPath(whole), whole);
  EXPECT_EQ(ShownPath("/home/ann/x"), "/home/ann/x");

  std::string deep = "/home/ann/Favorites";
  for (int level = 0; level < 400; ++level) deep += "/d" + std::to_string(level);
  const std::string shown = ShownPath(deep + "/bottom.url");
  EXPECT_EQ(shown.size(), MostShownPathLength);
  EXPECT_TRUE(shown.starts_with("/home/ann/Favorites/d0/d1/")) << shown;
  EXPECT_TRUE(shown.ends_with("/d398/d399/bottom.url")) << shown;
  EXPECT_NE(shown.find("\xE2\x80\xA6"), std::string::npos) << shown;

  // Two-byte characters throughout: both cuts fall between two of them.
  std::string accented;
  for (int i = 0; i < 300; ++i) accented += "\xC3\xA9";
  const std::string cut = ShownPath(accented);
  EXPECT_LE(cut.size(), MostShownPathLength);
  // The kept head is 60 bytes, or 30 two-byte characters, and the mark is 3. The tail is therefore
  // whatever remains of the result, cut.size() - 63 bytes.
  EXPECT_EQ(cut, std::string(accented, 0, 60) + "\xE2\x80\xA6" + std::string(accented, 0, cut.size() - 63));
}

}  // namespace
}  // namespace linkmere
