#pragma once

#include <string>

namespace linkmere {

enum class MessageIcon { Information, Exclamation, Critical, Question };
enum class MessageButtons { Ok, YesNo, RetryCancel };
enum class MessageAnswer { Ok, Yes, No, Retry, Cancel };

// The answer that goes no further: what a box closed without a button says.
inline MessageAnswer WithdrawingAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo:
      return MessageAnswer::No;
    case MessageButtons::RetryCancel:
      return MessageAnswer::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return MessageAnswer::Ok;
}

// Questions and messages to the person at the screen.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A modal box titled with the application title.
  virtual MessageAnswer MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) = 0;
  // A modal prompt with one empty text field; empty text when cancelled.
  virtual std::string PromptText(const std::string& prompt) = 0;
};

}  // namespace linkmere
