/*
 * Turns a Moment into the text shown for its time and date, and an exception into a message, for
 * the native platform.
 */
#include <array>
#include <cstdio>
#include <new>

#include "platform/native/NativePlatform.h"

namespace linkmere {

namespace {

constexpr std::array<const char*, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string NativePlatform::FormatTime(const Moment& moment) {
  char text[16];
  // Hour and minute padded to two digits each, so 9 and 5 give "09:05".
  std::snprintf(text, sizeof text, "%02d:%02d", moment.hour, moment.minute);
  return text;
}

std::string NativePlatform::FormatDate(const Moment& moment) {
  const bool validMonth = moment.month >= 1 && moment.month <= 12;
  // Months count from 1, so month 1 is index 0; any month outside 1 to 12 shows as "?".
  const char* month = validMonth ? MonthNames[static_cast<std::size_t>(moment.month - 1)] : "?";
  return std::to_string(moment.day) + " " + month + " " + std::to_string(moment.year);
}

std::string NativePlatform::ErrorDescription(const std::exception& failure) {
  // An allocation failure gets a fixed message instead of its what() text.
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return "Out of memory";
  return failure.what();
}

}  // namespace linkmere
