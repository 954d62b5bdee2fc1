#include <gtest/gtest.h>

#include <string>

#include "shared/ForeignText.h"

namespace linkmere {
namespace {

using namespace std::string_literals;

// One rule for every format: in a name each ill-formed sequence and each NUL
// is U+FFFD; an address ends at its first NUL and keeps every other byte,
// percent-encoded where it is no UTF-8.
TEST(ForeignText, NamesShowWhatIsNoTextAsFffdAndAddressesKeepIt) {
  const std::string fffd = "\xEF\xBF\xBD";
  const struct {
    std::string text;
    std::string asName;
    std::string asAddress;
  } cases[] = {
      {"http://example.com/caf\xC3\xA9 & <b>", "http://example.com/caf\xC3\xA9 & <b>",
       "http://example.com/caf\xC3\xA9 & <b>"},
      {"http://example.com/caf\xE9", "http://example.com/caf" + fffd, "http://example.com/caf%E9"},
      {"\xE2\x82x", fffd + "x", "%E2%82x"},  // a cut sequence is one U+FFFD, its bytes each kept
      {"\xFF\xFE", fffd + fffd, "%FF%FE"},
      {"a\0b"s, "a" + fffd + "b", "a"},
      {"http://a/\0\xE9tail"s, "http://a/" + fffd + fffd + "tail", "http://a/"},
      {"\0"s, fffd, ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameText(c.text), c.asName) << ::testing::PrintToString(c.text);
    EXPECT_EQ(AddressText(c.text), c.asAddress) << ::testing::PrintToString(c.text);
  }
  EXPECT_EQ(NameWithoutNul("a\0\xE9"s), "a" + fffd + "\xE9") << "only the NUL, for the sources";
  EXPECT_EQ(AddressUpToNul("a\xE9\0b"s), "a\xE9");
}

}  // namespace
}  // namespace linkmere
