// How long reading a browser's bookmarks takes against merely reading its
// file: a Bookmarks file and a places.sqlite of 100,000 bookmarks each (in
// 1,000 folders of 100, ten folders to a top-level folder's subfolder), and
// the same bookmarks exported as a bookmark file, made in a temporary
// folder, each read several times, the best time counting. Also the whole
// walk into a page, as a run does after reading.
//
// Usage: linkmere_bench_sources [bookmarks] [repetitions]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "HeadlessRun.h"
#include "formats/BookmarkWriter.h"
#include "formats/PageWriter.h"
#include "platform/native/NativeFiles.h"
#include "sources/browsers/BookmarkSource.h"
#include "sources/browsers/BookmarkWalk.h"
#include "support/PlacesDatabase.h"
#include "support/TempFolder.h"

namespace {

using linkmere::BookmarkTree;
using Clock = std::chrono::steady_clock;

// The folder count is the bookmark count divided by this, so 100,000 bookmarks make 1,000 folders,
// and a remainder below 100 is dropped: 250 bookmarks give 2 folders and 200 links.
constexpr std::size_t LinksPerFolder = 100;
// Every tenth folder starts a new "Group" folder, so 1,000 folders make 100 groups.
constexpr std::size_t FoldersPerGroup = 10;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A Bookmarks file in Chromium's shape: the folders on the bookmarks bar,
// grouped ten to a folder.
std::string ChromiumFile(std::size_t bookmarks) {
  std::string json = "{\"checksum\":\"0\",\"roots\":{\"bookmark_bar\":{\"children\":[";
  const std::size_t folders = bookmarks / LinksPerFolder;
  for (std::size_t folder = 0; folder < folders; ++folder) {
    // Folder 0 only opens the first group; folder 10 closes group 0 and opens group 1. A folder
    // that opens no group only needs a comma after its sibling.
    if (folder % FoldersPerGroup == 0) {
      if (folder > 0) json += "],\"name\":\"Group\",\"type\":\"folder\"},";
      json += "{\"children\":[";
    } else {
      json += ",";
    }
    json += "{\"children\":[";
    for (std::size_t link = 0; link < LinksPerFolder; ++link) {
      // The bookmark's index across all folders (folder 3, link 7 gives 307), which makes every
      // guid, id, name and URL distinct.
      const std::string number = std::to_string(folder * LinksPerFolder + link);
      if (link > 0) json += ",";
      json +=
          "{\"date_added\":\"13345678901234567\",\"guid\":\"00000000-0000-4000-8000-" + number +
          "\",\"id\":\"" + number + "\",\"name\":" + Quoted("Site number " + number) +
          ",\"type\":\"url\",\"url\":" + Quoted("https://www.example.com/pages/" + number + "?from=bench") +
          "}";
    }
    json += "],\"date_added\":\"13345678901234567\",\"name\":\"Folder " + std::to_string(folder) +
            "\",\"type\":\"folder\"}";
  }
  // The last group is closed here, since no later folder closes it. With no folders none was
  // opened, so none is closed.
  if (folders > 0) json += "],\"name\":\"Group\",\"type\":\"folder\"}";
  // The other and mobile roots are present but empty.
  json +=
      "],\"name\":\"Bookmarks bar\",\"type\":\"folder\"},"
      "\"other\":{\"children\":[],\"name\":\"Other bookmarks\",\"type\":\"folder\"},"
      "\"synced\":{\"children\":[],\"name\":\"Mobile bookmarks\",\"type\":\"folder\"}},\"version\":1}";
  return json;
}

// The same layout in a places database, with groups under the menu, folders in groups and 100
// bookmarks each. All the inserts are made inside one transaction, from BEGIN to COMMIT.
void MakePlaces(const std::string& path, std::size_t bookmarks) {
  linkmere::testing::PlacesDatabase places(path);
  places.Execute("BEGIN");
  std::int64_t group = 0;
  const std::size_t folders = bookmarks / LinksPerFolder;
  for (std::size_t folder = 0; folder < folders; ++folder) {
    // `group` changes only on every tenth folder, so the nine folders after it are added to the
    // group made last.
    if (folder % FoldersPerGroup == 0)
      group = places.AddFolder(linkmere::testing::PlacesDatabase::Menu, "Group");
    const std::int64_t id = places.AddFolder(group, "Folder " + std::to_string(folder));
    for (std::size_t link = 0; link < LinksPerFolder; ++link) {
      const std::string number = std::to_string(folder * LinksPerFolder + link);
      places.AddBookmark(id, "Site number " + number,
                         "https://www.example.com/pages/" + number + "?from=bench", 1700000000000000);
    }
  }
  places.Execute("COMMIT");
}

// The bookmarks of `tree` as a bookmark file, as a browser exports them.
std::string NetscapeFile(const BookmarkTree& tree) {
  // All link types and subfolders are walked into a BookmarkWriter rather than a page, giving the
  // exported file that is measured third.
  linkmere::NativeFiles files;
  linkmere::BookmarkWriter writer(files);
  linkmere::PageOptions options;
  options.linkTypes.included.fill(true);
  options.includeSubfolders = true;
  linkmere::bench::HeadlessHost host;
  linkmere::BookmarkWalk walk(tree, host, options, writer);
  for (const std::string& name : tree.TopLevelFolderNames()) walk.WalkFolderSection(name);
  return writer.Finish("Bookmarks", {}).Joined();
}

// The best of `repetitions` timings of `step`, in milliseconds.
double BestMilliseconds(int repetitions, const std::function<void()>& step) {
  // Starts high, so the first timing always replaces it; with no repetitions, 1e300 is returned.
  double best = 1e300;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = Clock::now();
    step();
    // The minimum rather than the mean, so a repetition disturbed by other work does not count.
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return best;
}

std::size_t WalkIntoPage(const BookmarkTree& tree) {
  linkmere::PageOptions options;
  options.linkTypes.included.fill(true);
  options.includeSubfolders = true;
  linkmere::PageWriter writer(options);
  linkmere::bench::HeadlessHost host;
  linkmere::BookmarkWalk walk(tree, host, options, writer);
  for (const std::string& name : tree.TopLevelFolderNames()) walk.WalkFolderSection(name);
  // The body's size is returned so that Measure can print it.
  return writer.Body().size();
}

void Measure(const char* kind, const std::string& path, int repetitions) {
  linkmere::NativeFiles files;
  std::size_t bytes = 0;
  std::size_t links = 0;
  std::size_t page = 0;
  // Reads only the file's start up to BookmarkFileLimit: the floor that reading the bookmarks is
  // set against.
  const double readFile = BestMilliseconds(
      repetitions, [&] { bytes = files.ReadFileStart(path, linkmere::BookmarkFileLimit).bytes.size(); });
  const double readBookmarks =
      BestMilliseconds(repetitions, [&] { links = linkmere::ReadBookmarkFile(files, path).LinkCount(); });
  // Read once more outside any timing, so the walk is timed alone.
  const BookmarkTree tree = linkmere::ReadBookmarkFile(files, path);
  const double walk = BestMilliseconds(repetitions, [&] { page = WalkIntoPage(tree); });
  // The ratio is reading over merely reading the file: 12 ms against 3 ms prints 4.0x.
  std::printf(
      "%-16s %10zu bytes %7zu links  read file %8.1f ms  read bookmarks %8.1f ms (%5.1fx)  "
      "walk into a page %7.1f ms (%zu bytes)\n",
      kind, bytes, links, readFile, readBookmarks, readBookmarks / readFile, walk, page);
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t bookmarks = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
  const int repetitions = argc > 2 ? std::atoi(argv[2]) : 5;
  const linkmere::testing::TempFolder folder;
  const std::string chromium = folder.WriteFile("Bookmarks", ChromiumFile(bookmarks));
  const std::string places = folder / "places.sqlite";
  MakePlaces(places, bookmarks);
  linkmere::NativeFiles files;
  // Exported from the bookmarks read back from the Chromium file, so all three files hold the same
  // bookmarks.
  const std::string html =
      folder.WriteFile("bookmarks.html", NetscapeFile(linkmere::ReadBookmarkFile(files, chromium)));
  std::printf("%zu bookmarks, best of %d\n", bookmarks, repetitions);
  Measure("Bookmarks (JSON)", chromium, repetitions);
  Measure("places.sqlite", places, repetitions);
  Measure("bookmark file", html, repetitions);
  return 0;
}
