#include <gtest/gtest.h>

#include <string>

#include "formats/BookmarkText.h"

namespace linkmere {
namespace {

struct TextCase {
  std::string text;
  std::string asName;
  std::string asAddress;
};

std::string Name(const std::string& text) {
  std::string out;
  AppendBookmarkName(out, text);
  return out;
}

std::string Address(const std::string& text) {
  std::string out;
  AppendBookmarkAddress(out, text);
  return out;
}

// One U+FFFD for each longest start of a well-formed sequence, as browsers
// decode; in an address the same bytes percent-encoded.
TEST(BookmarkText, KeepsValidUtf8AndReplacesWhatIsNot) {
  const std::string fffd = "\xEF\xBF\xBD";
  const TextCase cases[] = {
      {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
       "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"Caf\xE9", "Caf" + fffd, "Caf%E9"},
      {"\xFF\xFE", fffd + fffd, "%FF%FE"},
      {"\xC0\xAF", fffd + fffd, "%C0%AF"},                              // an overlong "/"
      {"\xE0\x80\xAF", fffd + fffd + fffd, "%E0%80%AF"},                // overlong in three bytes
      {"\xED\xA0\x80", fffd + fffd + fffd, "%ED%A0%80"},                // a surrogate
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd, "%F4%90%80%80"},  // past U+10FFFF
      {"\xE2\x82x", fffd + "x", "%E2%82x"},                             // cut short, then ASCII
      {"\xF0\x9F\x98", fffd, "%F0%9F%98"},                              // cut short at the end
      {"\xC3\xA9\x80", "\xC3\xA9" + fffd, "\xC3\xA9%80"},               // a stray continuation byte
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(Name(c.text), c.asName) << c.text;
    EXPECT_EQ(Address(c.text), c.asAddress) << c.text;
  }
}

// Nothing can leave the text or the attribute, nor break the line.
TEST(BookmarkText, EscapesMarkupAndKeepsEverythingOnOneLine) {
  const TextCase cases[] = {
      {R"(<a href="x">&'</a>)", "&lt;a href=&quot;x&quot;&gt;&amp;'&lt;/a&gt;",
       "&lt;a href=%22x%22&gt;&amp;'&lt;/a&gt;"},
      {"a\tb\rc\nd", "a b c d", "a%09b%0Dc%0Ad"},
      {std::string("a\0b\x7F", 4),
       "a\xEF\xBF\xBD"
       "b ",
       "a"},  // a NUL as everywhere, DEL as a control
      {"a\x01"
       "b\x7F",
       "a b ", "a%01b%7F"},
      {"C1\xC2\x85", "C1 ", "C1\xC2\x85"},  // NEXT LINE: a control character in a name only
      {"C:\\dir\\", "C:\\dir\\", "C:\\dir%5C"},
      {"javascript:alert(\"x\")", "javascript:alert(&quot;x&quot;)", "javascript:alert(%22x%22)"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(Name(c.text), c.asName) << c.text;
    EXPECT_EQ(Address(c.text), c.asAddress) << c.text;
  }
}

}  // namespace
}  // namespace linkmere
