/*
 * Exercises FavouritesReader over real folders made in a temporary directory. A fake platform can
 * make chosen file operations fail, and a recording host logs progress text, event pumping and
 * cancel. ListFolderLinks writes one CRLF-ended HTML list item per included shortcut, indented one
 * space per depth level. WalkFolder adds each subfolder that yields links as a bold item with its
 * own nested list. The tests cover link targets, escaping, link-type filtering, unreadable
 * shortcuts, cancel, listing failures and folder links that lead back up the walk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "generator/FavouritesReader.h"
#include "support/FakePlatform.h"
#include "support/RecordingHost.h"
#include "support/SystemDifferences.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::CanLinkFolders;
using testing::FileNamesMayHoldMarkupCharacters;
using testing::NativePath;
using testing::RecordingHost;
using testing::TempFolder;

// Each helper call builds a new reader from the fixture's members, so changes made to options
// between calls take effect.
class FavouritesReaderTest : public ::testing::Test {
 protected:
  FavouritesReaderTest() {
    // All four link types are on and subfolders are included, so each test narrows only what it
    // checks.
    options.linkTypes = LinkTypeSet{{true, true, true, true}};
    options.includeSubfolders = true;
  }

  // depth sets the indentation: depth 3 gives three leading spaces, as IndentsByDepth expects.
  std::string Links(const std::string& folder, std::size_t depth = 1) {
    FavouritesReader reader(platform, host, options, favourites.Path());
    std::string out;
    reader.ListFolderLinks(folder, depth, out);
    return out;
  }

  std::string Walk(const std::string& folderName) {
    FavouritesReader reader(platform, host, options, favourites.Path());
    std::string out;
    reader.WalkFolder(folderName, out);
    return out;
  }

  void Link(const std::string& relative, const std::string& target) {
    // A relative target resolves from the link's own folder, so ".." in News/Favourites points at
    // the favourites root.
    std::filesystem::create_directory_symlink(target, favourites / relative);
  }

  TempFolder favourites;
  FakePlatform platform;
  RecordingHost host;
  PageOptions options;
};

struct LinkLineCase {
  bool showUrls;
  LinkTarget target;
  const char* frame;
  const char* line;
};

TEST_F(FavouritesReaderTest, WritesLinkLinesForEveryTargetWithAndWithoutAddresses) {
  const std::string folder = favourites.MakeFolder("News");
  favourites.WriteShortcut("News/Name.url", "http://a/");
  // A named frame is trimmed of outer spaces and HTML-escaped. NewWindow gives target _blank with
  // no rel attribute. With showUrls the address becomes the anchor text after the name and a dash.
  const LinkLineCase cases[] = {
      {false, LinkTarget::SamePlace, "", " <LI><A HREF=\"http://a/\">Name</A></LI>\r\n"},
      {false, LinkTarget::TopFrame, "", " <LI><A HREF=\"http://a/\" TARGET=\"_top\">Name</A></LI>\r\n"},
      {false, LinkTarget::NewWindow, "", " <LI><A HREF=\"http://a/\" TARGET=\"_blank\">Name</A></LI>\r\n"},
      {false, LinkTarget::NamedFrame, "  main frame  ",
       " <LI><A HREF=\"http://a/\" TARGET=\"main frame\">Name</A></LI>\r\n"},
      {false, LinkTarget::NamedFrame, "a\"b<c>&",
       " <LI><A HREF=\"http://a/\" TARGET=\"a&quot;b&lt;c&gt;&amp;\">Name</A></LI>\r\n"},
      {true, LinkTarget::SamePlace, "", " <LI>Name - <A HREF=\"http://a/\">http://a/</A></LI>\r\n"},
      {true, LinkTarget::TopFrame, "",
       " <LI>Name - <A HREF=\"http://a/\" TARGET=\"_top\">http://a/</A></LI>\r\n"},
      {true, LinkTarget::NewWindow, "",
       " <LI>Name - <A HREF=\"http://a/\" TARGET=\"_blank\">http://a/</A></LI>\r\n"},
      {true, LinkTarget::NamedFrame, "f",
       " <LI>Name - <A HREF=\"http://a/\" TARGET=\"f\">http://a/</A></LI>\r\n"},
  };
  for (const auto& c : cases) {
    options.showUrls = c.showUrls;
    options.target = c.target;
    options.targetFrame = c.frame;
    EXPECT_EQ(Links(folder), c.line) << "showUrls " << c.showUrls << ", target "
                                     << static_cast<int>(c.target);
  }
}

TEST_F(FavouritesReaderTest, IndentsByDepth) {
  const std::string folder = favourites.MakeFolder("News");
  favourites.WriteShortcut("News/a.url", "http://a/");
  EXPECT_EQ(Links(folder, 3), "   <LI><A HREF=\"http://a/\">a</A></LI>\r\n");
}

TEST_F(FavouritesReaderTest, EscapesNamesAndAddresses) {
  if (!FileNamesMayHoldMarkupCharacters()) GTEST_SKIP() << "this system's file names cannot hold < > \"";
  const std::string folder = favourites.MakeFolder("News");
  favourites.WriteShortcut("News/A & B.url", "http://ab/?x=1&y=2");
  favourites.WriteShortcut("News/x.url", "http://x/");
  favourites.WriteShortcut("News/<script>\"q\".url", "http://e/\"><script>alert(1)</script>");
  EXPECT_EQ(Links(folder),
            " <LI><A HREF=\"http://e/&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\">"
            "&lt;script&gt;&quot;q&quot;</A></LI>\r\n"
            " <LI><A HREF=\"http://ab/?x=1&amp;y=2\">A &amp; B</A></LI>\r\n"
            " <LI><A HREF=\"http://x/\">x</A></LI>\r\n");

  options.showUrls = true;
  // With showUrls the escaped name comes before the link. Only the first 48 characters are
  // compared.
  EXPECT_EQ(Links(folder).substr(0, 48), " <LI>&lt;script&gt;&quot;q&quot; - <A HREF=\"http");
}

TEST_F(FavouritesReaderTest, SkipsShortcutsWithoutAnIncludedLink) {
  const std::string folder = favourites.MakeFolder("News");
  favourites.WriteShortcut("News/a.url", "http://a/");
  favourites.WriteShortcut("News/b.url", "mailto:b@x");
  favourites.WriteShortcut("News/c.url", "");
  const std::string unreadable = favourites.WriteShortcut("News/d.url", "http://d/");
  favourites.WriteShortcut("News/e.url", "http://e/");
  // With only the first link type on, the expected output keeps the http shortcuts and drops the
  // mailto and empty ones.
  options.linkTypes = LinkTypeSet{{true, false, false, false}};
  // Reading d.url throws a platform error. The reader skips that shortcut and still lists e.url
  // instead of failing the whole list.
  platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
    if (operation == "ReadWholeFile" && path == unreadable) FakePlatform::Fail("Permission denied", path);
  };
  EXPECT_EQ(Links(folder),
            " <LI><A HREF=\"http://a/\">a</A></LI>\r\n"
            " <LI><A HREF=\"http://e/\">e</A></LI>\r\n");
}

// News holds links three levels deep, a subfolder whose links are all
// filtered out, an empty one, and one whose only links lie a level deeper.
class NestedFavourites : public FavouritesReaderTest {
 protected:
  // WriteShortcut makes the folders it writes into, so only Empty needs MakeFolder.
  NestedFavourites() {
    options.linkTypes = LinkTypeSet{{true, false, false, false}};
    favourites.WriteShortcut("News/n.url", "http://n/");
    favourites.WriteShortcut("News/Sport/s.url", "http://s/");
    favourites.MakeFolder("News/Sport/Empty");
    favourites.WriteShortcut("News/Sport/Filtered/x.url", "mailto:x@x");
    favourites.WriteShortcut("News/Sport/Football/f.url", "http://f/");
    favourites.WriteShortcut("News/Weather/Deeper/d.url", "http://d/");
  }
};

TEST_F(NestedFavourites, NestsSubfoldersOneLevelDeeperEach) {
  // Sport lists its own link before Football, and Empty and Filtered leave no item. Weather still
  // appears, because its only link lies one level further down.
  EXPECT_EQ(Walk("News"),
            " <LI><A HREF=\"http://n/\">n</A></LI>\r\n"
            " <LI><B>Sport</B>\r\n"
            " <UL>\r\n"
            "  <LI><A HREF=\"http://s/\">s</A></LI>\r\n"
            "  <LI><B>Football</B>\r\n"
            "  <UL>\r\n"
            "   <LI><A HREF=\"http://f/\">f</A></LI>\r\n"
            "  </UL></LI>\r\n"
            " </UL></LI>\r\n"
            " <LI><B>Weather</B>\r\n"
            " <UL>\r\n"
            "  <LI><B>Deeper</B>\r\n"
            "  <UL>\r\n"
            "   <LI><A HREF=\"http://d/\">d</A></LI>\r\n"
            "  </UL></LI>\r\n"
            " </UL></LI>\r\n");
}

TEST_F(NestedFavourites, ShowsEachFoldersPathAndPumpsEventsBeforeReadingIt) {
  Walk("News");
  // Every folder entered, Empty and Filtered included, is shown and then pumped once, in walk
  // order. Nested paths use the system separator through NativePath, while the top folder is shown
  // as given.
  const std::vector<std::string> expected = {
      "ShowCurrentFolder(News)",
      "PumpEvents()",
      "ShowCurrentFolder(" + NativePath("News/Sport") + ")",
      "PumpEvents()",
      "ShowCurrentFolder(" + NativePath("News/Sport/Empty") + ")",
      "PumpEvents()",
      "ShowCurrentFolder(" + NativePath("News/Sport/Filtered") + ")",
      "PumpEvents()",
      "ShowCurrentFolder(" + NativePath("News/Sport/Football") + ")",
      "PumpEvents()",
      "ShowCurrentFolder(" + NativePath("News/Weather") + ")",
      "PumpEvents()",
      "ShowCurrentFolder(" + NativePath("News/Weather/Deeper") + ")",
      "PumpEvents()",
  };
  EXPECT_EQ(host.calls, expected);
}

TEST_F(NestedFavourites, ListsOnlyTheFoldersOwnLinksWithoutSubfolders) {
  options.includeSubfolders = false;
  // Without subfolders only the top folder is entered, so progress shows News alone.
  EXPECT_EQ(Walk("News"), " <LI><A HREF=\"http://n/\">n</A></LI>\r\n");
  EXPECT_EQ(host.ProgressTexts(), std::vector<std::string>{"News"});
}

TEST_F(NestedFavourites, AFolderWithNothingToShowYieldsNothing) {
  EXPECT_EQ(Walk("News/Sport/Empty"), "");
  EXPECT_EQ(Walk("News/Sport/Filtered"), "");
}

TEST_F(NestedFavourites, EveryFolderEnteredAfterCancelYieldsNothing) {
  // Cancel is set during the pump for Sport, so Sport yields nothing and its subfolders are never
  // entered. Weather is still shown, but it yields nothing and Deeper is never reached.
  host.onPump = [&] {
    if (host.ProgressTexts().back() == NativePath("News/Sport")) host.cancelRequested = true;
  };
  EXPECT_EQ(Walk("News"), " <LI><A HREF=\"http://n/\">n</A></LI>\r\n");
  EXPECT_EQ(host.ProgressTexts(),
            (std::vector<std::string>{"News", NativePath("News/Sport"), NativePath("News/Weather")}));
}

TEST_F(NestedFavourites, AFolderThatCannotBeListedFailsTheWalk) {
  const std::string sport = favourites / "News/Sport";
  // Each of the three operations fails on Sport in turn. The PlatformError must reach the caller
  // with its message and path, rather than being skipped the way an unreadable shortcut is.
  for (const char* failing : {"ListShortcutFiles", "ListSubfolders", "IdentifyFolder"}) {
    platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
      if (operation == failing && path == sport) FakePlatform::Fail("Permission denied", path);
    };
    try {
      Walk("News");
      ADD_FAILURE() << failing << " did not fail the walk";
    } catch (const PlatformError& failure) {
      EXPECT_EQ(std::string(failure.what()), "Permission denied: " + sport) << failing;
    }
  }
}

TEST_F(FavouritesReaderTest, AMissingTopLevelFolderFailsTheWalk) {
  EXPECT_THROW(Walk("Gone"), PlatformError);
}

TEST_F(FavouritesReaderTest, EscapesFolderNamesButShowsThemPlainAsProgress) {
  if (!FileNamesMayHoldMarkupCharacters()) GTEST_SKIP() << "this system's file names cannot hold < > \"";
  favourites.WriteShortcut("News/R&D <\"x\">/a.url", "http://a/");
  EXPECT_EQ(Walk("News"),
            " <LI><B>R&amp;D &lt;&quot;x&quot;&gt;</B>\r\n"
            " <UL>\r\n"
            "  <LI><A HREF=\"http://a/\">a</A></LI>\r\n"
            " </UL></LI>\r\n");
  // Progress shows the raw folder name, while the list gets the escaped form.
  EXPECT_EQ(host.ProgressTexts().back(), "News/R&D <\"x\">");
}

TEST_F(FavouritesReaderTest, SkipsLinksBackUpTheWalkAndFollowsOthers) {
  if (!CanLinkFolders()) GTEST_SKIP() << "folder links cannot be made here";
  favourites.WriteShortcut("Arts/a.url", "http://a/");
  favourites.WriteShortcut("News/n.url", "http://n/");
  favourites.WriteShortcut("News/Sport/s.url", "http://s/");
  // Links to the favourites root, to News itself or to its ancestors are left out. OtherFolder
  // points outside the walk at Arts, so it is followed and listed under its link name. Arts/ToNews
  // is never reached, because the walk starts at News.
  Link("Arts/ToNews", "../News");
  Link("News/Favourites", "..");
  Link("News/Itself", ".");
  Link("News/OtherFolder", "../Arts");
  Link("News/Sport/Up", "..");
  Link("News/Sport/Top", "../..");
  EXPECT_EQ(Walk("News"),
            " <LI><A HREF=\"http://n/\">n</A></LI>\r\n"
            " <LI><B>OtherFolder</B>\r\n"
            " <UL>\r\n"
            "  <LI><A HREF=\"http://a/\">a</A></LI>\r\n"
            " </UL></LI>\r\n"
            " <LI><B>Sport</B>\r\n"
            " <UL>\r\n"
            "  <LI><A HREF=\"http://s/\">s</A></LI>\r\n"
            " </UL></LI>\r\n");
}

}  // namespace
}  // namespace linkmere
