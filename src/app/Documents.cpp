/*
 * Passes each target to the shell's default program; its failure callback reaches the dialogs only
 * through a weak pointer.
 */
#include "app/Documents.h"

namespace linkmere {

DocumentOpener::DocumentOpener(Shell& shell, Dialogs& dialogs)
    : shell_(shell), dialogs_(std::make_shared<Dialogs* const>(&dialogs)) {}

void DocumentOpener::Open(const std::string& target) {
  shell_.OpenWithDefaultProgram(target, [owner = std::weak_ptr<Dialogs* const>(dialogs_)] {
    // Fails once the opener's shared slot has been destroyed.
    if (const auto dialogs = owner.lock()) {
      (*dialogs)->MessageBox(BrowserFailureMessage, MessageIcon::Exclamation, MessageButtons::Ok);
    }
  });
}

}  // namespace linkmere
