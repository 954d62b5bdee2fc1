#include <gtest/gtest.h>

#include <string>

#include "shared/ByteSearch.h"

namespace linkmere {
namespace {

// Line ends in every place of a long text (read 16 bytes at a time) and of
// its short tail, searched from before them, at them and past them.
TEST(ByteSearch, FindsTheFirstWantedByteFromWhereItStarts) {
  const std::string plain(37, 'x');
  for (std::size_t at = 0; at < plain.size(); ++at) {
    std::string text = plain;
    text[at] = at % 2 == 0 ? '\r' : '\n';
    EXPECT_EQ((FindFirstOf<'\r', '\n'>(text, 0)), at);
    EXPECT_EQ((FindFirstOf<'\r', '\n'>(text, at)), at);
    EXPECT_EQ((FindFirstOf<'\r', '\n'>(text, at + 1)), text.size()) << at;
  }
  EXPECT_EQ((FindFirstOf<'\r', '\n'>("a\n\rb", 0)), 1u);
  // A tail looked at within the last 16 bytes: what lies before the start is not found.
  EXPECT_EQ((FindFirstOf<'\r', '\n'>("0123456789\n1234567\n9", 11)), 18u);
  // A short tail is padded, never with a byte wanted.
  EXPECT_EQ((FindFirstOf<'\r', '\n'>(std::string_view("\0\0", 2), 0)), 2u);
  EXPECT_EQ((FindFirstOf<'\0', '\1'>("ab", 0)), 2u);
  EXPECT_EQ((FindFirstOf<'\0', '\n'>(std::string_view("ab\0", 3), 0)), 2u);
  EXPECT_EQ((FindFirstOf<'\r', '\n'>("", 0)), 0u);
  // Texts shorter than 16 of every length, copied before they are looked
  // at: the wanted byte in each place, or none.
  for (std::size_t length = 1; length < 16; ++length) {
    const std::string none(length, 'x');
    EXPECT_EQ((FindFirstOf<'\n'>(none, 0)), length);
    for (std::size_t at = 0; at < length; ++at) {
      std::string text = none;
      text[at] = '\n';
      EXPECT_EQ((FindFirstOf<'\n'>(text, 0)), at) << length << " " << at;
    }
  }
}

// Every length around the moves of 16 it is made of: exactly the bytes
// asked for arrive, and nothing around them is touched.
TEST(ByteSearch, CopiesSmallTextsExactly) {
  std::string from;
  for (int i = 0; i < 48; ++i) from += static_cast<char>('A' + i % 26);
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string room(64, '#');
    byte_search::CopySmall(room.data() + 4, from.data(), length);
    EXPECT_EQ(room, std::string(4, '#') + from.substr(0, length) + std::string(60 - length, '#')) << length;
  }
}

}  // namespace
}  // namespace linkmere
