#pragma once

#include <string>

#include "formats/BufferedWriter.h"
#include "platform/Files.h"

namespace linkmere {

// The bookmark file that browsers export and import: the root's links at the
// top level, each ticked folder a folder and its subfolders nested in it,
// each link with its shortcut file's date and each folder with its own. It is
// written to the strictest reader's rules: every item on a line of its own,
// every list's start and end at the start of a line, tags and attributes in
// capitals, values in double quotes, and all text valid UTF-8 that can never
// become markup. `text` turns the system's text into UTF-8.
class BookmarkWriter : public BufferedWriter {
 public:
  explicit BookmarkWriter(Files& text) : text_(text) {}

  bool WantsDates() const override { return true; }
  void BeginRootSection() override;
  void BeginFolderSection(std::string_view name, std::optional<UnixSeconds> modified) override;
  void EndSection(bool yieldedLinks) override;
  void BeginSubfolder(std::string_view name, std::optional<UnixSeconds> modified) override;
  void EndSubfolder(bool yieldedLinks) override;
  void AddLink(std::string_view name, std::string_view address, std::optional<UnixSeconds> modified) override;
  // The moment is not part of the format: each item carries its own date.
  TextPieces Finish(std::string_view title, const Moment& moment) override;

 private:
  void OpenFolder(std::string_view name, std::optional<UnixSeconds> modified);
  void CloseFolder(bool yieldedLinks);
  void AppendDates(std::optional<UnixSeconds> modified);
  void AppendName(std::string& out, std::string_view name);

  Files& text_;
};

}  // namespace linkmere
