#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "formats/BookmarkWriter.h"
#include "sources/favourites/FavouritesWalk.h"
#include "support/FakePlatform.h"
#include "support/FileTimes.h"
#include "support/RecordingHost.h"
#include "support/SystemDifferences.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::FileNamesMayHoldMarkupCharacters;
using testing::RecordingHost;
using testing::TempFolder;

const Moment Now{2002, 6, 5, 14, 5};

std::string Head(const std::string& escapedTitle) {
  return "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
         "<!-- This is an automatically generated file.\n"
         "     It will be read and overwritten.\n"
         "     DO NOT EDIT! -->\n"
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
         "<TITLE>" +
         escapedTitle + "</TITLE>\n<H1>" + escapedTitle + "</H1>\n<DL><p>\n";
}

std::string Dates(UnixSeconds modified) {
  const std::string seconds = std::to_string(modified);
  return " ADD_DATE=\"" + seconds + "\" LAST_MODIFIED=\"" + seconds + "\"";
}

std::string Link(const std::string& escapedName, const std::string& escapedAddress, UnixSeconds modified) {
  return "<DT><A HREF=\"" + escapedAddress + "\"" + Dates(modified) + ">" + escapedName + "</A>\n";
}

std::string Folder(const std::string& escapedName, UnixSeconds modified) {
  return "<DT><H3" + Dates(modified) + ">" + escapedName + "</H3>\n<DL><p>\n";
}

const std::string End = "</DL><p>\n";

// Folders without links leave no trace, at any depth and as whole sections;
// an item whose date the system could not tell has none.
TEST(BookmarkWriter, NestsFoldersWithLinksOnly) {
  FakePlatform platform;
  BookmarkWriter writer(platform);
  EXPECT_TRUE(writer.WantsDates());
  writer.BeginRootSection();
  writer.EndSection(false);
  writer.BeginFolderSection("Empty", 10);
  writer.BeginSubfolder("Nothing", 11);
  writer.EndSubfolder(false);
  writer.EndSection(false);
  EXPECT_TRUE(writer.IsEmpty());

  writer.BeginRootSection();
  writer.AddLink("R", "http://r/", 1);
  writer.EndSection(true);
  writer.BeginFolderSection("News", 20);
  writer.BeginSubfolder("Nothing", 21);
  writer.EndSubfolder(false);
  writer.BeginSubfolder("Sport", std::nullopt);
  writer.AddLink("s", "http://s/", std::nullopt);
  writer.EndSubfolder(true);
  writer.EndSection(true);
  EXPECT_EQ(writer.Finish("Tom & Jerry", Now).Joined(),
            Head("Tom &amp; Jerry") + Link("R", "http://r/", 1) + Folder("News", 20) +
                "<DT><H3>Sport</H3>\n<DL><p>\n<DT><A HREF=\"http://s/\">s</A>\n" + End + End + End);
  EXPECT_TRUE(writer.IsEmpty());
}

TEST(BookmarkWriter, DropsAllSinceAMarkEvenInsideAnOpenFolder) {
  FakePlatform platform;
  BookmarkWriter writer(platform);
  writer.BeginRootSection();
  writer.AddLink("R", "http://r/", 1);
  writer.EndSection(true);
  const std::size_t mark = writer.Mark();
  writer.BeginFolderSection("Arts", 2);
  writer.BeginSubfolder("Half", 3);
  writer.AddLink("h", "http://h/", 4);
  writer.DropSince(mark);  // a failure in the middle of the walk
  writer.BeginFolderSection("Arts", 2);
  writer.AddLink("a", "http://a/", 5);
  writer.EndSection(true);
  EXPECT_EQ(writer.Finish("T", Now).Joined(), Head("T") + Link("R", "http://r/", 1) + Folder("Arts", 2) +
                                                  Link("a", "http://a/", 5) + End + End);
}

// Links of every type at the root and three folders deep, names and
// addresses to escape, a name with a tab and a name and an address that are
// not UTF-8, with every file's and folder's time set here (a checkout does
// not keep them).
class BookmarkFile : public ::testing::Test {
 protected:
  BookmarkFile() {
    if (!FileNamesMayHoldMarkupCharacters()) return;
    const std::pair<std::string, std::string> shortcuts[] = {
        {"Home & <Garden>.url", "http://home.example/?a=1&b=2"},
        {"Write to Ann.url", "mailto:ann@example.com"},
        {"News/Tab\tname.url", "http://tab.example/"},
        {"News/Caf\xE9.url", "http://caf\xE9.example/\"menu\""},
        {"News/Sport/ftp archive.url", "ftp://ftp.example/pub/"},
        {"News/Sport/Football/Local notes.url", "file:///home/ann/notes.txt"},
        {"News/Sport/Football/Scores.url", "https://scores.example/"},
        {"Travel/Trains.url", "file:///home/ann/trains.pdf"},
        {"Unticked/Hidden.url", "http://hidden.example/"},
    };
    for (const auto& [file, address] : shortcuts) favourites.WriteShortcut(file, address);
    favourites.MakeFolder("News/Empty");
    UnixSeconds modified = 1000000000;
    for (const auto& [file, address] : shortcuts) testing::SetModificationTime(favourites / file, ++modified);
    for (const char* folder : {"News/Sport/Football", "News/Sport", "News/Empty", "News", "Travel"}) {
      testing::SetModificationTime(favourites / folder, ++modified);
    }
    options.linkTypes = LinkTypeSet{{true, true, true, true}};
    options.includeSubfolders = true;
  }

  std::string Write() {
    BookmarkWriter writer(platform);
    FavouritesWalk walk(platform, host, options, favourites.Path(), writer);
    walk.WalkRootSection();
    for (const char* folder : {"News", "Travel"}) walk.WalkFolderSection(folder);
    return writer.Finish("Ann's <favourites>", platform.now).Joined();
  }

  TempFolder favourites;
  FakePlatform platform;
  RecordingHost host;
  PageOptions options;

  const std::string head = Head("Ann's &lt;favourites&gt;");
  const std::string home = Link("Home &amp; &lt;Garden&gt;", "http://home.example/?a=1&amp;b=2", 1000000001);
  const std::string ann = Link("Write to Ann", "mailto:ann@example.com", 1000000002);
  const std::string news = Folder("News", 1000000013);
  const std::string tab = Link("Tab name", "http://tab.example/", 1000000003);
  const std::string cafe = Link("Caf\xEF\xBF\xBD", "http://caf%E9.example/%22menu%22", 1000000004);
  const std::string sport = Folder("Sport", 1000000011);
  const std::string ftp = Link("ftp archive", "ftp://ftp.example/pub/", 1000000005);
  const std::string football = Folder("Football", 1000000010);
  const std::string notes = Link("Local notes", "file:///home/ann/notes.txt", 1000000006);
  const std::string scores = Link("Scores", "https://scores.example/", 1000000007);
  const std::string travel = Folder("Travel", 1000000014);
  const std::string trains = Link("Trains", "file:///home/ann/trains.pdf", 1000000008);
};

TEST_F(BookmarkFile, HoldsEveryLinkAndFolderWithItsDate) {
  if (!FileNamesMayHoldMarkupCharacters())
    GTEST_SKIP() << "this system's file names cannot hold < > or a tab";
  EXPECT_EQ(Write(), head + home + ann + news + cafe + tab + sport + ftp + football + notes + scores + End +
                         End + End + travel + trains + End + End);
}

// The types left out take their folders with them.
TEST_F(BookmarkFile, LeavesOutTheTypesNotIncluded) {
  if (!FileNamesMayHoldMarkupCharacters())
    GTEST_SKIP() << "this system's file names cannot hold < > or a tab";
  options.linkTypes = LinkTypeSet{{true, false, false, true}};  // web sites and others
  EXPECT_EQ(Write(),
            head + home + ann + news + cafe + tab + sport + football + scores + End + End + End + End);
  options.linkTypes = LinkTypeSet{{false, true, true, false}};  // ftp sites and local files
  EXPECT_EQ(Write(),
            head + news + sport + ftp + football + notes + End + End + End + travel + trains + End + End);
}

}  // namespace
}  // namespace linkmere
