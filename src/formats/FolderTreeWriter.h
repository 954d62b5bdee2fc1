#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "formats/BufferedWriter.h"
#include "platform/Files.h"

namespace linkmere {

// A writer of a document in UTF-8 that nests folders: the formats below it
// only say how a folder opens and closes and how a link reads. The root's
// links lie outside every folder; a ticked top-level folder and its
// subfolders are folders alike, a top-level one at depth 0.
class FolderTreeWriter : public BufferedWriter {
 public:
  void BeginRootSection() final;
  void BeginFolderSection(std::string_view name, std::optional<UnixSeconds> modified) final;
  void EndSection(bool yieldedLinks) final;
  void BeginSubfolder(std::string_view name, std::optional<UnixSeconds> modified) final;
  void EndSubfolder(bool yieldedLinks) final;
  void DropSince(std::size_t mark) final;

 protected:
  // `text` turns the system's text into UTF-8.
  explicit FolderTreeWriter(Files& text) : text_(text) {}

  // The system's text of a name (or the title), and of an address, as
  // well-formed UTF-8 by the rule every format keeps (shared/ForeignText.h).
  std::string Name(std::string_view systemText) const;
  std::string Address(std::string_view systemText) const;
  // The system's text as UTF-8, ill-formed where the system's text is no text.
  std::string SystemTextAsUtf8(std::string_view systemText) const {
    return text_.SystemTextAsUtf8(systemText);
  }

  // How many folders are open around what is written now.
  std::size_t Depth() const { return folderPath_.size(); }
  // The names of the open folders, outermost first, as the system gave them.
  const std::vector<std::string>& FolderPath() const { return folderPath_; }

  // Called with the folder not yet counted in Depth() nor in FolderPath().
  virtual void OpenFolder(std::string_view name, std::optional<UnixSeconds> modified) = 0;
  // Only for a folder that yielded links; it no longer counts in Depth().
  virtual void CloseFolder() = 0;
  virtual void OpenRoot() {}
  virtual void CloseRoot() {}

 private:
  void PushFolder(std::string_view name, std::optional<UnixSeconds> modified);
  void PopFolder(bool yieldedLinks);

  Files& text_;
  std::vector<std::string> folderPath_;
};

}  // namespace linkmere
