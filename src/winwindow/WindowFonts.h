#pragma once

#include "platform/native/Win32_windows.h"

namespace linkmere::win {

// The window's fonts at its DPI: Arial at 8.25 points for the controls, and
// the title panel's bold title and the underlined italic link.
class WindowFonts {
 public:
  WindowFonts() = default;
  ~WindowFonts() { Release(); }
  WindowFonts(const WindowFonts&) = delete;
  WindowFonts& operator=(const WindowFonts&) = delete;

  void Make(int dpi);

  HFONT Normal() const { return normal_; }
  HFONT Title() const { return title_; }
  HFONT Link() const { return link_; }

 private:
  void Release();

  HFONT normal_ = nullptr;
  HFONT title_ = nullptr;
  HFONT link_ = nullptr;
};

}  // namespace linkmere::win
