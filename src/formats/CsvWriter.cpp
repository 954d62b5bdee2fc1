/*
 * Writes each link as one CSV row into the buffered body as the walk reaches it. Folders write
 * nothing of their own, so a row's first cell comes from the open-folder path the base class
 * keeps. Finish only puts the header row in front.
 */
#include "formats/CsvWriter.h"

#include "shared/MomentText.h"

namespace linkmere {

namespace {

constexpr std::string_view HeaderRow = "Folder,Name,Address,Added\r\n";

bool MightBeTakenForAFormula(std::string_view cell) {
  return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
}

}  // namespace

void AppendCsvCell(std::string& out, std::string_view utf8) {
  // The apostrophe goes in before the quoting test, so it ends up inside the quotes: =SUM(1,2)
  // becomes "'=SUM(1,2)".
  std::string cell = MightBeTakenForAFormula(utf8) ? "'" : "";
  cell += utf8;
  if (cell.find_first_of(",\"\r\n") == std::string::npos) {
    out += cell;
    return;
  }
  out += '"';
  for (const char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void CsvWriter::AddLink(std::string_view name, std::string_view address,
                        std::optional<UnixSeconds> modified) {
  std::string folder;
  for (const std::string& part : FolderPath()) {
    if (!folder.empty()) folder += '/';
    folder += part;
  }
  AppendCsvCell(body_, Name(folder));
  body_ += ',';
  AppendCsvCell(body_, Name(name));
  body_ += ',';
  AppendCsvCell(body_, Address(address));
  body_ += ',';
  // With no time known, the last cell stays empty but the row still ends.
  if (modified) body_ += FormatUtcTimestamp(*modified);
  body_ += "\r\n";
}

TextPieces CsvWriter::Finish(std::string_view, const Moment&) { return TakeDocument(HeaderRow, {}); }

}  // namespace linkmere
