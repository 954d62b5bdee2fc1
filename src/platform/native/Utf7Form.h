#pragma once

#include <string_view>

namespace linkmere {

// Whether `encoded` is UTF-7 as the strict decoders take it: seven-bit
// direct characters (tab, line ends and printable ASCII but "\" and "~"),
// "+-" for "+", and "+" runs of base64, each ending with fewer than six
// bits to spare, all zero, unless the text ends there. A decoder that passes anything else through
// would read a broken address where another system reads none.
bool IsWellFormedUtf7(std::string_view encoded);

}  // namespace linkmere
