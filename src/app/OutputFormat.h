#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "generator/FavouritesWriter.h"
#include "platform/Files.h"
#include "shared/PageOptions.h"

namespace linkmere {

// What a run writes from the walk of the favourites: the favourites page, or
// a bookmark file for a browser's import.
enum class OutputFormat { Page, Bookmarks };

// The format named "page" or "bookmarks", as the command line takes it;
// nothing for any other name.
std::optional<OutputFormat> ParseOutputFormat(std::string_view name);

// The writer of a run in that format, with the run's choices; `files` turns
// the system's text into the bookmark file's UTF-8.
std::unique_ptr<FavouritesWriter> MakeWriter(OutputFormat format, const PageOptions& options, Files& files);

}  // namespace linkmere
