// The reader of Firefox's places.sqlite on any database file: a well-formed
// tree, and a page of the writer's own markup from it, or a refusal that
// says why. Inputs start from real databases in the corpus, so that the
// fuzzer changes bookmarks rather than only the file's header.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "BookmarkTreeCheck.h"
#include "sources/browsers/FirefoxPlacesReader.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const linkmere::testing::TempFolder folder;
  static const std::string path = folder / "places.sqlite";
  std::filesystem::remove(path);
  folder.WriteFile("places.sqlite", std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    const linkmere::BookmarkTree tree = linkmere::ReadFirefoxPlaces(path);
    linkmere::fuzzing::RequireWellFormedTree(tree);
    linkmere::fuzzing::WalkIntoAPage(tree);
  } catch (const linkmere::SourceError& refusal) {
    linkmere::fuzzing::Require(*refusal.what() != '\0', "a refusal says why");
  }
  return 0;
}
