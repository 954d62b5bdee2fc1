#include <gtest/gtest.h>

#include <string>

#include "cli/EscapedNames.h"

namespace linkmere {
namespace {

// Each name on one line as --list-folders prints it, and back as --folder takes it.
TEST(EscapedNames, PutEachNameOnOneLineAndTakeItBack) {
  const struct {
    std::string name;
    std::string escaped;
  } cases[] = {
      {"News & Weather", "News & Weather"},
      {"Two\nLines", "Two\\nLines"},
      {"Tab\tbed", "Tab\\tbed"},
      {"C:\\Windows\\n", "C:\\\\Windows\\\\n"},
      {"bell\a cr\r del\x7F esc\x1B", "bell\\x07 cr\\x0D del\\x7F esc\\x1B"},
      {"Caf\xC3\xA9 \xE9 \xC2\x85", "Caf\xC3\xA9 \xE9 \xC2\x85"},  // bytes beyond ASCII stay as they are
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapedName(c.name), c.escaped) << c.name;
    EXPECT_EQ(UnescapedName(c.escaped), c.name) << c.escaped;
  }
}

// A backslash typed as the name holds it, where it begins no escape.
TEST(EscapedNames, TakeABackslashThatBeginsNoEscapeAsItIs) {
  for (const std::string typed : {"a\\b", "end\\", "\\x4", "\\xZZ", "\\q"}) {
    EXPECT_EQ(UnescapedName(typed), typed);
  }
  EXPECT_EQ(UnescapedName("\\x41\\x6a"), "Aj");
}

}  // namespace
}  // namespace linkmere
