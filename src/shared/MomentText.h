#pragma once

#include <cstdint>
#include <string>

#include "shared/Moment.h"

namespace linkmere {

// "14:05": two-digit hour 00 to 23, a colon, two-digit minute.
std::string FormatTime(const Moment& moment);
// "5 June 2002": English month names whatever the locale.
std::string FormatDate(const Moment& moment);
// "2001-09-09T01:46:40Z": a time given in seconds since the start of 1970
// (UTC), as ISO 8601 writes it in UTC.
std::string FormatUtcTimestamp(std::int64_t secondsSince1970);

}  // namespace linkmere
