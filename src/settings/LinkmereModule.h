#pragma once

#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

namespace linkmere {

// The stored text with the spaces at its ends removed, or `defaultText`
// trimmed the same way when nothing is stored. When the store cannot be
// read at all, `defaultText` exactly as given. Never throws.
std::string ReadSetting(SettingsStore& store, const std::string& section, const std::string& key,
                        const std::string& defaultText);

// Whether a yes/no setting says yes: its first character is "y" or "Y".
bool IsYes(std::string_view text);

}  // namespace linkmere
