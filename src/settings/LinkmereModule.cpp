/*
 * Reads settings from the store without letting its failures escape, and tests yes/no texts.
 */
#include "settings/LinkmereModule.h"

#include <exception>

#include "shared/Text.h"

namespace linkmere {

std::string ReadSetting(SettingsStore& store, const std::string& section, const std::string& key,
                        const std::string& defaultText) {
  try {
    return TrimSpaces(store.StoreGet(section, key, defaultText));
  } catch (const std::exception&) {
    return defaultText;
  }
}

// Empty text is no, and only the first character counts: "yes" and "Y" are yes, while "n" and
// "true" are no.
bool IsYes(std::string_view text) { return !text.empty() && (text.front() == 'y' || text.front() == 'Y'); }

}  // namespace linkmere
