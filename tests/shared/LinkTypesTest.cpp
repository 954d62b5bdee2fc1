#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "shared/LinkTypes.h"

namespace linkmere {
namespace {

// A row copied for a new type and not wholly changed would share a setting,
// a check box's caption or a word of --types with the type it was copied from.
TEST(LinkTypes, EachRowHasItsOwnNames) {
  std::set<std::string_view> keys, captions, words, schemes;
  for (const LinkTypeRow& row : LinkTypeRows) {
    EXPECT_TRUE(keys.insert(row.settingKey).second) << row.settingKey;
    EXPECT_TRUE(captions.insert(row.caption).second) << row.caption;
    EXPECT_TRUE(words.insert(row.word).second) << row.word;
    for (const std::string_view scheme : row.schemes) EXPECT_TRUE(schemes.insert(scheme).second) << scheme;
    EXPECT_TRUE(row.settingDefault == "y" || row.settingDefault == "n") << row.name;
    // --types takes a list of words separated by commas, matched as typed.
    EXPECT_EQ(row.word.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos) << row.word;
  }
}

}  // namespace
}  // namespace linkmere
