/*
 * Creates the three Arial fonts for one DPI, deleting any earlier set first, so Make can run again
 * when the DPI changes.
 */
#include "winwindow/WindowFonts.h"

#include <initializer_list>

namespace linkmere::win {

namespace {

// `hundredths` of a point: 825 for 8.25 points.
HFONT Arial(int hundredths, int dpi, int weight, bool italic, bool underline) {
  // There are 72 points to the inch, times 100 for hundredths: 825 at 96 DPI gives 11 pixels, and
  // the minus sign asks for the character height.
  const int height = -::MulDiv(hundredths, dpi, 7200);
  return ::CreateFontW(height, 0, 0, 0, weight, italic, underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
}

}  // namespace

void WindowFonts::Make(int dpi) {
  Release();
  normal_ = Arial(825, dpi, FW_NORMAL, false, false);
  title_ = Arial(1425, dpi, FW_BOLD, false, false);
  link_ = Arial(825, dpi, FW_NORMAL, true, true);
}

void WindowFonts::Release() {
  for (HFONT* font : {&normal_, &title_, &link_}) {
    // Cleared so that a later Release deletes nothing twice.
    if (*font != nullptr) ::DeleteObject(*font);
    *font = nullptr;
  }
}

}  // namespace linkmere::win
