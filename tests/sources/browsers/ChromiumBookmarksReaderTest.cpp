/*
 * Checks ReadChromiumBookmarks on JSON Bookmarks files. The roots object becomes top-level folders
 * in file order, and odd but valid shapes are still read. Broken or foreign input throws
 * SourceError with a message that gives the line and column, and very deep nesting is cut at
 * BookmarkDepthLimit. Outline renders a tree as one line per node: its depth, its name and, for a
 * link, the address in angle brackets. Whole trees are compared as lists of those lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sources/browsers/ChromiumBookmarksReader.h"
#include "support/BookmarkOutline.h"
#include "support/ChromiumBookmarksFile.h"

namespace linkmere {
namespace {

using testing::Outline;
using Lines = std::vector<std::string>;

TEST(ChromiumBookmarksReaderTest, ReadsEachRootAsATopLevelFolderInTheFilesOrder) {
  const std::string file = testing::ChromiumBookmarksFixture();
  // The fixture must pass the quick JSON-object check before it is read.
  ASSERT_TRUE(LooksLikeJsonObject(file));
  const BookmarkTree tree = ReadChromiumBookmarks(file);
  const Lines expected = {
      "1 Bookmarks bar",
      "2 Tom & \"Jerry\" <b> <https://tj.example/?a=1&b=2>",
      "2 News",
      "3 Caf\xC3\xA9 <http://cafe.example/>",
      "1 Other bookmarks",
      "2 Files <file:///home/ann/notes.txt>",
      "1 Mobile bookmarks",
  };
  EXPECT_EQ(Outline(tree), expected);
  EXPECT_EQ(tree.TopLevelFolderNames(), (Lines{"Bookmarks bar", "Other bookmarks", "Mobile bookmarks"}));
  // Microseconds since 1601 become seconds since 1970; the folder's time
  // comes after its contents in the file.
  EXPECT_EQ(tree.Nodes()[1].added, 13345678901 - 11644473600);
  EXPECT_EQ(tree.Nodes()[2].added, 13345678900 - 11644473600);
}

TEST(ChromiumBookmarksReaderTest, ReadsOddButWellFormedFiles) {
  struct Case {
    const char* what;
    std::string text;
    Lines outline;
  };
  const Case cases[] = {
      {"a root without a name takes Chromium's, another root its key; fields in any order",
       R"({"roots":{"bookmark_bar":{"type":"folder","children":[{"url":"http://a/","type":"url","name":"a"}]},)"
       R"("trash":{"name":"","children":[]}}})",
       {"1 Bookmarks bar", "2 a <http://a/>", "1 trash"}},
      {"a node with contents is a folder whatever its type; unknown types and arrays are passed over",
       R"({"roots":{"other":{"name":"O","children":[{"type":"url","name":"odd","children":[)"
       R"({"type":"url","name":"in","url":"http://in/"}]},{"type":"note","url":"http://no/"},)"
       R"({"type":"url","name":"x","url":"http://x/","meta":[[{"children":[{"type":"url","url":"http://hid/"}]}]]}]}}})",
       {"1 O", "2 odd", "3 in <http://in/>", "2 x <http://x/>"}},
      {"a NUL is U+FFFD in a name and ends an address, as in a shortcut",
       R"({"roots":{"other":{"name":"O\u0000x","children":[)"
       R"({"type":"url","name":"a\u0000b","url":"http://a/\u0000http://evil/"}]}}})",
       {"1 O\xEF\xBF\xBDx",
        "2 a\xEF\xBF\xBD"
        "b <http://a/>"}},
      {"a \"roots\" anywhere but at the top is not the bookmarks'",
       R"({"meta":{"roots":{"other":{"children":[{"type":"url","url":"http://no/"}]}}},"roots":{}})",
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Outline(ReadChromiumBookmarks(c.text)), c.outline) << c.what;
  }
}

TEST(ChromiumBookmarksReaderTest, RefusesWhatIsNoBookmarksFile) {
  const char* const refused[] = {
      R"({"roots":{"other":{"children":[)",           // cut short
      R"({"checksum":"x","version":1})",              // JSON, but no roots
      R"([{"roots":{}}])",                            // roots not at the top
      "{\"roots\":{\"other\":{\"name\":\"\xFF\"}}}",  // not UTF-8
  };
  for (const char* text : refused) {
    // Each refused text throws SourceError rather than giving a partial or empty tree.
    EXPECT_THROW(ReadChromiumBookmarks(text), SourceError) << text;
  }
}

// Where a damaged file breaks, in words, not the JSON library's.
TEST(ChromiumBookmarksReaderTest, SaysWhereADamagedFileBreaks) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"{\n  \"roots\": {\n    \"other\": {\"children\": [",
       "it is not a valid Bookmarks file: it ends before its text is complete (line 3, column 28)"},
      {"{\n  \"roots\": {\n  \"caf\xC3\xA9\": x",
       "it is not a valid Bookmarks file: its text is damaged at line 3, column 11"},
      {"{\"roots\": {}}}", "it is not a valid Bookmarks file: its text is damaged at line 1, column 14"},
  };
  for (const auto& c : cases) {
    try {
      ReadChromiumBookmarks(c.text);
      // A text that is read without throwing counts as a failure; a refusal's message is compared
      // exactly.
      ADD_FAILURE() << "read: " << c.text;
    } catch (const SourceError& refused) {
      EXPECT_EQ(refused.what(), c.message) << c.text;
    }
  }
}

TEST(ChromiumBookmarksReaderTest, ReadsDeepNestingWithoutRecursion) {
  // 200000 nested folders under root O. The outline keeps O and the folders down to depth
  // BookmarkDepthLimit, then the bottom link one level deeper, in the deepest kept folder:
  // BookmarkDepthLimit + 1 lines.
  constexpr std::size_t depth = 200000;
  std::string text = R"({"roots":{"other":{"name":"O","children":[)";
  for (std::size_t level = 0; level < depth; ++level) text += R"({"name":"d","children":[)";
  text += R"({"type":"url","name":"bottom","url":"http://bottom/"})";
  for (std::size_t level = 0; level < depth; ++level) text += "]}";
  text += "]}}}";
  const Lines outline = Outline(ReadChromiumBookmarks(text));
  ASSERT_EQ(outline.size(), BookmarkDepthLimit + 1);
  EXPECT_EQ(outline.back(), std::to_string(BookmarkDepthLimit + 1) + " bottom <http://bottom/>");
}

}  // namespace
}  // namespace linkmere
