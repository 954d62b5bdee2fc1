#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sources/browsers/FirefoxPlacesReader.h"
#include "support/BookmarkOutline.h"

namespace linkmere {
namespace {

using testing::Outline;
using Lines = std::vector<std::string>;

PlacesRow Row(std::int64_t id, std::int64_t parent, int type, std::string title, std::string guid = {},
              std::string url = {}) {
  return {id, parent, type, std::move(title), std::move(url), std::move(guid), std::nullopt};
}

// Firefox's own folders under their shown names, tags left out, separators
// and rows out of the root's reach too.
TEST(FirefoxPlacesTreeTest, TakesFirefoxsFoldersAsTopLevelFolders) {
  const std::vector<PlacesRow> rows = {
      Row(1, 0, 2, "", "root________"),
      Row(2, 1, 2, "menu", "menu________"),
      Row(3, 1, 2, "toolbar", "toolbar_____"),
      Row(4, 1, 2, "tags", "tags________"),
      Row(5, 1, 2, "unfiled", "unfiled_____"),
      Row(6, 1, 2, "mobile", "mobile______"),
      Row(10, 2, 1, "In the menu", "", "http://menu.example/"),
      Row(11, 2, 3, ""),
      Row(12, 2, 2, "Sub"),
      Row(13, 3, 1, "", "", "http://untitled.example/"),
      Row(14, 4, 2, "a tag"),
      Row(15, 14, 1, "tagged", "", "http://tagged.example/"),
      Row(16, 12, 1, "inside", "", "http://inside.example/"),
      Row(17, 99, 1, "orphan", "", "http://orphan.example/"),
  };
  const BookmarkTree tree = PlacesTree(rows);
  const Lines expected = {
      "1 Bookmarks Menu",
      "2 In the menu <http://menu.example/>",
      "2 Sub",
      "3 inside <http://inside.example/>",
      "1 Bookmarks Toolbar",
      "2 http://untitled.example/ <http://untitled.example/>",
      "1 Other Bookmarks",
      "1 Mobile Bookmarks",
  };
  EXPECT_EQ(Outline(tree), expected);
}

// A database made to trap a reader: folders that hold one another, a row
// that shares the root's id and names it as parent, and a folder that is
// its own parent. Every row is met once at most.
TEST(FirefoxPlacesTreeTest, EndsOnFoldersThatHoldOneAnother) {
  const std::vector<PlacesRow> rows = {
      Row(1, 0, 2, "", "root________"),
      Row(2, 1, 2, "menu", "menu________"),
      Row(1, 1, 2, "root again"),
      Row(20, 21, 2, "a"),
      Row(21, 20, 2, "b"),
      Row(22, 22, 2, "self"),
      Row(30, 2, 1, "kept", "", "http://kept/"),
  };
  EXPECT_EQ(Outline(PlacesTree(rows)), (Lines{"1 Bookmarks Menu", "2 kept <http://kept/>", "1 root again"}));
  EXPECT_TRUE(PlacesTree({}).Nodes().empty());
}

}  // namespace
}  // namespace linkmere
