#include <gtest/gtest.h>

#include <ctime>

#include "platform/native/NativeClock.h"

namespace linkmere {
namespace {

Moment LocalMomentOf(std::time_t time) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &time);
#else
  localtime_r(&time, &local);
#endif
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

// The C library's local time just before and just after: the clock's moment
// is one of the two (a minute may turn in between).
TEST(NativeClock, TellsTheLocalMomentAsTheCLibraryDoes) {
  NativeClock clock;
  const Moment before = LocalMomentOf(std::time(nullptr));
  const Moment now = clock.CurrentMoment();
  const Moment after = LocalMomentOf(std::time(nullptr));
  EXPECT_TRUE(now == before || now == after)
      << now.year << "-" << now.month << "-" << now.day << " " << now.hour << ":" << now.minute;
}

}  // namespace
}  // namespace linkmere
