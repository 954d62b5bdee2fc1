#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace linkmere {

// Rules for the names in a listing, the same on every system, so that one
// favourites tree gives the same page wherever it is read.

// The name ends in ".url" in any letter case (and is more than that).
bool HasShortcutExtension(std::string_view name);

// Ascending name order: names compared with ASCII letters folded to lower
// case, ties broken by the raw bytes.
bool NameOrder(const std::string& a, const std::string& b);

// Sorts the names into NameOrder, folding each name once rather than at
// every comparison.
void SortByName(std::vector<std::string>& names);

}  // namespace linkmere
