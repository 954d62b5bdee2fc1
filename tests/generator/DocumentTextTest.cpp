/*
 * Checks three text helpers. FormatUtcTimestamp writes seconds since 1970 as an ISO 8601 UTC time,
 * including negative seconds and a leap day. WellFormedUtf8 keeps valid UTF-8 and puts a
 * replacement character in place of each ill-formed sequence. IsScriptAddress is held to the same
 * table as the formats tests.
 */
#include <gtest/gtest.h>

#include "generator/DocumentText.h"
#include "generator/ScriptAddress.h"

namespace linkmere {
namespace {

TEST(FormatUtcTimestamp, WritesIso8601InUtcBeforeAndAfter1970) {
  const struct {
    UnixSeconds seconds;
    const char* text;
  } cases[] = {
      {0, "1970-01-01T00:00:00Z"},
      {1000000000, "2001-09-09T01:46:40Z"},
      {951782400, "2000-02-29T00:00:00Z"},
      {-1, "1969-12-31T23:59:59Z"},
      {-86400 * 365, "1969-01-01T00:00:00Z"},
      {4102444799, "2099-12-31T23:59:59Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatUtcTimestamp(c.seconds), c.text) << c.seconds;
}

TEST(WellFormedUtf8, ReplacesEachIllFormedSequenceOnly) {
  EXPECT_EQ(WellFormedUtf8("Caf\xC3\xA9"), "Caf\xC3\xA9");
  // Each lone invalid byte gets its own replacement, so the two bytes FF FE yield two replacement
  // characters.
  EXPECT_EQ(WellFormedUtf8("Caf\xE9 \xFF\xFE!"), "Caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD!");
  EXPECT_EQ(WellFormedUtf8("\xE2\x82"), "\xEF\xBF\xBD");  // a cut sequence is one
}

TEST(IsScriptAddress, KnowsTheSchemesAsABrowserReadsThem) {
  const struct {
    const char* address;
    bool script;
  } cases[] = {
      {"javascript:alert(1)", true},
      {"JavaScript:alert(1)", true},
      {"  \x01javascript:alert(1)", true},
      {"java\tscr\nipt:alert(1)", true},
      {"vbscript:msgbox", true},
      {"data:text/html,<script>", true},
      {"DATA:,x", true},
      {"http://javascript.example/", false},
      {"javascript", false},
      {"https://example.com/?javascript:", false},
      {"file:///data:", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsScriptAddress(c.address), c.script) << c.address;
}

}  // namespace
}  // namespace linkmere
