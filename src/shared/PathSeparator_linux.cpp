/*
 * Sets Linux's forward-slash separator and case-sensitive path comparison.
 */
#include "shared/Text.h"

namespace linkmere {

const char PathSeparator = '/';
const bool PathsIgnoreCase = false;

}  // namespace linkmere
