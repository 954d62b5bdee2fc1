/*
 * Gives the title panel's colours, fixed or taken from the system in high contrast, and tells
 * whether high contrast is on.
 */
#include "winwindow/PanelColours.h"

namespace linkmere::win {

PanelColours TitlePanelColours(bool highContrast) {
  if (highContrast) {
    // In field order: fill, border, text, link.
    return {::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_WINDOWTEXT), ::GetSysColor(COLOR_WINDOWTEXT),
            ::GetSysColor(COLOR_HOTLIGHT)};
  }
  return {RGB(0xFF, 0xFF, 0xC0), RGB(0x00, 0x00, 0x00), ::GetSysColor(COLOR_WINDOWTEXT),
          RGB(0x00, 0x00, 0xFF)};
}

bool IsHighContrast() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  // A failed query reads as off.
  return ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace linkmere::win
