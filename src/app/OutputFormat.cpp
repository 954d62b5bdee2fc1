#include "app/OutputFormat.h"

#include "generator/BookmarkWriter.h"
#include "generator/PageWriter.h"

namespace linkmere {

std::optional<OutputFormat> ParseOutputFormat(std::string_view name) {
  if (name == "page") return OutputFormat::Page;
  if (name == "bookmarks") return OutputFormat::Bookmarks;
  return std::nullopt;
}

std::unique_ptr<FavouritesWriter> MakeWriter(OutputFormat format, const PageOptions& options, Files& files) {
  if (format == OutputFormat::Bookmarks) return std::make_unique<BookmarkWriter>(files);
  return std::make_unique<PageWriter>(options);
}

}  // namespace linkmere
