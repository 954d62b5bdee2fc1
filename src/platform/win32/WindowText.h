#pragma once

#include <string>

namespace linkmere {

// The whole text of a window or control (an HWND), as the system's ANSI bytes.
std::string WindowText(void* window);

}  // namespace linkmere
