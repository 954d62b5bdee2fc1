/*
 * Sets the Windows backslash separator and case-insensitive path comparison.
 */
#include "shared/Text.h"

namespace linkmere {

const char PathSeparator = '\\';
const bool PathsIgnoreCase = true;

}  // namespace linkmere
