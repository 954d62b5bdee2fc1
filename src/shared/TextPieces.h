#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace linkmere {

// A text kept as the pieces it was made in, one after the other, so that a
// long document is neither moved as it grows nor joined to be written. A
// piece ends only where a whole text appended to it ends, never within a
// character.
class TextPieces {
 public:
  // Room for `count` more pieces, so that adding them cannot fail.
  void Reserve(std::size_t count) { pieces_.reserve(pieces_.size() + count); }
  // An empty piece adds nothing.
  void Add(std::string piece) {
    if (!piece.empty()) pieces_.push_back(std::move(piece));
  }

  std::vector<std::string>& Pieces() { return pieces_; }
  const std::vector<std::string>& Pieces() const { return pieces_; }
  std::size_t Size() const;
  // The whole text in one string: a copy of it.
  std::string Joined() const;

 private:
  std::vector<std::string> pieces_;
};

}  // namespace linkmere
