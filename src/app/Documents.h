#pragma once

#include <memory>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Shell.h"

namespace linkmere {

inline constexpr const char* BrowserFailureMessage = "Sorry, the web browser could not be loaded.";

// Hands page paths and web addresses to the user's default program for its
// owner, and tells the owner's user in a message box when the program could
// not be started. The shell may know that only later, from the event loop,
// when whoever asked may be gone: the failure is told while this opener
// lives, and dropped once it is gone, since the shell's callbacks hold it
// only weakly. The dialogs must outlive the opener.
class DocumentOpener {
 public:
  DocumentOpener(Shell& shell, Dialogs& dialogs);
  DocumentOpener(const DocumentOpener&) = delete;
  DocumentOpener& operator=(const DocumentOpener&) = delete;

  void Open(const std::string& target);

 private:
  Shell& shell_;
  std::shared_ptr<Dialogs* const> dialogs_;
};

}  // namespace linkmere
