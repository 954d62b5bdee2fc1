// How the window draws what the system's controls do not: the rounded
// title panel, the labels on it, and the link's colour and cursor.
#include <algorithm>

#include "winwindow/ControlIds.h"
#include "winwindow/MainForm.h"

namespace linkmere::win {

namespace {

bool IsOnTitlePanel(int id) {
  return id == control::lblApp || id == control::lblInfo(0) || id == control::lblInfo(1) ||
         id == control::lblWeb;
}

}  // namespace

// A black one-pixel border around the pale yellow fill, the corners rounded
// by an eighth of the shorter side.
void MainForm::DrawTitlePanel(const DRAWITEMSTRUCT& item) const {
  const RECT& area = item.rcItem;
  ::FillRect(item.hDC, &area, ::GetSysColorBrush(COLOR_BTNFACE));
  const HGDIOBJ previousPen = ::SelectObject(item.hDC, ::GetStockObject(BLACK_PEN));
  const HGDIOBJ previousBrush = ::SelectObject(item.hDC, panelBrush_);
  const int corner = std::min(area.right - area.left, area.bottom - area.top) / 4;
  ::RoundRect(item.hDC, area.left, area.top, area.right, area.bottom, corner, corner);
  ::SelectObject(item.hDC, previousBrush);
  ::SelectObject(item.hDC, previousPen);
}

// The labels on the panel stand on its fill; the link is blue.
LRESULT MainForm::ColourLabel(HDC dc, HWND label) const {
  const int id = ::GetDlgCtrlID(label);
  if (!IsOnTitlePanel(id)) {
    return ::DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                            reinterpret_cast<LPARAM>(label));
  }
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, id == control::lblWeb ? RGB(0x00, 0x00, 0xFF) : ::GetSysColor(COLOR_WINDOWTEXT));
  return reinterpret_cast<LRESULT>(panelBrush_);
}

bool MainForm::SetLinkCursor(HWND control) const {
  if (control == nullptr || control != Control(control::lblWeb)) return false;
  ::SetCursor(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
  return true;
}

}  // namespace linkmere::win
