#pragma once

#include <string>

#include "app/OutputFormat.h"
#include "generator/BookmarkTree.h"
#include "platform/Platform.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"

namespace linkmere {

// How a create run ended.
enum class CreateOutcome {
  Written,       // the page was written, whatever became of the offer to view it
  NothingFound,  // nothing matched the choices; nothing was written
  Failed,        // a failure was not retried; nothing was written
  Cancelled,     // Cancel stopped the walk; nothing was written
};

// Creates one favourites page (or, in another format, a bookmark file) from choices the Create command has
// accepted: walks the root and the ticked folders into the page, honours Cancel, writes the page over the old
// one only when it is complete, and offers to open it. Every failure offers Retry or Cancel; the host is back
// in its editing state when this returns. Cancel is tested after each section; once writing has begun it is
// disabled and the page is completed.
CreateOutcome RunCreate(const Platform& platform, RunHost& host, const std::string& favouritesRoot,
                        const PageOptions& options, OutputFormat format = OutputFormat::Page);

// The same run over a browser's bookmarks: their top-level folders are the
// choices' folders.
CreateOutcome RunCreate(const Platform& platform, RunHost& host, const BookmarkTree& bookmarks,
                        const PageOptions& options, OutputFormat format = OutputFormat::Page);

}  // namespace linkmere
