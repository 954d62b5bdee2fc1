/*
 * Writes a section of a folder tree into body_, keeping the offsets where the section and each
 * open folder began so that output with no links can be cut off. A section is opened by
 * BeginRootSection or BeginFolderSection and closed by EndSection; nested folders go through
 * BeginSubfolder and EndSubfolder in matching pairs.
 */
#include "generator/FolderTreeWriter.h"

#include "generator/DocumentText.h"

namespace linkmere {

void FolderTreeWriter::BeginRootSection() {
  sectionStart_ = body_.size();
  OpenRoot();
}

void FolderTreeWriter::BeginFolderSection(std::string_view name, std::optional<UnixSeconds> modified) {
  sectionStart_ = body_.size();
  PushFolder(name, modified);
}

void FolderTreeWriter::EndSection(bool yieldedLinks) {
  if (!yieldedLinks) {
    // Without links the whole section goes, and the open-folder stacks are cleared with it.
    DropSince(sectionStart_);
  } else if (!openFolders_.empty()) {
    PopFolder(true);
  } else {
    CloseRoot();
  }
}

void FolderTreeWriter::BeginSubfolder(std::string_view name, std::optional<UnixSeconds> modified) {
  PushFolder(name, modified);
}

void FolderTreeWriter::EndSubfolder(bool yieldedLinks) { PopFolder(yieldedLinks); }

void FolderTreeWriter::DropSince(std::size_t mark) {
  body_.resize(mark);
  openFolders_.clear();
  folderPath_.clear();
}

std::string FolderTreeWriter::Utf8(std::string_view systemText) const {
  return WellFormedUtf8(text_.SystemTextAsUtf8(systemText));
}

void FolderTreeWriter::PushFolder(std::string_view name, std::optional<UnixSeconds> modified) {
  const std::size_t start = body_.size();
  OpenFolder(name, modified);
  openFolders_.push_back(start);
  folderPath_.emplace_back(name);
}

void FolderTreeWriter::PopFolder(bool yieldedLinks) {
  const std::size_t start = openFolders_.back();
  openFolders_.pop_back();
  folderPath_.pop_back();
  if (yieldedLinks) {
    CloseFolder();
  } else {
    body_.resize(start);
  }
}

}  // namespace linkmere
