/*
 * Tests that the root and folder sections append HTML to a shared body in the order they are
 * built, and that WrapPage turns a body into a whole document. The fixture gives every test one
 * temporary favourites folder, a fake platform, a host that records its calls and options with all
 * four link types and subfolders on. The body starts as "(before)", so each expected string also
 * proves that a section is added after what is already there and never replaces it. A test builds
 * a FavouritesReader over the folder only after writing its shortcuts.
 */
#include <gtest/gtest.h>

#include <string>

#include "generator/FavouritesReader.h"
#include "generator/PageDocument.h"
#include "support/FakePlatform.h"
#include "support/RecordingHost.h"
#include "support/SystemDifferences.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::FileNamesMayHoldMarkupCharacters;
using testing::RecordingHost;
using testing::TempFolder;

class PageSections : public ::testing::Test {
 protected:
  PageSections() {
    // With all four types on, no shortcut is dropped for its type unless a test narrows the set,
    // as the empty-folder test does.
    options.linkTypes = LinkTypeSet{{true, true, true, true}};
    options.includeSubfolders = true;
  }

  TempFolder favourites;
  FakePlatform platform;
  RecordingHost host;
  PageOptions options;
  std::string body = "(before)";
};

TEST_F(PageSections, RootAndFolderSectionsFollowEachOther) {
  favourites.WriteShortcut("R.url", "http://r/");
  favourites.WriteShortcut("News/N.url", "http://n/");
  FavouritesReader reader(platform, host, options, favourites.Path());
  BuildRootSection(reader, host, body);
  // The folder section is built after the root one, so the expected body has the root list first
  // and then the News heading and its list.
  BuildFolderSection(reader, "News", body);
  EXPECT_EQ(body,
            "(before)"
            "<P><UL> <LI><A HREF=\"http://r/\">R</A></LI>\r\n"
            "</UL></P>\r\n"
            "\r\n"
            "<H3>News</H3>\r\n"
            "<P><UL>\r\n"
            " <LI><A HREF=\"http://n/\">N</A></LI>\r\n"
            "</UL></P>\r\n"
            "\r\n");
  // Building the root section first reports the root folder to the host.
  EXPECT_EQ(host.calls.front(), "ShowCurrentFolder((Root folder))");
}

TEST_F(PageSections, RootSectionLeavesOutTheTopLevelFolders) {
  favourites.WriteShortcut("News/N.url", "http://n/");
  FavouritesReader reader(platform, host, options, favourites.Path());
  BuildRootSection(reader, host, body);
  // The root holds only the News folder and no shortcut of its own, so nothing is appended, yet
  // the host is still shown the root folder.
  EXPECT_EQ(body, "(before)");
  EXPECT_EQ(host.calls, std::vector<std::string>{"ShowCurrentFolder((Root folder))"});
}

TEST_F(PageSections, EmptyFolderAddsNoSection) {
  favourites.WriteShortcut("News/Sub/mail.url", "mailto:a@b");
  // With only the first link type on, the single mailto shortcut in News/Sub is not listed, and
  // the expected body shows that News then adds neither a heading nor a list.
  options.linkTypes = LinkTypeSet{{true, false, false, false}};
  FavouritesReader reader(platform, host, options, favourites.Path());
  BuildFolderSection(reader, "News", body);
  EXPECT_EQ(body, "(before)");
}

TEST_F(PageSections, FolderHeadingIsEscaped) {
  if (!FileNamesMayHoldMarkupCharacters()) GTEST_SKIP() << "this system's file names cannot hold < and >";
  favourites.WriteShortcut("R&D <x>/a.url", "http://a/");
  FavouritesReader reader(platform, host, options, favourites.Path());
  BuildFolderSection(reader, "R&D <x>", body);
  // Only the start is compared: the heading must turn &, < and > into entities.
  EXPECT_TRUE(body.starts_with("(before)<H3>R&amp;D &lt;x&gt;</H3>\r\n")) << body;
}

TEST(WrapPage, BuildsTheWholeDocument) {
  FakePlatform platform;
  const std::string body = "<P><UL> <LI><A HREF=\"http://r/\">R</A></LI>\r\n</UL></P>\r\n\r\n";
  // The title is written as given inside TITLE but escaped in the H2 heading. The moment 2002, 6,
  // 5, 14, 5 becomes "14:05 on 5 June 2002": the minute is padded to two digits and the month is
  // named. The body sits unchanged between the heading and the footer.
  EXPECT_EQ(WrapPage(platform, body, "Tom & Jerry", Moment{2002, 6, 5, 14, 5}),
            "<HTML>\r\n"
            "\r\n"
            "<!-- Page compiled by Linkmere -->\r\n"
            "<!-- Download Linkmere free at linkmere.example -->\r\n"
            "\r\n"
            "<HEAD>\r\n"
            " <TITLE>Tom & Jerry</TITLE>\r\n"
            " <META NAME=\"generator\" CONTENT=\"Linkmere 1.1\">\r\n"
            " <META NAME=\"description\" CONTENT=\"Links to my favourite web sites.\">\r\n"
            " <META NAME=\"keywords\" CONTENT=\"links,favorite,favourite\">\r\n"
            "</HEAD>\r\n"
            "\r\n"
            "<BODY>\r\n"
            "\r\n"
            "<H2>Tom &amp; Jerry</H2>\r\n"
            "\r\n"
            "<P><UL> <LI><A HREF=\"http://r/\">R</A></LI>\r\n"
            "</UL></P>\r\n"
            "\r\n"
            "<P><HR><I>Page created by <A HREF=\"https://linkmere.example/\" TARGET=\"_top\">Linkmere</A>"
            " at 14:05 on 5 June 2002</I><HR></P>\r\n"
            "\r\n"
            "</BODY>\r\n"
            "\r\n"
            "</HTML>");
}

}  // namespace
}  // namespace linkmere
