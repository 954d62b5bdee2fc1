#pragma once

#include <string>
#include <string_view>

#include "platform/Files.h"
#include "shared/PageOptions.h"

namespace linkmere {

// The address of the Internet shortcut at `path` when it is of a type in
// `linkTypes`; empty text when it has none, is of another type, or the file
// cannot be read.
std::string ReadShortcut(Files& files, const std::string& path, const LinkTypeSet& linkTypes);

// The address a shortcut file's text holds, or empty text: the value of the
// first line whose key is URL, unless an [InternetShortcut.W] section holds
// a URL that decodes to something.
std::string FindShortcutAddress(Files& files, std::string_view contents);

// The type of an address, by the text before its first colon.
LinkType ClassifyAddress(std::string_view address);

}  // namespace linkmere
