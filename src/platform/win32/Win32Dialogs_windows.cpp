/*
 * Shows the platform's message boxes and text prompt with Win32. The neutral icon and button
 * choices become MessageBoxW style flags, the box is owned by the window given to SetOwner and
 * titled AppTitle, and the pressed button's id is turned back into a MessageAnswer.
 */
#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"
#include "platform/win32/PromptDialog.h"
#include "platform/win32/Win32Dialogs.h"
#include "shared/AppIdentity.h"

namespace linkmere {

namespace {

UINT IconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return MB_ICONINFORMATION;
    case MessageIcon::Exclamation:
      return MB_ICONEXCLAMATION;
    case MessageIcon::Critical:
      return MB_ICONHAND;
    case MessageIcon::Question:
      return MB_ICONQUESTION;
  }
  // A value outside the four listed adds no icon flag.
  return 0;
}

UINT ButtonsStyle(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return MB_OK;
    case MessageButtons::YesNo:
      return MB_YESNO;
    case MessageButtons::RetryCancel:
      return MB_RETRYCANCEL;
  }
  // A value outside the three listed shows a plain OK box.
  return MB_OK;
}

// A box that could not be shown (0) counts as closed without a choice: No,
// Cancel, or OK for a box that offers nothing else.
MessageAnswer AnswerFor(int pressed, MessageButtons buttons) {
  switch (pressed) {
    case IDOK:
      return MessageAnswer::Ok;
    case IDYES:
      return MessageAnswer::Yes;
    case IDNO:
      return MessageAnswer::No;
    case IDRETRY:
      return MessageAnswer::Retry;
    case IDCANCEL:
      return MessageAnswer::Cancel;
    default:
      return WithdrawingAnswer(buttons);
  }
}

}  // namespace

MessageAnswer Win32Dialogs::MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) {
  // Both UTF-16 temporaries live until the call returns, so their c_str pointers stay valid.
  const int pressed = ::MessageBoxW(static_cast<HWND>(owner_), WideText(text).c_str(),
                                    WideText(AppTitle).c_str(), IconStyle(icon) | ButtonsStyle(buttons));
  return AnswerFor(pressed, buttons);
}

std::string Win32Dialogs::PromptText(const std::string& prompt) {
  // A prompt that yields no text comes back as empty text, the same as an empty answer.
  return ShowPromptDialog(owner_, AppTitle, prompt).value_or("");
}

}  // namespace linkmere
