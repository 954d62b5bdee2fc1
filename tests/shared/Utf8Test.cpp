#include <gtest/gtest.h>

#include "shared/Utf8.h"

namespace linkmere {
namespace {

TEST(Utf8, TellsWellFormedText) {
  const struct {
    std::string_view text;
    bool wellFormed;
  } cases[] = {
      {"", true},
      {"plain", true},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\x97", true},
      {"\xF4\x8F\xBF\xBF", true},       // U+10FFFF, the last character
      {"\xC3", false},                  // cut short
      {"\xC0\xAF", false},              // overlong "/"
      {"\xED\xA0\x80", false},          // a surrogate
      {"\xF4\x90\x80\x80", false},      // past U+10FFFF
      {"ok\x80", false},                // a lone continuation byte
      {"\xE2\x82\xAC\xE2\x82", false},  // well-formed, then cut short
      // Long runs of ASCII around them, passed over 16 bytes at a time.
      {"http://example.com/caf\xC3\xA9/menu-of-the-day", true},
      {"http://example.com/menu-of-the-day\xC3", false},
      {"http://example.com/caf\xC3\xA9/menu\x80of-the-day", false},
  };
  for (const auto& [text, wellFormed] : cases) {
    EXPECT_EQ(IsUtf8(text), wellFormed) << testing::PrintToString(std::string(text));
  }
}

}  // namespace
}  // namespace linkmere
