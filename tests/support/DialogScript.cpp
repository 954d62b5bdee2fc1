/*
 * Gives each message box and prompt the next scripted answer, keeping a record of what was shown;
 * running out of answers fails the test but still returns a value.
 */
#include "support/DialogScript.h"

#include <gtest/gtest.h>

namespace linkmere::testing {

MessageAnswer DialogScript::MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) {
  // The hook runs before the box is recorded, so inside it Messages() does not yet hold this box.
  if (beforeAnswer) beforeAnswer(text);
  messages_.push_back({text, icon, buttons});
  if (answers_.empty()) {
    ADD_FAILURE() << "Unexpected message box: " << text;
    // The fallback is Ok for an Ok-only box, No for Yes/No, and Cancel otherwise, so the code
    // under test can carry on after the failure.
    return buttons == MessageButtons::Ok      ? MessageAnswer::Ok
           : buttons == MessageButtons::YesNo ? MessageAnswer::No
                                              : MessageAnswer::Cancel;
  }
  const MessageAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::string DialogScript::PromptText(const std::string& prompt) {
  prompts_.push_back(prompt);
  if (typed_.empty()) {
    ADD_FAILURE() << "Unexpected prompt: " << prompt;
    // An unexpected prompt reads as an empty entry.
    return {};
  }
  std::string text = std::move(typed_.front());
  typed_.pop_front();
  return text;
}

std::vector<std::string> DialogScript::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& message : messages_) texts.push_back(message.text);
  return texts;
}

}  // namespace linkmere::testing
