#pragma once

#include "platform/Dialogs.h"

namespace linkmere {

// Message boxes (MessageBoxA) and the prompt as a small modal dialog, both
// titled with the application title and owned by the program's window once
// it exists.
class Win32Dialogs : public Dialogs {
 public:
  // `owner` is the window (an HWND), or null before it exists.
  void SetOwner(void* owner) { owner_ = owner; }

  MessageAnswer MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
  std::string PromptText(const std::string& prompt) override;

 private:
  void* owner_ = nullptr;
};

}  // namespace linkmere
