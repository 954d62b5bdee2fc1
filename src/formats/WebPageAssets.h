#pragma once

#include <string_view>

namespace linkmere {

// The web page's one inline style sheet and one inline script, written as
// they are; the page's security policy allows exactly these bytes.
extern const std::string_view WebPageStyle;
extern const std::string_view WebPageScript;

}  // namespace linkmere
