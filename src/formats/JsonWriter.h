#pragma once

#include <string>
#include <string_view>

#include "formats/FolderTreeWriter.h"

namespace linkmere {

// Text as a JSON string, quotes included: the double quote, the backslash
// and control characters escaped, everything else as it is (UTF-8).
void AppendJsonString(std::string& out, std::string_view utf8);

// The favourites as one JSON object in UTF-8:
//   {"title": "...", "items": [ITEM, ...]}
// where an ITEM is a link {"type": "link", "name": "...", "address": "...",
// "added": "2001-09-09T01:46:40Z"} or a folder {"type": "folder", "name":
// "...", "added": "...", "items": [ITEM, ...]}; "added" is the shortcut
// file's or folder's time in UTC, left out where the system could not tell.
// The root's links come first, then each ticked folder.
class JsonWriter : public FolderTreeWriter {
 public:
  explicit JsonWriter(Files& text) : FolderTreeWriter(text) {}

  bool WantsDates() const override { return true; }
  void AddLink(std::string_view name, std::string_view address, std::optional<UnixSeconds> modified) override;
  TextPieces Finish(std::string_view title, const Moment& moment) override;

 protected:
  void OpenFolder(std::string_view name, std::optional<UnixSeconds> modified) override;
  void CloseFolder() override;

 private:
  void BeginItem(std::size_t depth, std::string_view type, std::string_view name);
  void AppendAdded(std::optional<UnixSeconds> modified);
};

}  // namespace linkmere
