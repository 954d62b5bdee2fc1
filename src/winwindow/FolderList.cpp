/*
 * Drives a Win32 list view as a one-column list of folder names with a tick box each, using
 * list-view messages only. SetUpFolderList gives a new list its tick boxes and column. Entries are
 * then appended with AddFolderItem, their ticks are read and set through the state-image bits, and
 * FitFolderColumn keeps the column matched to the list's width.
 */
#include "winwindow/FolderList.h"

#include "platform/native/WideText_windows.h"
// After <windows.h>:
#include <commctrl.h>

namespace linkmere::win {

namespace {

// The list view's state images: 1 is an empty box, 2 a ticked one.
UINT TickState(bool ticked) { return INDEXTOSTATEIMAGEMASK(ticked ? 2 : 1); }

}  // namespace

void SetUpFolderList(HWND list) {
  ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT,
                 LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  RECT client{};
  ::GetClientRect(list, &client);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  // The column is the client width less one vertical scroll bar's width, so it still fits when
  // that bar appears.
  column.cx = client.right - ::GetSystemMetrics(SM_CXVSCROLL);
  ::SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}

void FitFolderColumn(HWND list) {
  RECT client{};
  ::GetClientRect(list, &client);
  ::SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(client.right - ::GetSystemMetrics(SM_CXVSCROLL), 0));
}

void AddFolderItem(HWND list, const std::string& name, bool ticked) {
  std::wstring text = WideText(name);
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  // Inserting at the current count appends the entry at the end.
  item.iItem = FolderCount(list);
  // The list view copies the text during the send, and `text` outlives the call.
  item.pszText = text.data();
  const auto row =
      static_cast<int>(::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  // LVM_INSERTITEMW returns -1 on failure, and then no tick is set. The tick goes in afterwards
  // because the insert sets text only.
  if (row >= 0) SetFolderTicked(list, row, ticked);
}

int FolderCount(HWND list) { return static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

bool IsFolderTicked(HWND list, int row) {
  const auto state = static_cast<UINT>(
      ::SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK));
  // Only state image 2 counts as ticked; any other state image, or none, reads as not ticked.
  return state == TickState(true);
}

void SetFolderTicked(HWND list, int row, bool ticked) {
  LVITEMW item{};
  item.stateMask = LVIS_STATEIMAGEMASK;
  // stateMask limits the change to the state-image bits, so selection and focus stay as they were.
  item.state = TickState(ticked);
  ::SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void MakeCurrentFolder(HWND list, int row) {
  LVITEMW item{};
  // Only the focus and selection bits are changed; the tick is left alone.
  item.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
  item.state = LVIS_FOCUSED | LVIS_SELECTED;
  ::SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace linkmere::win
