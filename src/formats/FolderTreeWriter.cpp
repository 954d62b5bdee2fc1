/*
 * Turns the walk's section and subfolder calls into one stack of open folders. A top-level folder
 * section and a subfolder are pushed and popped the same way; only the root section stays off the
 * stack. Each open is an item, and a format's close hook runs only when CloseItem returns true.
 */
#include "formats/FolderTreeWriter.h"

#include "shared/ForeignText.h"

namespace linkmere {

// The root section is an item too, so that it leaves no trace without links.
void FolderTreeWriter::BeginRootSection() {
  OpenItem();
  OpenRoot();
}

void FolderTreeWriter::BeginFolderSection(std::string_view name, std::optional<UnixSeconds> modified) {
  PushFolder(name, modified);
}

void FolderTreeWriter::EndSection(bool yieldedLinks) {
  // An empty path means the section being ended is the root, whose item BeginRootSection opened.
  if (!folderPath_.empty()) {
    PopFolder(yieldedLinks);
  } else if (CloseItem(yieldedLinks)) {
    CloseRoot();
  }
}

void FolderTreeWriter::BeginSubfolder(std::string_view name, std::optional<UnixSeconds> modified) {
  PushFolder(name, modified);
}

void FolderTreeWriter::EndSubfolder(bool yieldedLinks) { PopFolder(yieldedLinks); }

void FolderTreeWriter::DropSince(std::size_t mark) {
  BufferedWriter::DropSince(mark);
  // The path is emptied whatever the mark, so Depth() is 0 afterwards.
  folderPath_.clear();
}

std::string FolderTreeWriter::Name(std::string_view systemText) const {
  return NameText(text_.SystemTextAsUtf8(systemText));
}

std::string FolderTreeWriter::Address(std::string_view systemText) const {
  return AddressText(text_.SystemTextAsUtf8(systemText));
}

void FolderTreeWriter::PushFolder(std::string_view name, std::optional<UnixSeconds> modified) {
  OpenItem();
  OpenFolder(name, modified);
  // The name joins the path only after OpenFolder runs, which is why a top-level folder opens at
  // depth 0.
  folderPath_.emplace_back(name);
}

void FolderTreeWriter::PopFolder(bool yieldedLinks) {
  // Popped before the close hook, so CloseFolder sees the depth outside the folder.
  folderPath_.pop_back();
  if (CloseItem(yieldedLinks)) CloseFolder();
}

}  // namespace linkmere
