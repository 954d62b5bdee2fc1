#include "shared/MomentText.h"

#include <array>
#include <cstdio>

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
  const char* month = validMonth ? MonthNames[static_cast<std::size_t>(moment.month - 1)] : "?";
  return std::to_string(moment.day) + " " + month + " " + std::to_string(moment.year);
}

}  // namespace linkmere
