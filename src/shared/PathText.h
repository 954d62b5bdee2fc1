#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace linkmere {

// The longest path a message shows whole. A longer one (a folder hundreds of
// levels deep runs to kilobytes) is cut in the middle.
inline constexpr std::size_t MostShownPathLength = 200;

// `path` as a message shows it: whole up to MostShownPathLength bytes;
// otherwise its start and its end (where the names that tell most are),
// joined by "…", never cutting a UTF-8 character in two.
std::string ShownPath(std::string_view path);

}  // namespace linkmere
