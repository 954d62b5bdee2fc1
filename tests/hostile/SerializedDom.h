#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace linkmere::testing {

// One element of a document as a browser serialised it after loading.
struct DomElement {
  std::string name;                               // lower case, as browsers write it
  std::map<std::string, std::string> attributes;  // values as serialised, entities kept
  std::size_t listDepth = 0;                      // how many <ul> elements hold it
};

// The elements of a browser's serialisation of a document, in document
// order. Serialised markup is regular: every attribute value is in double
// quotes, and text never holds a raw "<".
std::vector<DomElement> ReadSerializedDom(const std::string& dom);

}  // namespace linkmere::testing
