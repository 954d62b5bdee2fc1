#pragma once

#include <string>
#include <vector>

namespace linkmere::testing {

// The ASCII fixture tree's folders and links as a browser keeps them after
// an import of its bookmark file, every type included, the root's links
// first: "depth name" for a folder, "depth name <address>" for a link.
inline std::vector<std::string> FixtureTreeOutline() {
  return {
      "1 Home Page <http://www.example.com/>",
      "1 Write to Ann <mailto:ann@example.com>",
      "1 Computing",
      "2 Compilers <https://gcc.example.org/>",
      "2 ftp archive <ftp://ftp.example.org/pub/>",
      "2 Local notes <file:///C:/notes/index.htm>",
      "2 Languages",
      "3 C++ Reference <https://cpp.example.org/?a=1&b=2>",
      "1 news & sport",
      "2 Scores <https://scores.example.net/today>",
      "2 Weather",
      "3 Rain <http://weather.example.net/rain-radar>",
      "1 Travel",
      "2 Trains <https://trains.example.org/>",
  };
}

}  // namespace linkmere::testing
