#pragma once

#include <string>
#include <vector>

#include "sources/browsers/BookmarkTree.h"

namespace linkmere::testing {

// A tree as lines: "depth name" for a folder, "depth name <address>" for a
// link, depth 1 at the top level, each folder before what it holds.
inline std::vector<std::string> Outline(const BookmarkTree& tree) {
  std::vector<std::string> lines;
  std::vector<std::size_t> ends;
  const std::vector<BookmarkNode>& nodes = tree.Nodes();
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    while (!ends.empty() && ends.back() == index) ends.pop_back();
    const BookmarkNode& node = nodes[index];
    std::string line = std::to_string(ends.size() + 1) + " " + node.name;
    if (node.folder) {
      ends.push_back(node.end);
    } else {
      line += " <" + node.address + ">";
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace linkmere::testing
