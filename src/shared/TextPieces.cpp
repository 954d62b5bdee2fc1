/*
 * Sums the pieces' sizes and joins them into one string, reserving that sum first so the join
 * never regrows it.
 */
#include "shared/TextPieces.h"

namespace linkmere {

std::size_t TextPieces::Size() const {
  std::size_t size = 0;
  for (const std::string& piece : pieces_) size += piece.size();
  return size;
}

std::string TextPieces::Joined() const {
  std::string whole;
  whole.reserve(Size());
  for (const std::string& piece : pieces_) whole += piece;
  return whole;
}

}  // namespace linkmere
