#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sections/FavouritesWriter.h"
#include "shared/TextPieces.h"

namespace linkmere {

// `head` before the body and `foot` after it, in place, with no copy of the
// body beside it (a document can be large). A failure leaves the body as it was.
void Surround(std::string& body, std::string_view head, std::string_view foot);

// A writer that builds its document in one buffer: items that may yield
// nothing are written before their links and taken back when they yield
// none, so that the document is built in one pass. A writer that makes
// room before it appends (MakeRoomFor) may have its body go on in further
// pieces, so that a large body is never moved to grow.
class BufferedWriter : public FavouritesWriter {
 public:
  std::size_t Mark() const override { return BodySize(); }
  void DropSince(std::size_t mark) override;
  bool IsEmpty() const override { return BodySize() == 0; }

 protected:
  // Remembers where an item begins, before it is written.
  void OpenItem() { openItems_.push_back(BodySize()); }
  // Ends the innermost open item: takes it back when it yielded no link.
  // True when it stays, and wants its end written.
  bool CloseItem(bool yieldedLinks);
  std::size_t OpenItemCount() const { return openItems_.size(); }

  // All written so far, in the pieces filled and in `body_`.
  std::size_t BodySize() const { return filledBytes_ + body_.size(); }
  // The first `size` bytes of the body are all that stay of it.
  void TruncateBody(std::size_t size);
  // Before `more` bytes are appended to `body_`: where it would have to
  // grow and is large already, it is kept as a piece and `body_` starts
  // the next one.
  void MakeRoomFor(std::size_t more) {
    if (body_.capacity() - body_.size() < more) GoOnInNewPieceIfLarge(more);
  }
  // The whole body in one string: a copy of it.
  std::string JoinedBody() const;

  // The document, with all written so far between `head` and `foot`;
  // afterwards the writer is empty. A failure leaves the body as it was.
  TextPieces TakeDocument(std::string_view head, std::string_view foot);

  // The piece being written: the whole body of a writer that never makes room.
  std::string body_;

 private:
  void GoOnInNewPieceIfLarge(std::size_t more);

  std::vector<std::string> filled_;  // the pieces before `body_`
  std::size_t filledBytes_ = 0;
  std::vector<std::size_t> openItems_;
};

}  // namespace linkmere
