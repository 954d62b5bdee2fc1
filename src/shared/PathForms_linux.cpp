/*
 * Gives the Linux answers to the path-form queries: no roots, no drive-relative paths, and no
 * reserved characters or names.
 */
#include "shared/PathForms.h"

namespace linkmere {

std::size_t PathRootLength(std::string_view) { return 0; }

bool IsDriveRelative(std::string_view) { return false; }

const std::string_view ReservedNameCharacters = "";

bool IsReservedName(std::string_view) { return false; }

bool IsDeviceName(std::string_view) { return false; }

}  // namespace linkmere
