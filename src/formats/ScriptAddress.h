#pragma once

#include <string_view>

namespace linkmere {

// Whether a browser would run the address as code rather than go to it
// (javascript:, vbscript:, data:), judged as a browser reads the scheme:
// leading spaces and control characters skipped, tabs and line breaks
// anywhere ignored, letter case ignored. Such an address is shown, not
// linked, as a browser's own bookmark manager would not run it from a page.
bool IsScriptAddress(std::string_view address);

}  // namespace linkmere
