/*
 * Keeps one row per output format in a constant table and answers every lookup from it: parsing
 * matches a row's name, and making a writer calls the factory in the format's row. A compile-time
 * check pins each row to the index equal to its enum value, which lets RowOf index the table
 * directly.
 */
#include "app/OutputFormat.h"

#include <array>

#include "generator/BookmarkWriter.h"
#include "generator/PageWriter.h"

namespace linkmere {

namespace {

// Both factories take both arguments so each fits the one call in MakeWriter; the page writer
// needs only the options.
std::unique_ptr<FavouritesWriter> MakePageWriter(const PageOptions& options, Files&) {
  return std::make_unique<PageWriter>(options);
}

std::unique_ptr<FavouritesWriter> MakeBookmarkWriter(const PageOptions&, Files& files) {
  return std::make_unique<BookmarkWriter>(files);
}

// A bookmark file never takes the page's place: it goes only where it is
// told, and its name is never kept as the window's page.
constexpr std::array Rows = {
    OutputFormatRow{OutputFormat::Page, "page", "the favourites page", ".htm", false, true, MakePageWriter},
    OutputFormatRow{OutputFormat::Bookmarks, "bookmarks", "a bookmark file for a browser's import", ".htm",
                    true, false, MakeBookmarkWriter},
};

constexpr bool RowsFollowTheFormats() {
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    if (static_cast<std::size_t>(Rows[i].format) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheFormats(), "each format's row stands at the format's number");

}  // namespace

std::span<const OutputFormatRow> OutputFormatRows() { return Rows; }

const OutputFormatRow& RowOf(OutputFormat format) {
  return OutputFormatRows()[static_cast<std::size_t>(format)];
}

std::optional<OutputFormat> ParseOutputFormat(std::string_view name) {
  for (const OutputFormatRow& row : OutputFormatRows()) {
    // The comparison is exact and case-sensitive: "Page" finds nothing.
    if (row.name == name) return row.format;
  }
  return std::nullopt;
}

std::unique_ptr<FavouritesWriter> MakeWriter(OutputFormat format, const PageOptions& options, Files& files) {
  return RowOf(format).makeWriter(options, files);
}

}  // namespace linkmere
