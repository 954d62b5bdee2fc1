// The Bookmarks file reader on any bytes: a well-formed tree, and a page of
// the writer's own markup from it, or a refusal that says why.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "BookmarkTreeCheck.h"
#include "sources/browsers/ChromiumBookmarksReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const linkmere::BookmarkTree tree = linkmere::ReadChromiumBookmarks(text);
    linkmere::fuzzing::RequireWellFormedTree(tree);
    linkmere::fuzzing::WalkIntoAPage(tree);
  } catch (const linkmere::SourceError& refusal) {
    linkmere::fuzzing::Require(*refusal.what() != '\0', "a refusal says why");
  }
  return 0;
}
