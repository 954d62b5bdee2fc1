#pragma once

#include <string_view>

#include "sources/browsers/BookmarkTree.h"

namespace linkmere {

// Whether the start of a file is that of a bookmark file as browsers export
// it: the Netscape bookmark file's document type, or, without it, the
// file's lists of items (some exporters leave the type out).
bool LooksLikeNetscapeBookmarks(std::string_view fileStart);

// The folders and links of a bookmark file, read as tolerantly as browsers'
// importers read it: tags and attributes in any letter case, values quoted
// or not, lists left open or closed twice, a folder without a list, markup
// inside a name. Entities in names and addresses are decoded; names lose the
// line ends around them. A heading followed by a list is a folder; a link
// is an anchor with an address. Everything else is passed over.
BookmarkTree ReadNetscapeBookmarks(std::string_view text);

}  // namespace linkmere
