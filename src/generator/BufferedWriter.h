#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "generator/FavouritesWriter.h"

namespace linkmere {

// `head` before the body and `foot` after it, in place, with no copy of the
// body beside it (a document can be large). A failure leaves the body as it was.
void Surround(std::string& body, std::string_view head, std::string_view foot);

// A writer that builds its document in one buffer: items that may yield
// nothing are written before their links and taken back when they yield
// none, so that the document is built in one pass.
class BufferedWriter : public FavouritesWriter {
 public:
  std::size_t Mark() const override { return body_.size(); }
  void DropSince(std::size_t mark) override;
  bool IsEmpty() const override { return body_.empty(); }

 protected:
  // Remembers where an item begins, before it is written.
  void OpenItem() { openItems_.push_back(body_.size()); }
  // Ends the innermost open item: takes it back when it yielded no link.
  // True when it stays, and wants its end written.
  bool CloseItem(bool yieldedLinks);
  std::size_t OpenItemCount() const { return openItems_.size(); }

  // The document, with all written so far between `head` and `foot`;
  // afterwards the writer is empty.
  std::string TakeDocument(std::string_view head, std::string_view foot);

  std::string body_;

 private:
  std::vector<std::size_t> openItems_;
};

}  // namespace linkmere
