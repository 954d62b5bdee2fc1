// Makes a reproducible favourites tree for trying Linkmere on a large collection:
//   linkmere_make_favourites <empty folder> <number of shortcuts>
#include <cstdlib>
#include <iostream>
#include <string>

#include "FavouritesTree.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: linkmere_make_favourites <empty folder> <number of shortcuts>\n";
    return 2;
  }
  const auto summary = linkmere::bench::MakeFavouritesTree(argv[1], std::stoul(argv[2]));
  std::cout << summary.shortcuts << " shortcuts in " << summary.folders << " folders ("
            << summary.topLevel.size() << " at the top)\n";
  return EXIT_SUCCESS;
}
