#include "generator/BufferedWriter.h"

#include <utility>

namespace linkmere {

void Surround(std::string& body, std::string_view head, std::string_view foot) {
  // Reserving first makes the one allocation happen before the body changes, so the insert and
  // append then fit in place.
  body.reserve(head.size() + body.size() + foot.size());
  body.insert(0, head);
  body += foot;
}

void BufferedWriter::DropSince(std::size_t mark) {
  body_.resize(mark);
  // Every open item is forgotten along with the bytes.
  openItems_.clear();
}

bool BufferedWriter::CloseItem(bool yieldedLinks) {
  // Must follow a matching OpenItem.
  const std::size_t itemStart = openItems_.back();
  openItems_.pop_back();
  if (!yieldedLinks) body_.resize(itemStart);
  return yieldedLinks;
}

std::string BufferedWriter::TakeDocument(std::string_view head, std::string_view foot) {
  Surround(body_, head, foot);
  return std::exchange(body_, {});
}

}  // namespace linkmere
