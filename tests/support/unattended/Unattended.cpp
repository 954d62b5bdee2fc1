/*
 * Answers message boxes and prompts with nobody at the screen, and makes an ended program fail the
 * run instead of ending it quietly.
 */
#include "support/unattended/Unattended.h"

#include <cstdio>
#include <cstdlib>

namespace linkmere::testing {

MessageAnswer UnattendedDialogs::MessageBox(const std::string&, MessageIcon, MessageButtons buttons) {
  if (buttons == MessageButtons::RetryCancel) {
    ++failures;
    return MessageAnswer::Cancel;
  }
  // Every other choice of buttons gets Ok.
  return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

std::string UnattendedDialogs::PromptText(const std::string&) { return {}; }

void QuietEvents::EndProgram() {
  std::fputs("The program was ended with nobody at the screen\n", stderr);
  std::exit(EXIT_FAILURE);
}

}  // namespace linkmere::testing
