#pragma once

#include <string>

namespace linkmere {

// Who we are: the title of every message box, the settings store's
// application name, and what the page and the window say about the program.
inline constexpr const char* AppTitle = "Linkmere";
inline constexpr int VersionMajor = LINKMERE_VERSION_MAJOR;
inline constexpr int VersionMinor = LINKMERE_VERSION_MINOR;
inline constexpr int VersionPatch = LINKMERE_VERSION_PATCH;

// The project's web site. A reserved name that belongs to no one until the
// project has a site of its own; change it here and nowhere else.
inline constexpr const char* HomePageUrl = "https://linkmere.example/";
inline constexpr const char* HomePageHost = "linkmere.example";

// The desktop's id for the program, "example.linkmere.Linkmere": the home
// page's host reversed, then the title. Set in the top CMakeLists.txt, whose
// install rules name the desktop entry and the AppStream data by it.
inline constexpr const char* AppId = LINKMERE_APP_ID;

inline constexpr const char* Byline = "by the Linkmere developers";

// "Linkmere 1.1"
std::string AppTitleWithVersion();

// "1.1.0"
std::string FullVersion();

}  // namespace linkmere
