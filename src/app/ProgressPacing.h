#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace linkmere {

using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

// A run's progress text, drawn at most once a screen's frame. A walk passes
// many folders in the time a screen shows one frame, and drawing text costs
// more than reading a folder of shortcuts: the latest text is kept, and
// drawn at once unless the last one was drawn less than a frame ago.
// Clearing the text is always drawn, and so is the first text after it.
class ProgressPacing {
 public:
  static constexpr std::chrono::milliseconds Frame{16};

  ProgressPacing(std::function<void(const std::string&)> draw, SteadyClock now)
      : draw_(std::move(draw)), now_(std::move(now)) {}

  void Show(const std::string& text);
  // Draws the latest text if it is not what was drawn last: before a box
  // appears and when the run ends, the text is current.
  void DrawIfBehind();

 private:
  std::function<void(const std::string&)> draw_;
  SteadyClock now_;
  std::string text_;
  bool behind_ = false;                                         // text_ is not what was drawn last
  std::optional<std::chrono::steady_clock::time_point> drawn_;  // none after the text was cleared
};

}  // namespace linkmere
