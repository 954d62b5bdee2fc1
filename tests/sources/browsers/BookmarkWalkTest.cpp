/*
 * Checks how BookmarkWalk turns a parsed Netscape bookmark tree into writer events: section,
 * folder and link reports in file order, filtering by link type and by the subfolder option,
 * dates, cancel and escaping. Each test's fixture reads the Bookmarks text into a BookmarkTree,
 * and each walk is built fresh over that tree, the RecordingHost and a writer. The writer is
 * either a RecordingWriter, which records each call as a line of text, or a PageWriter, whose HTML
 * body is compared. Options start with all four link types and subfolders on, and tests change
 * them before walking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/PageWriter.h"
#include "sources/browsers/BookmarkWalk.h"
#include "sources/browsers/NetscapeBookmarkReader.h"
#include "support/RecordingHost.h"
#include "support/RecordingWriter.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::RecordingHost;
using testing::RecordingWriter;
using Events = std::vector<std::string>;

// Links in no folder, a folder of each link type with a subfolder (one of
// them empty but for a folder), and a second top-level folder of one name.
constexpr const char* Bookmarks =
    "<!DOCTYPE NETSCAPE-Bookmark-file-1><DL>"
    "<DT><A HREF=\"http://root.example/\" ADD_DATE=\"7\">Root</A>"
    "<DT><H3 ADD_DATE=\"1\">Bar</H3><DL>"
    "<DT><A HREF=\"ftp://ftp.example/\">ftp</A>"
    "<DT><H3 ADD_DATE=\"2\">Sub</H3><DL><DT><A HREF=\"file:///tmp/a\">file</A>"
    "<DT><H3>Deeper</H3><DL><DT><A HREF=\"HTTPS://deep.example/\">deep</A></DL></DL>"
    "<DT><H3>Hollow</H3><DL><DT><H3>Empty</H3><DL></DL></DL>"
    "<DT><A HREF=\"mailto:ann@example.com\">mail</A>"
    "</DL>"
    "<DT><H3>Bar</H3><DL><DT><A HREF=\"http://second.example/\">second</A></DL>"
    "<DT><H3>Other</H3><DL><DT><A HREF=\"no scheme\">odd</A></DL>"
    "</DL>";

class BookmarkWalkTest : public ::testing::Test {
 protected:
  BookmarkWalkTest() {
    options.linkTypes = LinkTypeSet{{true, true, true, true}};
    options.includeSubfolders = true;
  }

  // Clears the recorder first, so each call returns only that walk's events; the host is not
  // reset, so its progress texts pile up across calls within one test.
  Events WalkFolder(const std::string& name) {
    writer.events.clear();
    BookmarkWalk(tree, host, options, writer).WalkFolderSection(name);
    return writer.events;
  }

  BookmarkTree tree = ReadNetscapeBookmarks(Bookmarks);
  PageOptions options;
  RecordingHost host;
  RecordingWriter writer;
};

TEST_F(BookmarkWalkTest, WalksAFolderInTheBrowsersOrderWithItsSubfolders) {
  const Events expected = {
      "Section(Bar)",
      "Link(ftp, ftp://ftp.example/)",
      "Folder(Sub)",
      "Link(file, file:///tmp/a)",
      "Folder(Deeper)",
      "Link(deep, HTTPS://deep.example/)",
      "EndFolder(yes)",
      "EndFolder(yes)",
      "Folder(Hollow)",
      "Folder(Empty)",
      "EndFolder(no)",
      "EndFolder(no)",
      "Link(mail, mailto:ann@example.com)",
      "Link(second, http://second.example/)",
      "End(yes)",
  };
  // Both top-level folders named Bar form one section: the second one's link comes after the first
  // one's contents, just before End. Hollow holds only an empty folder, so both end with no; Sub
  // ends with yes through its own link and Deeper's.
  EXPECT_EQ(WalkFolder("Bar"), expected);
  // Bar shows twice, once for each top-level folder of that name; NativePath turns the slashes
  // into this system's separator.
  const Events progress = {"Bar", "Bar/Sub", "Bar/Sub/Deeper", "Bar/Hollow", "Bar/Hollow/Empty", "Bar"};
  Events nativeProgress;
  for (const std::string& text : progress) nativeProgress.push_back(testing::NativePath(text));
  EXPECT_EQ(host.ProgressTexts(), nativeProgress);
}

TEST_F(BookmarkWalkTest, KeepsOnlyTheChosenLinkTypesAndLevels) {
  options.includeSubfolders = false;
  options.linkTypes = LinkTypeSet{{true, false, false, false}};
  // With subfolders off and only the first link type on, Bar keeps just the http link of the
  // second Bar; its ftp and mailto links are dropped.
  EXPECT_EQ(WalkFolder("Bar"), (Events{"Section(Bar)", "Link(second, http://second.example/)", "End(yes)"}));

  options.linkTypes = LinkTypeSet{{false, false, false, true}};
  // The fourth type alone keeps the address with no scheme.
  EXPECT_EQ(WalkFolder("Other"), (Events{"Section(Other)", "Link(odd, no scheme)", "End(yes)"}));

  options.linkTypes = LinkTypeSet{{false, false, true, false}};
  // A section with nothing kept is still opened and then closed with End(no).
  EXPECT_EQ(WalkFolder("Bar"), (Events{"Section(Bar)", "End(no)"}));
  // A name with no top-level folder gives no events at all, not even a section.
  EXPECT_EQ(WalkFolder("Missing"), Events{});
}

TEST_F(BookmarkWalkTest, TheRootSectionHoldsTheLinksInNoFolderWithDatesWhenWanted) {
  writer.wantsDates = true;
  BookmarkWalk(tree, host, options, writer).WalkRootSection();
  // The root section is reported as Root, and its link carries its ADD_DATE of 7 once the writer
  // wants dates.
  EXPECT_EQ(writer.events, (Events{"Root", "Link(Root, http://root.example/, 7)", "End(yes)"}));
  WalkFolder("Bar");
  EXPECT_EQ(writer.events[0], "Section(Bar, 1)");
  EXPECT_EQ(writer.events[2], "Folder(Sub, 2)");
  // A folder without ADD_DATE is reported with none for its date.
  EXPECT_EQ(writer.events[4], "Folder(Deeper, none)");
}

// Cancel seen at the folder Sub: nothing more is reported, and each open
// folder is ended.
TEST_F(BookmarkWalkTest, StopsAtTheNextFolderOnceCancelIsRequested) {
  // The hook runs on each pump, after that folder's progress text is shown, so testing the last
  // text requests cancel exactly when Sub is reached.
  host.onPump = [&] {
    if (host.ProgressTexts().back() == testing::NativePath("Bar/Sub")) host.cancelRequested = true;
  };
  // Sub and everything after it are left out; End still closes the section, with yes because ftp
  // was written.
  EXPECT_EQ(WalkFolder("Bar"), (Events{"Section(Bar)", "Link(ftp, ftp://ftp.example/)", "End(yes)"}));

  host.onPump = [&] { host.cancelRequested = true; };
  // Cancel at the very first pump, before the section is begun, suppresses even Section and End.
  EXPECT_EQ(WalkFolder("Bar"), Events{});
}

// Names and addresses reach the page as text, never as markup.
TEST_F(BookmarkWalkTest, NoNameOrAddressBecomesMarkupOnThePage) {
  tree = ReadNetscapeBookmarks(
      "<DL><DT><H3>&lt;script&gt;x&lt;/script&gt;</H3><DL><DT><A HREF=\"http://a/&quot;onclick=&quot;x\">"
      "&lt;img src=x onerror=y&gt;</A></DL></DL>");
  PageWriter page(options);
  // The reader has decoded the entities, so the folder is found by its plain name and PageWriter
  // must escape both name and address again; the quote in HREF returns as &quot; and the attribute
  // stays whole.
  BookmarkWalk(tree, host, options, page).WalkFolderSection("<script>x</script>");
  EXPECT_EQ(page.Body(),
            "<H3>&lt;script&gt;x&lt;/script&gt;</H3>\r\n<P><UL>\r\n"
            " <LI><A HREF=\"http://a/&quot;onclick=&quot;x\">&lt;img src=x onerror=y&gt;</A></LI>\r\n"
            "</UL></P>\r\n\r\n");
}

}  // namespace
}  // namespace linkmere
