#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/Dialogs.h"

namespace linkmere {

// The dialogs of a run, each shown only after the progress text has been
// brought up to date: a question about a folder appears under that
// folder's name, however recently the text was last drawn.
class ProgressFirstDialogs : public Dialogs {
 public:
  ProgressFirstDialogs(Dialogs& dialogs, std::function<void()> drawProgress)
      : dialogs_(dialogs), drawProgress_(std::move(drawProgress)) {}

  MessageAnswer MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override {
    drawProgress_();
    return dialogs_.MessageBox(text, icon, buttons);
  }
  std::string PromptText(const std::string& prompt) override {
    drawProgress_();
    return dialogs_.PromptText(prompt);
  }

 private:
  Dialogs& dialogs_;
  std::function<void()> drawProgress_;
};

}  // namespace linkmere
