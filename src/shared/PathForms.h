#pragma once

#include <cstddef>
#include <string_view>

namespace linkmere {

// What the system makes of the forms of a path a user types, beyond its
// separator (PathForms_<system>.cpp). On Linux every name is a name; on
// Windows a path starts with a drive ("C:"), a share ("\\server\share") or a
// prefix that takes what follows as it is ("\\?\C:", "\\?\UNC\server\share",
// "\\.\pipe"), and some names stand for devices.

// The length of the part before the path's first name: its drive, share or
// prefix; 0 when there is none (a relative path, or one from the root of the
// current drive).
std::size_t PathRootLength(std::string_view path);

// A path that starts from a drive's current folder ("C:", "C:page.htm"):
// a folder the user cannot see, which every program keeps for itself.
bool IsDriveRelative(std::string_view path);

// The characters no name may hold on this system beyond the five that the
// Create command refuses everywhere: on Windows "?" (a wildcard) and ":"
// (which past the drive names a stream of a file, not a file).
extern const std::string_view ReservedNameCharacters;

// A name the system keeps for a device (on Windows CON, NUL, COM1..., alone
// or with any extension) or would store otherwise than given (a name
// ending in a dot or a space): a file written under it could not be opened
// by that name again. None on Linux.
bool IsReservedName(std::string_view name);

// A name the system opens as its device wherever it is typed (on Windows
// CON, NUL, AUX, PRN, COM1 to COM9 and LPT1 to LPT9, in any letter case).
// None on Linux, whose devices are files.
bool IsDeviceName(std::string_view name);

}  // namespace linkmere
