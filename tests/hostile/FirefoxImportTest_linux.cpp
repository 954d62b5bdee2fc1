#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hostile/FirefoxImport.h"
#include "hostile/HostileFavourites.h"
#include "shared/Text.h"
#include "support/FixtureTreeOutline.h"
#include "support/TempFolder.h"

namespace linkmere::testing {
namespace {

constexpr const char* NotInstalled =
    "firefox-esr or sqlite3 not available, so no browser imports the bookmark file";

// "depth title" for a folder, "depth title <address>" for a link.
std::vector<std::string> Rows(const std::vector<ImportedItem>& items) {
  std::vector<std::string> rows;
  for (const ImportedItem& item : items) {
    std::string row = std::to_string(item.depth) + " " + item.title;
    if (!item.folder) row += " <" + item.address + ">";
    rows.push_back(row);
  }
  return rows;
}

// "title added/last modified", in seconds.
std::vector<std::string> Dates(const std::vector<ImportedItem>& items) {
  std::vector<std::string> dates;
  for (const ImportedItem& item : items) {
    dates.push_back(item.title + " " + std::to_string(item.added / 1000000) + "/" +
                    std::to_string(item.lastModified / 1000000));
  }
  return dates;
}

// The kept bookmark file of the ASCII fixture tree, whose items' dates are
// one second apart: Firefox keeps every folder, link and date, except that
// a folder's last change becomes the latest of what it holds.
TEST(FirefoxImportTest, KeepsTheFixtureTreeWithItsDates) {
  if (!FirefoxImport::IsInstalled()) GTEST_SKIP() << NotInstalled;
  TempFolder work;
  const std::vector<ImportedItem> items =
      FirefoxImport(work.Path()).Import(JoinPath(LINKMERE_FIXTURES, "favourites-ascii-bookmarks.html"));
  EXPECT_EQ(Rows(items), FixtureTreeOutline());
  const std::vector<std::string> dates = {
      "Home Page 1000000010/1000000010",     "Write to Ann 1000000015/1000000015",
      "Computing 1000000001/1000000009",  // written as 1000000001/1000000001
      "Compilers 1000000002/1000000002",     "ftp archive 1000000009/1000000009",
      "Local notes 1000000006/1000000006",
      "Languages 1000000003/1000000004",  // written as 1000000003/1000000003
      "C++ Reference 1000000004/1000000004",
      "news & sport 1000000016/1000000019",  // written as 1000000016/1000000016
      "Scores 1000000017/1000000017",
      "Weather 1000000018/1000000019",  // written as 1000000018/1000000018
      "Rain 1000000019/1000000019",
      "Travel 1000000011/1000000012",  // written as 1000000011/1000000011
      "Trains 1000000012/1000000012",
  };
  EXPECT_EQ(Dates(items), dates);
}

// Firefox nests folders no deeper than this below its Bookmarks Menu; what
// lies deeper it puts beside the deepest folder.
constexpr std::size_t FirefoxDeepest = 255;

using FirefoxHostileTest = HostileFavouritesTest;

// Every name arrives as it was written, with U+FFFD for the bytes that are
// not UTF-8; the addresses are Firefox's own reading of what was written.
TEST_F(FirefoxHostileTest, KeepsEveryFolderAndLinkOfTheHostileTreeItCanParse) {
  if (!FirefoxImport::IsInstalled()) GTEST_SKIP() << NotInstalled;
  const std::string file = CreateBookmarksOfReadableTree();
  TempFolder work;
  const std::vector<ImportedItem> items = FirefoxImport(work.Path()).Import(file);

  std::vector<std::string> deep = {"1 Deep"};
  for (std::size_t depth = 2; depth <= 301; ++depth)
    deep.push_back(std::to_string(std::min(depth, FirefoxDeepest)) + " d");
  deep.push_back(std::to_string(FirefoxDeepest) + " bottom <http://bottom.example/>");

  std::vector<std::string> rows = {
      "1 Root & <co> <http://root.example/?a=1&b=2>",
      "1 Addresses",
      // angle: "\"><script>..." has no scheme, and Firefox drops it.
      "2 bookmarklet <javascript:document.body.setAttribute('data-pwned',6)>",
      "2 cr <http://cr.example/>",
      "2 data <data:text/html,<script>document.body.setAttribute('data-pwned',8)</script>>",
      "2 file <file:///tmp/a%22b'c.txt>",
      "2 ftp <ftp://ftp.example/%3Cpub%3E&>",
      // long: 100,000 characters, past what Firefox keeps of an address.
      "2 nul <http://nul.example/a>",
      "2 quote <http://q.example/%22onmouseover=%22document.body.setAttribute('data-pwned',4)%22>",
      "2 tab <http://tab.example/a%09b%09>",
  };
  rows.insert(rows.end(), deep.begin(), deep.end());
  const std::vector<std::string> rest = {
      "1 Files",
      "2 linked <http://linked.example/>",
      "2 plain <http://plain.example/>",
      "2 Folder.url",
      "3 inside <http://folder.example/>",
      "1 Loop",
      "2 a <http://loop-a.example/>",
      "2 Again",
      "3 s <http://shared.example/>",
      "2 Sub",
      "3 b <http://loop-b.example/>",
      "1 Names <svg onload=document.body.setAttribute('data-pwned',7)> & \"more\"",
      "2 <img src=x onerror=document.body.setAttribute('data-pwned',1)> <http://img.example/>",
      "2 Caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD <http://cafe.example/>",
      "2 Tom & \"Jerry's\" <http://tj.example/>",
      "2 Trailing dots... <http://dots.example/>",
      "2 Trailing spaces <http://spaces.example/>",  // a link's title loses its trailing spaces
      "2 <svg onload=document.body.setAttribute('data-pwned',3)>",
      "3 inside <http://sub.example/0>",
      "2 Caf\xEF\xBF\xBD\xEF\xBF\xBD",
      "3 inside <http://sub.example/4>",
      "2 Dots...",
      "3 inside <http://sub.example/2>",
      "2 R&D \"quoted\" 'single'",
      "3 inside <http://sub.example/1>",
      "2 Spaces   ",  // a folder's keeps them
      "3 inside <http://sub.example/3>",
      "1 Shared",
      "2 s <http://shared.example/>",
  };
  rows.insert(rows.end(), rest.begin(), rest.end());
  EXPECT_EQ(Rows(items), rows);
}

}  // namespace
}  // namespace linkmere::testing
