#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace linkmere {

inline constexpr const char* BrowserFailureMessage = "Sorry, the web browser could not be loaded.";

// The stored text with the spaces at its ends removed, or `defaultText`
// trimmed the same way when nothing is stored. When the store cannot be
// read at all, `defaultText` exactly as given. Never throws.
std::string ReadSetting(Platform& platform, const std::string& section, const std::string& key,
                        const std::string& defaultText);

// Whether a yes/no setting says yes: its first character is "y" or "Y".
bool IsYes(std::string_view text);

// Hands a page path or a web address to the user's default program; a
// failure is reported in a message box and goes no further.
void OpenDocument(Platform& platform, const std::string& target);

}  // namespace linkmere
