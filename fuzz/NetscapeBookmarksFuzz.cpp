// The bookmark file reader on any bytes: never a failure, a well-formed tree,
// and a page of the writer's own markup from it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "BookmarkTreeCheck.h"
#include "sources/browsers/NetscapeBookmarkReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const linkmere::BookmarkTree tree = linkmere::ReadNetscapeBookmarks(text);
  linkmere::fuzzing::RequireWellFormedTree(tree);
  linkmere::fuzzing::WalkIntoAPage(tree);
  return 0;
}
