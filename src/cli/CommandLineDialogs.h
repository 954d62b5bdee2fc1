#pragma once

#include <functional>
#include <ostream>

#include "cli/ProgressLine.h"
#include "platform/Dialogs.h"

namespace linkmere {

// A run's messages on standard error, with nobody to ask. A failure's Retry
// or Cancel is answered Cancel, since nobody is there to mend the cause; the
// one question of a run, whether to view the finished page, gets the answer
// `viewPage` gives.
class CommandLineDialogs : public Dialogs {
 public:
  CommandLineDialogs(std::ostream& err, ProgressLine& progress, std::function<bool()> viewPage)
      : err_(err), progress_(progress), viewPage_(std::move(viewPage)) {}

  MessageAnswer MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
  std::string PromptText(const std::string& prompt) override;

 private:
  std::ostream& err_;
  ProgressLine& progress_;
  std::function<bool()> viewPage_;
};

}  // namespace linkmere
