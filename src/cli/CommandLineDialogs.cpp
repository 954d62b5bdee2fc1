#include "cli/CommandLineDialogs.h"

#include "cli/CommandLineTexts.h"

namespace linkmere {

MessageAnswer CommandLineDialogs::MessageBox(const std::string& text, MessageIcon, MessageButtons buttons) {
  if (buttons == MessageButtons::YesNo) return viewPage_() ? MessageAnswer::Yes : MessageAnswer::No;
  progress_.Clear();
  err_ << MessageText(text) << std::flush;
  return buttons == MessageButtons::RetryCancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
}

// The command line is told the favourites folder, never asked for it.
std::string CommandLineDialogs::PromptText(const std::string&) { return {}; }

}  // namespace linkmere
