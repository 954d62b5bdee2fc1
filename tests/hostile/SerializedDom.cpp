/*
 * Turns a browser's serialised markup into a flat list of elements in document order. One Reader
 * moves a single cursor from each '<' to the next. Comments and declarations are stepped over. End
 * tags trim the stack of open element names back to their match. Start tags become DomElement
 * records, whose list depth is the number of "ul" names on that stack when they open. Void
 * elements never go on the stack, so they need no end tag.
 */
#include "hostile/SerializedDom.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

namespace linkmere::testing {

namespace {

bool IsVoidElement(const std::string& name) {
  static const char* const voids[] = {"area",  "base", "br",   "col",    "embed", "hr", "img",
                                      "input", "link", "meta", "source", "track", "wbr"};
  return std::any_of(std::begin(voids), std::end(voids), [&](const char* v) { return name == v; });
}

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == ':';
}

class Reader {
 public:
  explicit Reader(const std::string& dom) : dom_(dom) {}

  std::vector<DomElement> Read() {
    // Each pass starts at the next '<'. When a skip finds no terminator, at_ becomes npos and the
    // next find ends the loop.
    while ((at_ = dom_.find('<', at_)) != std::string::npos) {
      // "<!--" must be tried before "<!". Otherwise a comment would end at its first '>' rather
      // than at "-->".
      if (Skip("<!--")) {
        at_ = dom_.find("-->", at_);
      } else if (Skip("<!")) {
        at_ = dom_.find('>', at_);
      } else if (Skip("</")) {
        Close(Name());
        at_ = dom_.find('>', at_);
      } else {
        ++at_;
        Open();
      }
    }
    return std::move(elements_);
  }

 private:
  bool Skip(const char* text) {
    const std::string prefix(text);
    if (dom_.compare(at_, prefix.size(), prefix) != 0) return false;
    at_ += prefix.size();
    return true;
  }

  std::string Name() {
    const std::size_t start = at_;
    while (at_ < dom_.size() && IsNameCharacter(dom_[at_])) ++at_;
    return dom_.substr(start, at_ - start);
  }

  void Open() {
    DomElement element;
    element.name = Name();
    // The element itself is pushed only afterwards, so it is not counted. With open {html, body,
    // ul, li, ul, li}, a new element gets depth 2.
    element.listDepth = static_cast<std::size_t>(std::count(open_.begin(), open_.end(), "ul"));
    while (at_ < dom_.size() && dom_[at_] != '>') {
      if (std::isspace(static_cast<unsigned char>(dom_[at_])) != 0 || dom_[at_] == '/') {
        ++at_;
        continue;
      }
      const std::string attribute = Name();
      std::string value;
      if (Skip("=\"")) {
        // A value whose closing quote is missing takes the rest of the text, and the cursor goes
        // past the end, which stops the attribute loop.
        const std::size_t end = std::min(dom_.find('"', at_), dom_.size());
        value = dom_.substr(at_, end - at_);
        at_ = end + 1;
      }
      if (attribute.empty()) ++at_;  // not serialiser output; step over it
      element.attributes[attribute] = value;
    }
    if (!IsVoidElement(element.name)) open_.push_back(element.name);
    elements_.push_back(std::move(element));
  }

  void Close(const std::string& name) {
    const auto found = std::find(open_.rbegin(), open_.rend(), name);
    // Removes the match and everything opened after it. With open {ul, li, a}, "</ul>" leaves
    // nothing. A name with no open match changes nothing.
    if (found != open_.rend()) open_.erase(std::next(found).base(), open_.end());
  }

  const std::string& dom_;
  std::size_t at_ = 0;
  std::vector<std::string> open_;
  std::vector<DomElement> elements_;
};

}  // namespace

std::vector<DomElement> ReadSerializedDom(const std::string& dom) { return Reader(dom).Read(); }

}  // namespace linkmere::testing
