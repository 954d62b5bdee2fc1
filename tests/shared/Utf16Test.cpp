/*
 * Tests DecodeUtf16, which turns UTF-16 bytes of a given order into UTF-8 within a limit. Also
 * tests Utf16ByteOrderMark, which tells the order from a leading mark or gives nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/Utf16.h"

namespace linkmere {
namespace {

TEST(DecodeUtf16, StopsBeforeTheCharacterThatWouldPassTheLimit) {
  const std::string littleEndian("a\0\xE9\0=\xD8\x00\xDE", 8);  // a, é, U+1F600
  EXPECT_EQ(DecodeUtf16(littleEndian, Utf16ByteOrder::LittleEndian, 7).utf8, "a\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_FALSE(DecodeUtf16(littleEndian, Utf16ByteOrder::LittleEndian, 7).cut);
  // The limit counts UTF-8 bytes written: 1 + 2 + 4 = 7 fits a limit of 7. A limit of 6 stops
  // before the four-byte character and sets cut.
  const Utf16Decoded cut = DecodeUtf16(littleEndian, Utf16ByteOrder::LittleEndian, 6);
  EXPECT_EQ(cut.utf8, "a\xC3\xA9");
  EXPECT_TRUE(cut.cut);
  EXPECT_EQ(DecodeUtf16(std::string("\xDC\x00\xD8\x00", 4), Utf16ByteOrder::BigEndian, 100).utf8,
            "\xEF\xBF\xBD\xEF\xBF\xBD")
      << "a low surrogate first, then a high one with nothing after it";
}

TEST(Utf16ByteOrderMark, TellsTheOrderOrNothing) {
  EXPECT_EQ(Utf16ByteOrderMark("\xFF\xFEU\0"), Utf16ByteOrder::LittleEndian);
  EXPECT_EQ(Utf16ByteOrderMark("\xFE\xFF\0U"), Utf16ByteOrder::BigEndian);
  EXPECT_EQ(Utf16ByteOrderMark("\xEF\xBB\xBFU"), std::nullopt);
  EXPECT_EQ(Utf16ByteOrderMark("\xFF"), std::nullopt);
}

}  // namespace
}  // namespace linkmere
