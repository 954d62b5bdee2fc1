#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Files.h"
#include "sections/FavouritesWriter.h"
#include "shared/PageOptions.h"

namespace linkmere {

// What a run writes from the walk of the favourites. The number is the
// format's row in OutputFormatRows.
enum class OutputFormat { Page = 0, Bookmarks = 1, Web = 2, Csv = 3, Json = 4, Markdown = 5, Urls = 6 };

// The writer of a run in one format, with the run's choices; `files` turns
// the system's text into UTF-8 for formats that want it.
using WriterMaker = std::unique_ptr<FavouritesWriter> (*)(const PageOptions& options, Files& files);

// Everything the program knows of one output format.
struct OutputFormatRow {
  OutputFormat format;
  std::string_view name;         // as --format takes it
  std::string_view description;  // what --help says it writes
  std::string_view extension;    // given to a file name with no extension
  // Written only where --output says: never in the place of the window's page.
  bool needsOutput;
  // Whether its file name may be kept as the window's page.
  bool fileNameStored;
  WriterMaker makeWriter;
};

// The first row is the format of the window and of a run that names none.
std::span<const OutputFormatRow> OutputFormatRows();

const OutputFormatRow& RowOf(OutputFormat format);

// The format of that name, as the command line takes it; nothing for any other name.
std::optional<OutputFormat> ParseOutputFormat(std::string_view name);

std::unique_ptr<FavouritesWriter> MakeWriter(OutputFormat format, const PageOptions& options, Files& files);

// The finished text as the file's bytes: the classic page in the system's
// own form (Files::SystemPageText, piece by piece, as no piece ends within
// a character), every other format in its UTF-8.
TextPieces FileBytes(OutputFormat format, TextPieces text, Files& files);

}  // namespace linkmere
