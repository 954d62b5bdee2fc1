/*
 * Tests the text forms of a moment and of a failure. A Moment gets a clock form and a
 * day-month-year form. Seconds since 1970 become an ISO 8601 UTC timestamp. ErrorDescription gives
 * a platform failure's own text, names an allocation failure "Out of memory", and otherwise uses
 * the exception's what() text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <stdexcept>

#include "platform/PlatformError.h"
#include "shared/ErrorDescription.h"
#include "shared/MomentText.h"

namespace linkmere {
namespace {

TEST(MomentText, FormatsTimeAndDateWithEnglishMonthNames) {
  const struct {
    // Going by the expected texts, a Moment's fields run year, month, day, hour, minute.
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
    EXPECT_EQ(FormatTime(c.moment), c.time);
    EXPECT_EQ(FormatDate(c.moment), c.date);
  }
}

TEST(ErrorDescription, IsTheFailuresOwnTextOrOutOfMemory) {
  EXPECT_EQ(ErrorDescription(PlatformError("Permission denied: /home/ann/Favorites/News")),
            "Permission denied: /home/ann/Favorites/News");
  EXPECT_EQ(ErrorDescription(std::bad_alloc()), "Out of memory");
  EXPECT_EQ(ErrorDescription(std::runtime_error("Something else")), "Something else");
}

TEST(FormatUtcTimestamp, WritesIso8601InUtcBeforeAndAfter1970) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "1970-01-01T00:00:00Z"},
      {1000000000, "2001-09-09T01:46:40Z"},
      {951782400, "2000-02-29T00:00:00Z"},
      {-1, "1969-12-31T23:59:59Z"},
      {-86400 * 365, "1969-01-01T00:00:00Z"},
      {4102444799, "2099-12-31T23:59:59Z"},
  };
  // Negative seconds count back from the epoch, so -1 is the last second before it.
  for (const auto& c : cases) EXPECT_EQ(FormatUtcTimestamp(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace linkmere
