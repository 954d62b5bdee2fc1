#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "shared/ByteRoom.h"

namespace linkmere {
namespace {

// Room made larger keeps the bytes it is told to, and room already large
// enough stays where it is, with what was written in it.
TEST(ByteRoom, KeepsWhatItIsToldToAsItGrows) {
  ByteRoom room;
  EXPECT_EQ(room.size(), 0u);
  room.Reserve(4, 0);
  std::memcpy(room.data(), "abcd", 4);
  const char* const before = room.data();
  room.Reserve(3, 4);
  EXPECT_EQ(room.data(), before);
  room.Reserve(1000, 3);
  EXPECT_GE(room.size(), 1000u);
  EXPECT_EQ(std::string_view(room.data(), 3), "abc");
  const std::string large(5000, 'x');
  std::memcpy(room.data() + 3, large.data(), 997);
  room.Reserve(6000, 1000);
  EXPECT_EQ(std::string_view(room.data(), 1000), "abc" + large.substr(0, 997));
}

}  // namespace
}  // namespace linkmere
