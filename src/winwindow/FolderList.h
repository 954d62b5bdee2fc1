#pragma once

#include <string>

#include "platform/native/Win32_windows.h"

namespace linkmere::win {

// The folder list: a list view of one column without a header, a check box
// before every entry, entries kept in the order they are added.

// Gives a new list view its check boxes and its one column, as wide as the list.
void SetUpFolderList(HWND list);
// Makes the one column as wide as the list again, as after a change of its size.
void FitFolderColumn(HWND list);
// Adds an entry at the end; its text is shown as it is ("&" included).
void AddFolderItem(HWND list, const std::string& name, bool ticked);
int FolderCount(HWND list);
bool IsFolderTicked(HWND list, int row);
void SetFolderTicked(HWND list, int row, bool ticked);
// Makes the entry the current one: the focus mark, not the tick.
void MakeCurrentFolder(HWND list, int row);

}  // namespace linkmere::win
