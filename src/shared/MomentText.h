#pragma once

#include <string>

#include "shared/Moment.h"

namespace linkmere {

// "14:05": two-digit hour 00 to 23, a colon, two-digit minute.
std::string FormatTime(const Moment& moment);
// "5 June 2002": English month names whatever the locale.
std::string FormatDate(const Moment& moment);

}  // namespace linkmere
