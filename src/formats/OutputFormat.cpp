/*
 * Keeps one table row per output format and answers every question about formats from it: the
 * command-line name, help text, default extension, whether output must be named, and the writer's
 * maker. Lookups by format index the table directly, and a compile-time check keeps that valid.
 * Lookups by name scan it in order. FileBytes turns finished text into the file's bytes,
 * converting only the classic page to the system's form.
 */
#include "formats/OutputFormat.h"

#include <array>
#include <utility>

#include "formats/BookmarkWriter.h"
#include "formats/CsvWriter.h"
#include "formats/JsonWriter.h"
#include "formats/MarkdownWriter.h"
#include "formats/PageWriter.h"
#include "formats/UrlListWriter.h"
#include "formats/WebPageWriter.h"

namespace linkmere {

namespace {

// Every maker has the same signature so the table can hold them as WriterMaker pointers; a maker
// leaves unnamed what its writer does not take.
std::unique_ptr<FavouritesWriter> MakePageWriter(const PageOptions& options, Files&) {
  return std::make_unique<PageWriter>(options);
}

std::unique_ptr<FavouritesWriter> MakeBookmarkWriter(const PageOptions&, Files& files) {
  return std::make_unique<BookmarkWriter>(files);
}

std::unique_ptr<FavouritesWriter> MakeWebPageWriter(const PageOptions& options, Files& files) {
  return std::make_unique<WebPageWriter>(files, options);
}

std::unique_ptr<FavouritesWriter> MakeCsvWriter(const PageOptions&, Files& files) {
  return std::make_unique<CsvWriter>(files);
}

std::unique_ptr<FavouritesWriter> MakeJsonWriter(const PageOptions&, Files& files) {
  return std::make_unique<JsonWriter>(files);
}

std::unique_ptr<FavouritesWriter> MakeMarkdownWriter(const PageOptions& options, Files& files) {
  return std::make_unique<MarkdownWriter>(files, options);
}

std::unique_ptr<FavouritesWriter> MakeUrlListWriter(const PageOptions&, Files& files) {
  return std::make_unique<UrlListWriter>(files);
}

// Only the page may take the window's page's place: every other format goes
// only where it is told, and its name is never kept as the window's page.
constexpr std::array Rows = {
    OutputFormatRow{OutputFormat::Page, "page", "the favourites page", ".htm", false, true, MakePageWriter},
    OutputFormatRow{OutputFormat::Bookmarks, "bookmarks", "a bookmark file for a browser's import", ".htm",
                    true, false, MakeBookmarkWriter},
    OutputFormatRow{OutputFormat::Web, "web", "a page for today's browsers", ".html", true, false,
                    MakeWebPageWriter},
    OutputFormatRow{OutputFormat::Csv, "csv", "a CSV table", ".csv", true, false, MakeCsvWriter},
    OutputFormatRow{OutputFormat::Json, "json", "JSON", ".json", true, false, MakeJsonWriter},
    OutputFormatRow{OutputFormat::Markdown, "markdown", "Markdown", ".md", true, false, MakeMarkdownWriter},
    OutputFormatRow{OutputFormat::Urls, "urls", "a list of addresses", ".txt", true, false,
                    MakeUrlListWriter},
};

constexpr bool RowsFollowTheFormats() {
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    if (static_cast<std::size_t>(Rows[i].format) != i) return false;
  }
  return true;
}
// RowOf indexes Rows by the enum's number, so a row out of order stops the build instead of
// handing back another format's row.
static_assert(RowsFollowTheFormats(), "each format's row stands at the format's number");

}  // namespace

std::span<const OutputFormatRow> OutputFormatRows() { return Rows; }

const OutputFormatRow& RowOf(OutputFormat format) {
  // No bounds check: the format must be one of the enum's values.
  return OutputFormatRows()[static_cast<std::size_t>(format)];
}

std::optional<OutputFormat> ParseOutputFormat(std::string_view name) {
  for (const OutputFormatRow& row : OutputFormatRows()) {
    // An exact, case-sensitive match; the names are distinct, so at most one row matches, and any
    // other spelling gives nullopt.
    if (row.name == name) return row.format;
  }
  return std::nullopt;
}

std::unique_ptr<FavouritesWriter> MakeWriter(OutputFormat format, const PageOptions& options, Files& files) {
  // Dispatches through the row's function pointer, so a new format needs only a maker and a row.
  return RowOf(format).makeWriter(options, files);
}

TextPieces FileBytes(OutputFormat format, TextPieces text, Files& files) {
  // Every other format is already UTF-8 and passes through unchanged.
  if (format != OutputFormat::Page) return text;
  // Each piece is moved into the conversion and replaced in place by its result.
  for (std::string& piece : text.Pieces()) piece = files.SystemPageText(std::move(piece));
  return text;
}

}  // namespace linkmere
