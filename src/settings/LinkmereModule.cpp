#include "settings/LinkmereModule.h"

#include <exception>

#include "shared/AppIdentity.h"
#include "shared/Text.h"

namespace linkmere {

std::string ReadSetting(Platform& platform, const std::string& section, const std::string& key,
                        const std::string& defaultText) {
  try {
    return TrimSpaces(platform.StoreGet(AppTitle, section, key, defaultText));
  } catch (const std::exception&) {
    return defaultText;
  }
}

bool IsYes(std::string_view text) { return !text.empty() && (text.front() == 'y' || text.front() == 'Y'); }

void OpenDocument(Platform& platform, const std::string& target) {
  platform.OpenWithDefaultProgram(target, [&platform] {
    platform.MessageBox(BrowserFailureMessage, MessageIcon::Exclamation, MessageButtons::Ok);
  });
}

}  // namespace linkmere
