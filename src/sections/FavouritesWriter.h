#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "shared/TextPieces.h"

namespace linkmere {

// Receives what the walk of the favourites finds, in order, and makes a
// document of it. Sections are not nested; subfolders nest inside a section.
// Names and addresses are the system's bytes, exactly as found. `modified`
// is when a folder or a link's shortcut file was last modified: told only to
// a writer that wants dates, and then nothing only when the system could not
// tell.
class FavouritesWriter {
 public:
  virtual ~FavouritesWriter() = default;

  // Whether the writer records dates. The walk asks the system for them only
  // then, so that a writer without dates costs nothing for them.
  virtual bool WantsDates() const { return false; }

  // The links lying directly in the favourites folder.
  virtual void BeginRootSection() = 0;
  // One ticked top-level favourites folder.
  virtual void BeginFolderSection(std::string_view name, std::optional<UnixSeconds> modified) = 0;
  // `yieldedLinks` false: the section had no link and leaves no trace.
  virtual void EndSection(bool yieldedLinks) = 0;

  virtual void BeginSubfolder(std::string_view name, std::optional<UnixSeconds> modified) = 0;
  // `yieldedLinks` false: the subfolder had no link, nor any of its own
  // subfolders, and leaves no trace.
  virtual void EndSubfolder(bool yieldedLinks) = 0;

  virtual void AddLink(std::string_view name, std::string_view address,
                       std::optional<UnixSeconds> modified) = 0;

  // A point between sections, and dropping all that was written since it:
  // a unit of work that is retried starts again from its mark.
  virtual std::size_t Mark() const = 0;
  virtual void DropSince(std::size_t mark) = 0;

  // Nothing was written: no section had a link.
  virtual bool IsEmpty() const = 0;
  // The whole document around what was written; afterwards the writer is
  // empty. A failure leaves what was written as it was.
  virtual TextPieces Finish(std::string_view title, const Moment& moment) = 0;
};

}  // namespace linkmere
