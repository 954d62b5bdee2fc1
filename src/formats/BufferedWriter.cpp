#include "formats/BufferedWriter.h"

#include <algorithm>
#include <utility>

namespace linkmere {

namespace {

// How large a piece of a body grows before the next one starts: a page of
// many thousand links is written in a few dozen pieces.
constexpr std::size_t PieceSize = 256 * 1024;

}  // namespace

void Surround(std::string& body, std::string_view head, std::string_view foot) {
  body.reserve(head.size() + body.size() + foot.size());
  body.insert(0, head);
  body += foot;
}

void BufferedWriter::DropSince(std::size_t mark) {
  TruncateBody(mark);
  openItems_.clear();
}

bool BufferedWriter::CloseItem(bool yieldedLinks) {
  const std::size_t itemStart = openItems_.back();
  openItems_.pop_back();
  if (!yieldedLinks) TruncateBody(itemStart);
  return yieldedLinks;
}

// A cut within the filled pieces makes the piece it falls in the one
// written again; those after it go.
void BufferedWriter::TruncateBody(std::size_t size) {
  while (size < filledBytes_) {
    filledBytes_ -= filled_.back().size();
    body_ = std::move(filled_.back());
    filled_.pop_back();
  }
  body_.resize(size - filledBytes_);
}

void BufferedWriter::GoOnInNewPieceIfLarge(std::size_t more) {
  if (body_.size() < PieceSize / 2) return;
  filled_.push_back(std::move(body_));
  filledBytes_ += filled_.back().size();
  body_ = std::string();
  body_.reserve(std::max(PieceSize, more));
}

std::string BufferedWriter::JoinedBody() const {
  std::string whole;
  whole.reserve(BodySize());
  for (const std::string& piece : filled_) whole += piece;
  whole += body_;
  return whole;
}

// All that can fail comes first; the pieces then only move.
TextPieces BufferedWriter::TakeDocument(std::string_view head, std::string_view foot) {
  TextPieces document;
  document.Reserve(filled_.size() + 3);
  std::string headPiece(head);
  std::string footPiece(foot);
  document.Add(std::move(headPiece));
  for (std::string& piece : filled_) document.Add(std::move(piece));
  document.Add(std::exchange(body_, {}));
  document.Add(std::move(footPiece));
  filled_.clear();
  filledBytes_ = 0;
  return document;
}

}  // namespace linkmere
