#pragma once

namespace linkmere {

// Names the running program for the desktop, before its first window: the
// windows' class is "Linkmere", which an X11 taskbar shows (rather than the
// name it was started by), and they belong to the program's desktop entry
// (Wayland's app id), whose name and icon a desktop shows.
void NameForDesktop();

}  // namespace linkmere
