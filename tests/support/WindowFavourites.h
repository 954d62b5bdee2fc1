#pragma once

#include <string>

#include "support/TempFolder.h"

namespace linkmere::testing {

// The favourites folder of the windows' tests, made in `temp`; its path.
// The addresses as the shortcuts hold them:
//   Root link.url            http://root.example/
//   Alpha/Web.url            https://alpha.example/?a=1&b=2
//   Alpha/Inner/Deep.url     ftp://deep.example/pub/
//   beta & co/Local.url      file:///tmp/notes.txt
//   beta & co/Mail.url       mailto:me@example.org
//   Gamma/                   (empty)
inline std::string MakeWindowFavourites(const TempFolder& temp) {
  const std::string favourites = temp.MakeFolder("Favorites");
  temp.WriteShortcut("Favorites/Root link.url", "http://root.example/");
  temp.WriteShortcut("Favorites/Alpha/Web.url", "https://alpha.example/?a=1&b=2");
  temp.WriteShortcut("Favorites/Alpha/Inner/Deep.url", "ftp://deep.example/pub/");
  temp.WriteShortcut("Favorites/beta & co/Local.url", "file:///tmp/notes.txt");
  temp.WriteShortcut("Favorites/beta & co/Mail.url", "mailto:me@example.org");
  temp.MakeFolder("Favorites/Gamma");
  return favourites;
}

}  // namespace linkmere::testing
