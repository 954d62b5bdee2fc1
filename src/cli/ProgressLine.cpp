#include "cli/ProgressLine.h"

namespace linkmere {

namespace {

constexpr std::chrono::milliseconds DrawInterval{250};
constexpr const char* ToLineEnd = "\x1b[K";  // erases what an older, longer line left

// Control characters in a folder's name would move the cursor or break the line.
char Printable(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f ? '?' : c;
}

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

void ProgressLine::ShowFolder(const std::string& folder) {
  if (folder.empty()) {
    Clear();
    return;
  }
  folder_ = folder;
  DrawWhenDue();
}

void ProgressLine::CountShortcut() { shortcuts_.fetch_add(1, std::memory_order_relaxed); }

void ProgressLine::Clear() {
  if (!drawn_) return;
  out_ << '\r' << ToLineEnd << std::flush;
  drawn_ = false;
}

void ProgressLine::DrawWhenDue() {
  if (!on_) return;
  const auto now = std::chrono::steady_clock::now();
  if (drawn_ && now - lastDrawn_ < DrawInterval) return;
  lastDrawn_ = now;
  out_ << '\r' << Text() << ToLineEnd << std::flush;
  drawn_ = true;
}

// Short of the last column, so that the terminal never wraps the line.
std::string ProgressLine::Text() const {
  const std::size_t shortcuts = shortcuts_.load(std::memory_order_relaxed);
  const std::string full =
      std::to_string(shortcuts) + (shortcuts == 1 ? " shortcut" : " shortcuts") + " read; reading " + folder_;
  std::string text;
  std::size_t characters = 0;
  for (const char c : full) {
    if (StartsCharacter(c) && ++characters >= columns_) break;
    text += Printable(c);
  }
  return text;
}

}  // namespace linkmere
