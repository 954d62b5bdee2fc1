#include "app/Documents.h"

namespace linkmere {

void OpenDocument(const Platform& platform, const std::string& target) {
  Dialogs& dialogs = platform.dialogs;
  platform.shell.OpenWithDefaultProgram(target, [&dialogs] {
    dialogs.MessageBox(BrowserFailureMessage, MessageIcon::Exclamation, MessageButtons::Ok);
  });
}

}  // namespace linkmere
