#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace linkmere::bench {

// The shape of a generated favourites tree.
struct TreeSummary {
  std::size_t shortcuts = 0;
  std::size_t folders = 0;            // every folder below the root
  std::vector<std::string> topLevel;  // names of the root's immediate subfolders
};

// Makes a reproducible favourites tree of `shortcuts` Internet shortcuts in
// `root` (which must be empty or missing): about ten shortcuts a folder,
// folders up to five levels deep, file contents as browsers write them, a mix
// of web, FTP, file and other addresses, names with spaces, "&" and
// non-ASCII letters. The same count always gives the same tree.
TreeSummary MakeFavouritesTree(const std::string& root, std::size_t shortcuts);

}  // namespace linkmere::bench
