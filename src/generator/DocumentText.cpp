/*
 * Text helpers for documents: well-formed UTF-8, percent-encoding of raw bytes, and UTC timestamps
 * as YYYY-MM-DDTHH:MM:SSZ.
 */
#include "generator/DocumentText.h"

#include <cstdint>
#include <utility>

#include "shared/Utf8.h"

namespace linkmere {

std::string WellFormedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Utf8Step step = NextUtf8Step(text);
    if (step.character) {
      out += text.substr(0, step.length);
    } else {
      // Each invalid run that NextUtf8Step steps over becomes one U+FFFD.
      out += Utf8ReplacementCharacter;
    }
    text.remove_prefix(step.length);
  }
  return out;
}

void AppendPercentEncoded(std::string& out, std::string_view bytes) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Every byte is encoded, in uppercase hex: a space gives %20, byte 0xE9 gives %E9.
    out += '%';
    out += Hex[byte >> 4];
    out += Hex[byte & 15];
  }
}

// Days since 1970-01-01 to a civil date by Howard Hinnant's algorithm, as a
// time may lie before 1970 or far ahead, and the system's own calendar
// functions differ between systems there.
std::string FormatUtcTimestamp(UnixSeconds seconds) {
  constexpr std::int64_t SecondsPerDay = 86400;
  std::int64_t days = seconds / SecondsPerDay;
  std::int64_t inDay = seconds % SecondsPerDay;
  // Division truncates toward zero, so a negative remainder moves into the previous day: -1 gives
  // day -1 and 86399 seconds, that is 1969-12-31T23:59:59Z.
  if (inDay < 0) {
    inDay += SecondsPerDay;
    --days;
  }
  // Shifting by 719468 days counts from 0000-03-01, so each year ends with February and its leap
  // day; an era is 400 years, or 146097 days.
  const std::int64_t shifted = days + 719468;
  const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const std::int64_t dayOfEra = shifted - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  // For seconds 0: era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306, monthIndex 10, giving
  // month 1, day 1 and year 1970.
  const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  std::string text = std::to_string(year);
  // Years under four digits get leading zeros.
  text.insert(0, text.size() < 4 ? 4 - text.size() : 0, '0');
  for (const auto& [separator, value] :
       {std::pair{'-', month}, std::pair{'-', day}, std::pair{'T', inDay / 3600},
        std::pair{':', inDay / 60 % 60}, std::pair{':', inDay % 60}}) {
    text += separator;
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
  }
  return text + 'Z';
}

}  // namespace linkmere
