/*
 * Checks FavouritesWalk, which reads a folder of .url shortcut files and subfolders on disk and
 * reports it to a writer. Each test builds shortcuts in a temporary favourites folder and runs a
 * fresh walk over a FakePlatform, whose beforeFileOperation hook can see or fail each file
 * operation. The test then reads either a PageWriter's HTML body or a RecordingWriter's events.
 * The RecordingHost records each progress text and each pump, and its onPump hook can request
 * cancel, so tests can check the order of showing, pumping and looking at folders. Options start
 * with all link types and subfolders on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "formats/PageWriter.h"
#include "shared/Text.h"
#include "sources/favourites/FavouritesWalk.h"
#include "support/FakePlatform.h"
#include "support/FileTimes.h"
#include "support/RecordingHost.h"
#include "support/RecordingWriter.h"
#include "support/SystemDifferences.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::CanLinkFolders;
using testing::FakePlatform;
using testing::FileNamesMayHoldMarkupCharacters;
using testing::NativePath;
using testing::RecordingHost;
using testing::RecordingWriter;
using testing::TempFolder;

class FavouritesWalkTest : public ::testing::Test {
 protected:
  FavouritesWalkTest() {
    options.linkTypes = LinkTypeSet{{true, true, true, true}};
    options.includeSubfolders = true;
  }

  // The lines of the folder's section between its heading and its end;
  // empty when the section was left out.
  std::string Walk(const std::string& folderName) {
    PageWriter writer(options);
    FavouritesWalk(platform, host, options, favourites.Path(), writer).WalkFolderSection(folderName);
    const std::string head = "<H3>" + EscapeMarkup(folderName) + "</H3>\r\n<P><UL>\r\n";
    const std::string end = "</UL></P>\r\n\r\n";
    std::string body = writer.Body();
    if (body.empty()) return body;
    // The frame is checked, not assumed, so a wrong one shows the whole body.
    EXPECT_TRUE(body.starts_with(head) && body.ends_with(end)) << body;
    return body.substr(head.size(), body.size() - head.size() - end.size());
  }

  // The same walk with a RecordingWriter, returning the calls it saw.
  std::vector<std::string> WalkEvents(const std::string& folderName) {
    RecordingWriter writer;
    FavouritesWalk(platform, host, options, favourites.Path(), writer).WalkFolderSection(folderName);
    return writer.events;
  }

  // Makes a folder symlink at the relative path; a relative target resolves against the link's own
  // folder.
  void Link(const std::string& relative, const std::string& target) {
    std::filesystem::create_directory_symlink(target, favourites / relative);
  }

  TempFolder favourites;
  FakePlatform platform;
  RecordingHost host;
  PageOptions options;
};

TEST_F(FavouritesWalkTest, EscapesNamesAndAddresses) {
  if (!FileNamesMayHoldMarkupCharacters()) GTEST_SKIP() << "this system's file names cannot hold < > \"";
  favourites.WriteShortcut("News/A & B.url", "http://ab/?x=1&y=2");
  favourites.WriteShortcut("News/x.url", "http://x/");
  favourites.WriteShortcut("News/<script>\"q\".url", "http://e/\"><script>alert(1)</script>");
  // The expected order puts <script> first, then A & B, then x, as the byte order of the names
  // would, and the .url ending never shows. In the address, the quote and the angle brackets are
  // escaped, so HREF stays a single attribute.
  EXPECT_EQ(Walk("News"),
            " <LI><A HREF=\"http://e/&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\">"
            "&lt;script&gt;&quot;q&quot;</A></LI>\r\n"
            " <LI><A HREF=\"http://ab/?x=1&amp;y=2\">A &amp; B</A></LI>\r\n"
            " <LI><A HREF=\"http://x/\">x</A></LI>\r\n");

  options.showUrls = true;
  // With showUrls the escaped name comes first, then a dash and the link; only the first 48
  // characters are compared.
  EXPECT_EQ(Walk("News").substr(0, 48), " <LI>&lt;script&gt;&quot;q&quot; - <A HREF=\"http");
}

TEST_F(FavouritesWalkTest, SkipsShortcutsWithoutAnIncludedLink) {
  favourites.WriteShortcut("News/a.url", "http://a/");
  favourites.WriteShortcut("News/b.url", "mailto:b@x");
  favourites.WriteShortcut("News/c.url", "");
  const std::string unreadable = favourites.WriteShortcut("News/d.url", "http://d/");
  favourites.WriteShortcut("News/e.url", "http://e/");
  options.linkTypes = LinkTypeSet{{true, false, false, false}};
  // Only reading d.url fails; even without keeping going, the walk leaves d out and goes on to e.
  // The mailto of b is not an included type and c has no address, so both are skipped.
  platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
    if (operation == "ReadFileStart" && path == unreadable) FakePlatform::Fail("Permission denied", path);
  };
  EXPECT_EQ(Walk("News"),
            " <LI><A HREF=\"http://a/\">a</A></LI>\r\n"
            " <LI><A HREF=\"http://e/\">e</A></LI>\r\n");
}

// News holds links three levels deep, a subfolder whose links are all
// filtered out, an empty one, and one whose only links lie a level deeper.
class NestedFavourites : public FavouritesWalkTest {
 protected:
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
  // Empty and Filtered are absent, because the page leaves out a folder with nothing to show;
  // Weather stays because Deeper under it has a link. Each level adds one space of indent.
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
  // Every folder is shown and pumped, even one with nothing to show, depth first with subfolders
  // in name order: Empty, Filtered, Football.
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
  // Without subfolders only News is shown and read.
  EXPECT_EQ(Walk("News"), " <LI><A HREF=\"http://n/\">n</A></LI>\r\n");
  EXPECT_EQ(host.ProgressTexts(), std::vector<std::string>{"News"});
}

TEST_F(NestedFavourites, AFolderWithNothingToShowYieldsNothing) {
  // A section whose folder has nothing kept writes nothing, so Walk returns empty.
  EXPECT_EQ(Walk("News/Sport/Empty"), "");
  EXPECT_EQ(Walk("News/Sport/Filtered"), "");
}

TEST_F(NestedFavourites, EveryFolderEnteredAfterCancelYieldsNothing) {
  // Cancel is requested at Sport's pump: Sport's contents are not read and its subfolders are
  // never shown, while Weather is still shown as entered but yields nothing.
  host.onPump = [&] {
    if (host.ProgressTexts().back() == NativePath("News/Sport")) host.cancelRequested = true;
  };
  EXPECT_EQ(Walk("News"), " <LI><A HREF=\"http://n/\">n</A></LI>\r\n");
  EXPECT_EQ(host.ProgressTexts(),
            (std::vector<std::string>{"News", NativePath("News/Sport"), NativePath("News/Weather")}));
}

TEST_F(NestedFavourites, AFolderThatCannotBeListedFailsTheWalk) {
  const std::string sport = favourites / "News/Sport";
  // Each of the three operations, failing on Sport alone, must throw PlatformError carrying the
  // platform's message and path.
  for (const char* failing : {"ListShortcutFiles", "ListSubfolders", "IdentifyFolder"}) {
    // The hook is replaced each round, and failing, captured by reference, names that round's
    // operation.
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

// Keeping going, a shortcut or subfolder that cannot be read is named and
// left out, and the walk goes on with the rest.
TEST_F(NestedFavourites, KeepingGoingLeavesOutWhatCannotBeReadAndNamesIt) {
  const std::string unreadable = favourites.WriteShortcut("News/Sport/u.url", "http://u/");
  // These paths are compared with the platform's own, so they use the native separator.
  const std::string football = favourites / NativePath("News/Sport/Football");
  const std::string weather = favourites / NativePath("News/Weather");
  platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
    if (operation == "ReadFileStart" && path == unreadable) FakePlatform::Fail("Permission denied", path);
    if (operation == "ListShortcutFiles" && path == football) FakePlatform::Fail("Permission denied", path);
    if (operation == "IdentifyFolder" && path == weather) FakePlatform::Fail("Input/output error", path);
  };
  PageWriter writer(options);
  std::vector<std::string> leftOut;
  FavouritesWalk walk(platform, host, options, favourites.Path(), writer);
  // With a callback set, each failure's message goes to it in walk order instead of the walk
  // throwing.
  walk.KeepGoing([&](const std::string& failure) { leftOut.push_back(failure); });
  walk.WalkFolderSection("News");
  EXPECT_EQ(leftOut,
            (std::vector<std::string>{"Permission denied: " + unreadable, "Permission denied: " + football,
                                      "Input/output error: " + weather}));
  // Sport keeps s and drops u; Football, whose shortcuts could not be listed, and Weather, which
  // could not be identified, vanish from the page entirely.
  EXPECT_EQ(writer.Body(),
            "<H3>News</H3>\r\n<P><UL>\r\n"
            " <LI><A HREF=\"http://n/\">n</A></LI>\r\n"
            " <LI><B>Sport</B>\r\n"
            " <UL>\r\n"
            "  <LI><A HREF=\"http://s/\">s</A></LI>\r\n"
            " </UL></LI>\r\n"
            "</UL></P>\r\n\r\n");
  // A fresh walk with no callback throws on the same failures.
  EXPECT_THROW(Walk("News"), PlatformError) << "without keeping going";
}

TEST_F(NestedFavourites, ReportsFoldersAndLinksToTheWriterInWalkOrder) {
  // The recorder is told of Empty and Filtered too, each ended with no, though the page writer
  // drops them.
  const std::vector<std::string> expected = {
      "Section(News)",  "Link(n, http://n/)", "Folder(Sport)",   "Link(s, http://s/)", "Folder(Empty)",
      "EndFolder(no)",  "Folder(Filtered)",   "EndFolder(no)",   "Folder(Football)",   "Link(f, http://f/)",
      "EndFolder(yes)", "EndFolder(yes)",     "Folder(Weather)", "Folder(Deeper)",     "Link(d, http://d/)",
      "EndFolder(yes)", "EndFolder(yes)",     "End(yes)",
  };
  EXPECT_EQ(WalkEvents("News"), expected);
}

// A page run pays nothing for dates: the system is asked for them only for a
// writer that wants them, and only for what the writer is told of.
TEST_F(NestedFavourites, AsksForDatesOnlyForAWriterThatWantsThem) {
  // Each path gets its own time, so each reported date points back to its file.
  const std::pair<const char*, UnixSeconds> times[] = {
      {"News", 100},
      {"News/n.url", 101},
      {"News/Sport", 200},
      {"News/Sport/s.url", 201},
      {"News/Sport/Empty", 300},
      {"News/Sport/Filtered", 400},
      {"News/Sport/Football", 500},
      {"News/Weather", 600},
      {"News/Weather/Deeper", 700},
      {"News/Weather/Deeper/d.url", 701},
  };
  for (const auto& [path, modified] : times) testing::SetModificationTime(favourites / path, modified);
  std::vector<std::string> asked;
  const std::string unknown = favourites / "News/Sport/Football/f.url";
  platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
    if (operation != "ModificationTime") return;
    // Records the path relative to favourites, dropping the separator after it.
    asked.push_back(path.substr(favourites.Path().size() + 1));
    // f.url's time cannot be read; the walk reports none for it rather than failing.
    if (path == unknown) FakePlatform::Fail("No such file or directory", path);
  };

  RecordingWriter page;
  FavouritesWalk(platform, host, options, favourites.Path(), page).WalkFolderSection("News");
  // A writer that wants no dates causes no time queries at all.
  EXPECT_EQ(asked, std::vector<std::string>{});
  EXPECT_EQ(page.events[1], "Link(n, http://n/)");

  RecordingWriter dated;
  dated.wantsDates = true;
  FavouritesWalk(platform, host, options, favourites.Path(), dated).WalkFolderSection("News");
  const std::vector<std::string> expected = {
      "Section(News, 100)",       "Link(n, http://n/, 101)", "Folder(Sport, 200)",
      "Link(s, http://s/, 201)",  "Folder(Empty, 300)",      "EndFolder(no)",
      "Folder(Filtered, 400)",    "EndFolder(no)",           "Folder(Football, 500)",
      "Link(f, http://f/, none)", "EndFolder(yes)",          "EndFolder(yes)",
      "Folder(Weather, 600)",     "Folder(Deeper, 700)",     "Link(d, http://d/, 701)",
      "EndFolder(yes)",           "EndFolder(yes)",          "End(yes)",
  };
  EXPECT_EQ(dated.events, expected);
  // x.url is filtered out, so its time is never asked for.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), NativePath("News/Sport/Filtered/x.url")), 0)
      << "the date of a link left out";
}

TEST_F(FavouritesWalkTest, ReportsTheRootsOwnLinksAsItsSection) {
  favourites.WriteShortcut("r.url", "http://r/");
  favourites.WriteShortcut("News/n.url", "http://n/");
  RecordingWriter writer;
  FavouritesWalk(platform, host, options, favourites.Path(), writer).WalkRootSection();
  // The root section reports only the root's own shortcut; the subfolder News is not walked here.
  EXPECT_EQ(writer.events, (std::vector<std::string>{"Root", "Link(r, http://r/)", "End(yes)"}));
  // The root is shown under a fixed label, and no pump is made.
  EXPECT_EQ(host.calls, std::vector<std::string>{"ShowCurrentFolder((Root folder))"});
}

// The folder is shown and the user may cancel before anything of it is
// looked at: a top-level folder removed after start-up fails under its own
// name, and after Cancel not even a folder's identity is asked for.
TEST_F(NestedFavourites, LooksAtAFolderOnlyAfterItsProgressAndCancelTest) {
  std::vector<std::string> order;
  host.onPump = [&] { order.push_back("pump"); };
  platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
    // Records, in order, the pumps and every operation on News itself.
    if (path == favourites / "News") order.push_back(operation);
  };
  Walk("News");
  ASSERT_GE(order.size(), 2u);
  // The pump comes before IdentifyFolder, the first look at the folder.
  EXPECT_EQ(order[0], "pump");
  EXPECT_EQ(order[1], "IdentifyFolder");

  std::vector<std::string> afterCancel;
  // Cancel at the first pump: no file operation of any kind follows, and nothing is written.
  host.onPump = [&] { host.cancelRequested = true; };
  platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
    afterCancel.push_back(operation + " " + path);
  };
  EXPECT_EQ(Walk("News"), "");
  EXPECT_EQ(afterCancel, std::vector<std::string>{});
}

TEST_F(FavouritesWalkTest, ARemovedTopLevelFolderIsShownBeforeItFails) {
  EXPECT_THROW(Walk("Gone"), PlatformError);
  // Gone is shown and pumped before identifying it throws.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"ShowCurrentFolder(Gone)", "PumpEvents()"}));
}

TEST_F(FavouritesWalkTest, AMissingTopLevelFolderFailsTheWalk) { EXPECT_THROW(Walk("Gone"), PlatformError); }

TEST_F(FavouritesWalkTest, EscapesFolderNamesButShowsThemPlainAsProgress) {
  if (!FileNamesMayHoldMarkupCharacters()) GTEST_SKIP() << "this system's file names cannot hold < > \"";
  favourites.WriteShortcut("News/R&D <\"x\">/a.url", "http://a/");
  EXPECT_EQ(Walk("News"),
            " <LI><B>R&amp;D &lt;&quot;x&quot;&gt;</B>\r\n"
            " <UL>\r\n"
            "  <LI><A HREF=\"http://a/\">a</A></LI>\r\n"
            " </UL></LI>\r\n");
  // The progress text keeps the raw characters that the page escaped.
  EXPECT_EQ(host.ProgressTexts().back(), "News/R&D <\"x\">");
}

TEST_F(FavouritesWalkTest, SkipsLinksBackUpTheWalkAndFollowsOthers) {
  if (!CanLinkFolders()) GTEST_SKIP() << "folder links cannot be made here";
  favourites.WriteShortcut("Arts/a.url", "http://a/");
  favourites.WriteShortcut("News/n.url", "http://n/");
  favourites.WriteShortcut("News/Sport/s.url", "http://s/");
  Link("Arts/ToNews", "../News");
  Link("News/Favourites", "..");
  Link("News/Itself", ".");
  Link("News/OtherFolder", "../Arts");
  Link("News/Sport/Up", "..");
  Link("News/Sport/Top", "../..");
  // ToNews, reached inside OtherFolder, leads back to News; Favourites and Top lead to the
  // favourites folder, and Itself and Up lead to News, so all of them are left out. OtherFolder
  // goes sideways to Arts and is followed.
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
