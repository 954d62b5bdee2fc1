#pragma once

#include <string>
#include <vector>

#include "shared/PageOptions.h"

class QListWidget;

namespace linkmere {

// The entries of the folder list. An entry shows its folder's name decoded
// as well as it can be, and keeps the raw name the system gave, which is
// what the walk and the settings store use.
void AddFolderItem(QListWidget& list, const std::string& name, bool ticked);
std::vector<FolderEntry> ReadFolderEntries(const QListWidget& list);
void SetAllFolderTicks(QListWidget& list, bool ticked);

}  // namespace linkmere
