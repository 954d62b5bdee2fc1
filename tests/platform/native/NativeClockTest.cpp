#include <gtest/gtest.h>

#include "NativeOnlyPlatform.h"

namespace linkmere {
namespace {

TEST(NativeClock, FormatsTimeAndDateWithEnglishMonthNames) {
  testing::NativeOnlyPlatform platform;
  const struct {
    Moment moment;
    const char* time;
    const char* date;
  } cases[] = {
      {{2002, 6, 5, 14, 5}, "14:05", "5 June 2002"},
      {{1999, 12, 31, 0, 0}, "00:00", "31 December 1999"},
      {{2024, 1, 10, 23, 59}, "23:59", "10 January 2024"},
      {{2031, 9, 1, 9, 30}, "09:30", "1 September 2031"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform.FormatTime(c.moment), c.time);
    EXPECT_EQ(platform.FormatDate(c.moment), c.date);
  }
}

TEST(NativeClock, TellsTheLocalMoment) {
  testing::NativeOnlyPlatform platform;
  const Moment now = platform.CurrentMoment();
  EXPECT_GE(now.year, 2024);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.day >= 1 && now.day <= 31);
  EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
  EXPECT_TRUE(now.minute >= 0 && now.minute <= 59);
}

}  // namespace
}  // namespace linkmere
