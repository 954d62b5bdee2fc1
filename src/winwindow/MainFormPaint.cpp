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

// A one-pixel border around the fill, the corners rounded by an eighth of
// the shorter side.
void MainForm::DrawTitlePanel(const DRAWITEMSTRUCT& item) const {
  const RECT& area = item.rcItem;
  ::FillRect(item.hDC, &area, ::GetSysColorBrush(COLOR_BTNFACE));
  const HPEN border = ::CreatePen(PS_SOLID, 1, panelColours_.border);
  const HGDIOBJ previousPen = ::SelectObject(item.hDC, border);
  const HGDIOBJ previousBrush = ::SelectObject(item.hDC, panelBrush_);
  const int corner = std::min(area.right - area.left, area.bottom - area.top) / 4;
  ::RoundRect(item.hDC, area.left, area.top, area.right, area.bottom, corner, corner);
  ::SelectObject(item.hDC, previousBrush);
  ::SelectObject(item.hDC, previousPen);
  ::DeleteObject(border);
}

// The labels on the panel stand on its fill; the link has its own colour.
LRESULT MainForm::ColourLabel(HDC dc, HWND label) const {
  const int id = ::GetDlgCtrlID(label);
  if (!IsOnTitlePanel(id)) {
    return ::DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                            reinterpret_cast<LPARAM>(label));
  }
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, id == control::lblWeb ? panelColours_.link : panelColours_.text);
  return reinterpret_cast<LRESULT>(panelBrush_);
}

bool MainForm::SetLinkCursor(HWND control) const {
  if (control == nullptr || control != Control(control::lblWeb)) return false;
  ::SetCursor(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
  return true;
}

}  // namespace linkmere::win
