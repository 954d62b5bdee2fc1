#pragma once

#include <string>

#include "platform/Platform.h"

namespace linkmere {

inline constexpr const char* BrowserFailureMessage = "Sorry, the web browser could not be loaded.";

// Hands a page path or a web address to the user's default program; a
// failure is reported in a message box and goes no further.
void OpenDocument(const Platform& platform, const std::string& target);

}  // namespace linkmere
