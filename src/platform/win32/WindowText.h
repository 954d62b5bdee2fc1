#pragma once

#include <string>

namespace linkmere {

// The whole text of a window or control (an HWND), in UTF-8.
std::string WindowText(void* window);

}  // namespace linkmere
