#pragma once

#include <optional>
#include <string>

#include "platform/Platform.h"
#include "shared/PageOptions.h"

namespace linkmere {

// Every choice of the window except the folder check marks, from the user's
// settings store, with the defaults of a first start. Never throws.
PageOptions LoadChoices(const Platform& platform);

// The folder a page goes into when the user names none: the program's own
// folder only when it lies in the user's home and the user may create files
// there (a copy built or unpacked at home); otherwise the home folder. An
// installed program never writes beside itself, even for a user who may
// (root). Never throws.
std::string DefaultPageFolder(const Platform& platform);

// Whether the favourites folder of that name was ticked when the program
// last closed; a folder never stored is ticked. Never throws.
bool IsFolderSelected(SettingsStore& store, const std::string& name);

// Stores every choice, the folder check marks included, in one write of the
// store; folders no longer listed lose their entries. A save that fails is
// lost as a whole, and its description returned; nothing when the choices
// were stored. Never throws.
std::optional<std::string> SaveChoices(SettingsStore& store, const PageOptions& options);

}  // namespace linkmere
