#pragma once

#include <functional>
#include <string>

#include "formats/OutputFormat.h"
#include "platform/Platform.h"
#include "sections/CountingWriter.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"
#include "sources/browsers/BookmarkTree.h"

namespace linkmere {

// How a create run ended.
enum class CreateOutcome {
  Written,       // the page was written, whatever became of the offer to view it
  NothingFound,  // nothing matched the choices; nothing was written
  Failed,        // a failure was not retried; nothing was written
  Cancelled,     // Cancel stopped the walk; nothing was written
};

// What a run can also do and tell for a caller that asks (the command line).
struct RunReport {
  // When set, a folder or shortcut that cannot be read is left out and told
  // here with the system's reason, and the run goes on: for a caller that
  // can offer no Retry. Failures of anything else still offer Retry or Cancel.
  std::function<void(const std::string& failure)> leaveOut;
  // What the document holds, once it has been written.
  DocumentCounts counts;
};

// Creates one favourites page (or, in another format, a bookmark file) from choices the Create command has
// accepted: walks the root and the ticked folders into the page, honours Cancel, writes the page over the old
// one only when it is complete, and offers to open it. Every failure offers Retry or Cancel; the host is back
// in its editing state when this returns. Cancel is tested after each section; once writing has begun it is
// disabled and the page is completed.
CreateOutcome RunCreate(const Platform& platform, RunHost& host, const std::string& favouritesRoot,
                        const PageOptions& options, OutputFormat format = OutputFormat::Page,
                        RunReport* report = nullptr);

// The same run over a browser's bookmarks: their top-level folders are the
// choices' folders.
CreateOutcome RunCreate(const Platform& platform, RunHost& host, const BookmarkTree& bookmarks,
                        const PageOptions& options, OutputFormat format = OutputFormat::Page,
                        RunReport* report = nullptr);

}  // namespace linkmere
