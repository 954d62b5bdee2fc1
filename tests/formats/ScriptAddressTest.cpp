/*
 * Checks IsScriptAddress against a table of addresses. A javascript, vbscript or data scheme
 * counts in any letter case, after leading spaces or control bytes, and with tabs or line breaks
 * inside it. The same words in a host, query or path, or without a colon, do not count.
 */
#include <gtest/gtest.h>

#include "formats/ScriptAddress.h"

namespace linkmere {
namespace {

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
