#pragma once

#include <string>
#include <string_view>

#include "formats/FolderTreeWriter.h"

namespace linkmere {

// A cell of the table as RFC 4180 writes it: in double quotes (each one
// inside doubled) when it holds a comma, a double quote or a line break.
// A cell that a spreadsheet would take for a formula (starting with "=",
// "+", "-", "@", a tab or a CR) gets a leading "'" first, as spreadsheet
// security guidance says.
void AppendCsvCell(std::string& out, std::string_view utf8);

// A table with a row per link: the path of its folder (names joined by
// "/", empty for the root's links), its name, its address and when it was
// added (its shortcut file's time, in UTC), under a header row; UTF-8 with
// CR LF line ends. The title is not part of the format.
class CsvWriter : public FolderTreeWriter {
 public:
  explicit CsvWriter(Files& text) : FolderTreeWriter(text) {}

  bool WantsDates() const override { return true; }
  void AddLink(std::string_view name, std::string_view address, std::optional<UnixSeconds> modified) override;
  TextPieces Finish(std::string_view title, const Moment& moment) override;

 protected:
  void OpenFolder(std::string_view, std::optional<UnixSeconds>) override {}
  void CloseFolder() override {}
};

}  // namespace linkmere
