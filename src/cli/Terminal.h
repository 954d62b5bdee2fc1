#pragma once

#include <cstddef>
#include <optional>

namespace linkmere {

// The width in characters of the terminal that standard error shows on; 80
// when the terminal does not tell; nothing when standard error is no
// terminal (a file, a pipe, the journal). Terminal_<system>.cpp.
std::optional<std::size_t> ErrorTerminalColumns();

}  // namespace linkmere
