/*
 * Marks this build as unable to read places.sqlite; ReadFirefoxPlaces always throws, naming the
 * path and suggesting an HTML export.
 */
#include "sources/browsers/FirefoxPlacesReader.h"

namespace linkmere {

const bool CanReadFirefoxPlaces = false;

BookmarkTree ReadFirefoxPlaces(const std::string& path) {
  throw SourceError("Firefox's bookmarks (" + path +
                    ") cannot be read by this Windows build, which is made without SQLite; "
                    "export them from Firefox as an HTML bookmark file and read that instead");
}

}  // namespace linkmere
