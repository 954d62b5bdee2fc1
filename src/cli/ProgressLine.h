#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace linkmere {

// The progress of a run as one line on a terminal: how many shortcuts have
// been read so far and the folder being read, drawn over itself at most four
// times a second and cut to the terminal's width. Off, it draws nothing.
class ProgressLine {
 public:
  ProgressLine(std::ostream& out, bool on, std::size_t columns) : out_(out), on_(on), columns_(columns) {}

  // The folder being read; empty text when the walk is over, which takes the line away.
  void ShowFolder(const std::string& folder);
  // One more shortcut read, from whichever thread read it; the count is drawn
  // with the next folder.
  void CountShortcut();
  // Takes the line away, if one is drawn, so that a message can follow on a line of its own.
  void Clear();

 private:
  void DrawWhenDue();
  std::string Text() const;

  std::ostream& out_;
  const bool on_;
  const std::size_t columns_;
  std::string folder_;
  std::atomic<std::size_t> shortcuts_ = 0;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point lastDrawn_{};
};

}  // namespace linkmere
