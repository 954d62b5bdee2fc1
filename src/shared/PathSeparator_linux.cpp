#include "shared/Text.h"

namespace linkmere {

const char PathSeparator = '/';

}  // namespace linkmere
