#pragma once

#include <string>

namespace linkmere::testing {

// A Bookmarks file in the shape Chromium writes it (keys in order, a
// checksum, the roots bookmark_bar, other and synced, times in microseconds
// since 1601), holding a small tree: a link and a folder with a link and a
// separator on the bookmarks bar, a link in Other bookmarks, and nothing in
// Mobile bookmarks.
std::string ChromiumBookmarksFixture();

}  // namespace linkmere::testing
