// Makes a reproducible favourites tree for trying Linkmere on a large collection:
//   linkmere_make_favourites <empty folder> <number of shortcuts>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "FavouritesTree.h"

int main(int argc, char** argv) {
  const std::string count = argc == 3 ? argv[2] : "";
  if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos) {
    std::cerr << "usage: linkmere_make_favourites <empty folder> <number of shortcuts>\n";
    return 2;
  }
  try {
    const auto summary = linkmere::bench::MakeFavouritesTree(argv[1], std::stoul(count));
    std::cout << summary.shortcuts << " shortcuts in " << summary.folders << " folders ("
              << summary.topLevel.size() << " at the top)\n";
  } catch (const std::exception& failure) {
    std::cerr << "linkmere_make_favourites: " << failure.what() << "\n";
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
