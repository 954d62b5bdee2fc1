#pragma once

#include <string>
#include <string_view>

namespace linkmere {

// A folder's name on one line, as --list-folders prints it: a backslash as
// "\\", a newline as "\n", a tab as "\t" and any other control character as
// "\x" and two hex digits; every other byte as it is.
std::string EscapedName(std::string_view name);

// The name that EscapedName gave `text` for, as --folder takes it back. A
// backslash that begins none of those escapes stays as it is, so that a name
// typed as the file manager shows it still names its folder.
std::string UnescapedName(std::string_view text);

}  // namespace linkmere
