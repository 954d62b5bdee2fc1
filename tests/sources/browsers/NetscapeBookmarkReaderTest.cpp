/*
 * Checks ReadNetscapeBookmarks and LooksLikeNetscapeBookmarks on the HTML bookmark format. The
 * program's own export reads back as the fixture tree, and exports and hand-written files are read
 * as browsers' importers take them. Bookmark files are told apart from other HTML and from
 * shortcuts, and deep nesting stops at BookmarkDepthLimit. Each case compares the tree's Outline,
 * one line per node with its depth, its name and its address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/Text.h"
#include "sources/browsers/NetscapeBookmarkReader.h"
#include "support/BookmarkOutline.h"
#include "support/FixtureTreeOutline.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::Outline;
using Lines = std::vector<std::string>;

// Our own export of the fixture tree reads back as the tree it was made of.
TEST(NetscapeBookmarkReaderTest, ReadsOurOwnExportOfTheFixtureTree) {
  // LINKMERE_FIXTURES gives the folder of the fixture files.
  const std::string file =
      testing::ReadFileBytes(JoinPath(LINKMERE_FIXTURES, "favourites-ascii-bookmarks.html"));
  ASSERT_TRUE(LooksLikeNetscapeBookmarks(file));
  const BookmarkTree tree = ReadNetscapeBookmarks(file);
  EXPECT_EQ(Outline(tree), testing::FixtureTreeOutline());
  EXPECT_EQ(tree.TopLevelFolderNames(), (Lines{"Computing", "news & sport", "Travel"}));
  // The first node keeps its ADD_DATE in seconds.
  EXPECT_EQ(tree.Nodes().front().added, 1000000010);
}

// Exports of other browsers, and files written by hand, as their importers
// take them.
TEST(NetscapeBookmarkReaderTest, ReadsWhatBrowsersImporterTake) {
  struct Case {
    const char* what;
    std::string text;
    Lines outline;
  };
  // In the entity case, an unknown entity stays as written and &#0; becomes the replacement
  // character, as a NUL does elsewhere; tags and line ends inside a name are dropped. In the
  // open-list case, a list closed twice is passed over, an anchor without HREF is no bookmark, and
  // a comment hides the link inside it.
  const Case cases[] = {
      {"Firefox's export: the menu's items at the top, its own folders as headings",
       "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
       "charset=UTF-8\">\n<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks Menu</H1>\n\n<DL><p>\n"
       "    <DT><A HREF=\"https://a.example/\" ADD_DATE=\"1700000000\">A</A>\n"
       "    <HR>    <DT><H3 ADD_DATE=\"1\" PERSONAL_TOOLBAR_FOLDER=\"true\">Bookmarks Toolbar</H3>\n"
       "    <DL><p>\n        <DT><A HREF=\"https://b.example/\">B</A>\n    </DL><p>\n</DL>\n",
       {"1 A <https://a.example/>", "1 Bookmarks Toolbar", "2 B <https://b.example/>"}},
      {"lower case, unquoted and single-quoted values, no paragraph tags",
       "<!doctype netscape-bookmark-file-1><dl><dt><h3>F</h3><dl><dt><a href=http://u.example/x "
       "add_date=5>U</a><dt><a HREF='http://s.example/'>S</a></dl></dl>",
       {"1 F", "2 U <http://u.example/x>", "2 S <http://s.example/>"}},
      {"entities in names and addresses; markup and line ends around and in a name",
       "<DL><DT><A HREF=\"http://e.example/?a=1&amp;b=&#34;2&#x22;\">\n  Tom &amp; <b>Jerry</b> &lt;3 &#233; "
       "&bogus; &#0;\n</A></DL>",
       {"1 Tom & Jerry <3 \xC3\xA9 &bogus; \xEF\xBF\xBD <http://e.example/?a=1&b=\"2\">"}},
      {"a heading with no list is an empty folder, and the next list is not its",
       "<DL><DT><H3>Empty</H3><DT><A HREF=\"http://x.example/\">X</A><DL><DT><A "
       "HREF=\"http://y.example/\">Y</A></DL></DL>",
       {"1 X <http://x.example/>", "1 Y <http://y.example/>"}},
      {"lists left open or closed twice; an anchor without an address; a comment",
       "<DL></DL></DL><DL><DT><H3>Open</H3><DL><DT><A>no address</A><!-- <A HREF=\"http://c.example/\">C</A> "
       "--><DT><A HREF=\"http://o.example/\">O",
       {"1 Open", "2 O <http://o.example/>"}},
      {"a \">\" inside a quoted value; an unnamed link takes its address as name",
       "<DL><DT><A HREF=\"http://g.example/a>b\" ICON=\"x\"></A></DL>",
       {"1 http://g.example/a>b <http://g.example/a>b>"}},
      {"an unended tag and an unended value end the file quietly",
       "<DL><DT><A HREF=\"http://k.example/\">K</A><DT><A HREF=\"http://never",
       {"1 K <http://k.example/>"}},
  };
  for (const Case& c : cases) {
    // Each outline is compared whole; the message names the case.
    EXPECT_EQ(Outline(ReadNetscapeBookmarks(c.text)), c.outline) << c.what;
  }
}

TEST(NetscapeBookmarkReaderTest, TellsBookmarkFilesFromOtherHtml) {
  // The doctype alone is enough, and so is plain HTML with a list of anchors.
  EXPECT_TRUE(LooksLikeNetscapeBookmarks("<!DOCTYPE NETSCAPE-Bookmark-file-1>"));
  EXPECT_TRUE(LooksLikeNetscapeBookmarks("<html><body><dl><dt><a href=x>x</a></dl>"));
  // Our own favourites page is a page of links, not bookmarks to import.
  const std::string page = testing::ReadFileBytes(JoinPath(LINKMERE_FIXTURES, "favourites-ascii.htm"));
  ASSERT_FALSE(page.empty());
  // Neither the program's own favourites page nor a .url shortcut text is taken as bookmarks.
  EXPECT_FALSE(LooksLikeNetscapeBookmarks(page));
  EXPECT_FALSE(LooksLikeNetscapeBookmarks("[InternetShortcut]\r\nURL=http://x/\r\n"));
}

// A million nested lists: no stack overflow, nothing lost, and no page that
// grows with the square of the depth: what lies deeper than the limit is
// kept in the deepest folder.
TEST(NetscapeBookmarkReaderTest, KeepsDeepNestingWithinTheDepthLimit) {
  // A million levels of heading and list, the bottom link, as many closings, then one link after
  // them.
  constexpr std::size_t depth = 1000000;
  std::string text;
  for (std::size_t level = 0; level < depth; ++level) text += "<DT><H3>d</H3><DL>";
  text += "<DT><A HREF=\"http://bottom.example/\">bottom</A>";
  for (std::size_t level = 0; level < depth; ++level) text += "</DL>";
  text += "<DT><A HREF=\"http://after.example/\">after</A>";

  const Lines outline = Outline(ReadNetscapeBookmarks(text));
  // BookmarkDepthLimit folder lines, the bottom link and after give BookmarkDepthLimit + 2 lines.
  ASSERT_EQ(outline.size(), BookmarkDepthLimit + 2);
  // The deepest kept folder sits at depth BookmarkDepthLimit and holds bottom at the next depth.
  EXPECT_EQ(outline[BookmarkDepthLimit - 1], std::to_string(BookmarkDepthLimit) + " d");
  EXPECT_EQ(outline[BookmarkDepthLimit],
            std::to_string(BookmarkDepthLimit + 1) + " bottom <http://bottom.example/>");
  // Once all million lists are closed, after lands back at the top level.
  EXPECT_EQ(outline.back(), "1 after <http://after.example/>");
}

}  // namespace
}  // namespace linkmere
