/*
 * Formats a Moment's time or date, and a count of seconds since 1970, as text. The time and date
 * use the fields as they are. The UTC timestamp works out its calendar date from a day count and
 * then writes fixed two-digit fields.
 */
#include "shared/MomentText.h"

#include <array>
#include <cstdio>
#include <utility>

namespace linkmere {

namespace {

constexpr std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};

}  // namespace

std::string FormatTime(const Moment& moment) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", moment.hour, moment.minute);
  return text;
}

std::string FormatDate(const Moment& moment) {
  const bool validMonth = moment.month >= 1 && moment.month <= 12;
  // A month outside 1 to 12 shows as "?" instead of indexing past the table.
  const char* month = validMonth ? MonthNames[static_cast<std::size_t>(moment.month - 1)] : "?";
  return std::to_string(moment.day) + " " + month + " " + std::to_string(moment.year);
}

// Days since 1970-01-01 to a civil date by Howard Hinnant's algorithm, as a
// time may lie before 1970 or far ahead, and the system's own calendar
// functions differ between systems there.
std::string FormatUtcTimestamp(std::int64_t secondsSince1970) {
  constexpr std::int64_t SecondsPerDay = 86400;
  std::int64_t days = secondsSince1970 / SecondsPerDay;
  std::int64_t inDay = secondsSince1970 % SecondsPerDay;
  // Division truncates toward zero, so -1 second gives days 0 and inDay -1; this moves it to day
  // -1 at 86399 seconds.
  if (inDay < 0) {
    inDay += SecondsPerDay;
    --days;
  }
  // Adding 719468 makes day 0 fall on 1 March of year 0. This puts February's leap day at the end
  // of each 400-year era of 146097 days.
  const std::int64_t shifted = days + 719468;
  const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const std::int64_t dayOfEra = shifted - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  // Months are counted from March, so indexes 10 and 11 are January and February, which belong to
  // the next year; hence the +1 below.
  const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  std::string text = std::to_string(year);
  // Years below 1000 are padded to four digits, so 999 becomes "0999".
  text.insert(0, text.size() < 4 ? 4 - text.size() : 0, '0');
  for (const auto& [separator, value] :
       {std::pair{'-', month}, std::pair{'-', day}, std::pair{'T', inDay / 3600},
        std::pair{':', inDay / 60 % 60}, std::pair{':', inDay % 60}}) {
    text += separator;
    // Month, day, hour, minute and second are each below 100, so two digits written by hand
    // suffice.
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
  }
  return text + 'Z';
}

}  // namespace linkmere
