#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "sections/FavouritesWriter.h"

namespace linkmere {

// What a document holds: its links, and the folders that show at least one
// (the favourites folder's own section among them, each top-level folder's
// section, each subfolder).
struct DocumentCounts {
  std::size_t links = 0;
  std::size_t folders = 0;

  bool operator==(const DocumentCounts&) const = default;
};

// Passes everything on to another writer and counts what the document will
// hold, whatever its format; what is dropped since a mark is uncounted.
class CountingWriter : public FavouritesWriter {
 public:
  explicit CountingWriter(FavouritesWriter& writer) : writer_(writer) {}

  // What was written and not dropped.
  const DocumentCounts& Counts() const { return counts_; }

  bool WantsDates() const override { return writer_.WantsDates(); }
  void BeginRootSection() override { writer_.BeginRootSection(); }
  void BeginFolderSection(std::string_view name, std::optional<UnixSeconds> modified) override {
    writer_.BeginFolderSection(name, modified);
  }
  void EndSection(bool yieldedLinks) override;
  void BeginSubfolder(std::string_view name, std::optional<UnixSeconds> modified) override {
    writer_.BeginSubfolder(name, modified);
  }
  void EndSubfolder(bool yieldedLinks) override;
  void AddLink(std::string_view name, std::string_view address, std::optional<UnixSeconds> modified) override;
  std::size_t Mark() const override;
  void DropSince(std::size_t mark) override;
  bool IsEmpty() const override { return writer_.IsEmpty(); }
  TextPieces Finish(std::string_view title, const Moment& moment) override {
    return writer_.Finish(title, moment);
  }

 private:
  FavouritesWriter& writer_;
  DocumentCounts counts_;
  // The counts at each mark handed out, for dropping back to it.
  mutable std::map<std::size_t, DocumentCounts> atMarks_;
};

}  // namespace linkmere
