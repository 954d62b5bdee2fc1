#pragma once

#include <string>

#include "platform/Platform.h"
#include "shared/PageOptions.h"

namespace linkmere {

// Every choice of the window except the folder check marks, from the user's
// settings store, with the defaults of a first start. Never throws.
PageOptions LoadChoices(Platform& platform);

// Whether the favourites folder of that name was ticked when the program
// last closed; a folder never stored is ticked. Never throws.
bool IsFolderSelected(Platform& platform, const std::string& name);

// Stores every choice, the folder check marks included; folders no longer
// listed lose their entries. A write that fails is skipped. Never throws.
void SaveChoices(Platform& platform, const PageOptions& options);

}  // namespace linkmere
