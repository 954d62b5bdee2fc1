#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace linkmere::testing {

// Answers message boxes and prompts from a script, and records what was shown.
// A box or prompt the script did not expect fails the test.
class DialogScript : public Dialogs {
 public:
  struct Shown {
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
  };

  // Runs before a message box is answered, as a user who acts on what the
  // box reports (fixes it, say) before pressing its button.
  std::function<void(const std::string& text)> beforeAnswer;

  // Queues the answer to the next message box.
  void Answer(MessageAnswer answer) { answers_.push_back(answer); }
  // Queues the text the user types into the next prompt.
  void Type(std::string text) { typed_.push_back(std::move(text)); }

  MessageAnswer MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
  std::string PromptText(const std::string& prompt) override;

  const std::vector<Shown>& Messages() const { return messages_; }
  const std::vector<std::string>& Prompts() const { return prompts_; }
  std::vector<std::string> MessageTexts() const;
  bool AllAnswered() const { return answers_.empty() && typed_.empty(); }

 private:
  std::deque<MessageAnswer> answers_;
  std::deque<std::string> typed_;
  std::vector<Shown> messages_;
  std::vector<std::string> prompts_;
};

// Thrown by a test platform's EndProgram, so that a test can see the program end.
struct ProgramEnded {};

}  // namespace linkmere::testing
