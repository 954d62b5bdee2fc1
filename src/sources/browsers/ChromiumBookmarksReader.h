#pragma once

#include <string_view>

#include "sources/browsers/BookmarkTree.h"

namespace linkmere {

// Whether the start of a file is that of a JSON document, as a Chromium
// family browser's Bookmarks file is.
bool LooksLikeJsonObject(std::string_view fileStart);

// The folders and links of a Bookmarks file of Chrome, Chromium, Edge,
// Brave or Vivaldi: each of its roots (the bookmarks bar, other bookmarks,
// mobile bookmarks, ...) a top-level folder, in the file's order; nodes of
// other types (separators) left out. Throws SourceError when the text is not
// JSON or holds no roots.
BookmarkTree ReadChromiumBookmarks(std::string_view text);

}  // namespace linkmere
