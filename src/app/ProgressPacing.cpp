/*
 * Limits progress drawing by the time of the last draw.
 */
#include "app/ProgressPacing.h"

namespace linkmere {

void ProgressPacing::Show(const std::string& text) {
  text_ = text;
  behind_ = true;
  // With a 16 ms frame, text shown 10 ms after a draw waits for DrawIfBehind or a later Show.
  if (text.empty() || !drawn_ || now_() - *drawn_ >= Frame) DrawIfBehind();
}

void ProgressPacing::DrawIfBehind() {
  if (!behind_) return;
  behind_ = false;
  draw_(text_);
  if (text_.empty()) {
    drawn_.reset();
  } else {
    drawn_ = now_();
  }
}

}  // namespace linkmere
