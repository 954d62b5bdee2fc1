/*
 * Drives RunCommandLine end to end through the shared fixture on real temporary folders. Each test
 * arranges a FakePlatform, often with a beforeFileOperation hook that throws a named failure just
 * before one file operation, runs a command line, and checks the status, the exact text on
 * standard output and standard error, the files left in the pages folder and the settings store.
 * Run puts --create and -o with the fixture's page in front of the arguments, while RunAsTyped
 * passes them unchanged, so tests of other modes or of -o itself use RunAsTyped. The statuses
 * expected are 0 for success, 1 for a failed run, 2 for a refused usage or input, 4 for a run that
 * left things out, and -1 when the window is chosen.
 */
#include <algorithm>
#include <regex>

#include "app/Documents.h"
#include "cli/CommandLineRunnerFixture.h"
#include "cli/CommandLineTexts.h"
#include "cli/System.h"
#include "support/ChromiumBookmarksFile.h"

namespace linkmere {
namespace {

using testing::Answer;
using testing::CommandLineRunnerTest;
using testing::FakePlatform;
using testing::NamesIn;
using testing::OldPage;
using testing::ReadFileBytes;

// Prefix of every message on standard error, built from the command's name so that no expectation
// spells the name out.
const std::string Name = std::string(CommandName) + ": ";

// The expected outcome is the same whichever write step fails: status 1, one message naming the
// page, the old page byte for byte, and Favourites.htm as the only name in the folder, so no
// temporary file is left beside it.
TEST_F(CommandLineRunnerTest, AFailedWriteLeavesTheOldPageAndNoTemporaryFile) {
  for (const std::string step : {"OpenOutput", "WriteOutput", "CloseOutput", "ReplaceWithOutput"}) {
    SCOPED_TRACE(step);
    // The old page is put back before each step, so each case starts from the same bytes.
    pages.WriteFile("Favourites.htm", OldPage);
    // The hook captures step by reference and throws only before the operation with that name;
    // every other file operation goes ahead on the real folder.
    platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
      if (operation == step) FakePlatform::Fail("Permission denied", path);
    };
    const Answer answer = Run({});
    EXPECT_EQ(answer.status, 1);
    EXPECT_EQ(answer.err, Name +
                              "The following error occurred while creating the favourites page:\n\n"
                              "Permission denied: " +
                              page + "\n");
    EXPECT_EQ(ReadFileBytes(page), OldPage);
    EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"Favourites.htm"});
  }
}

// The status stays 0 even when the browser cannot start: the failure only adds its own line in
// front of the closing line, and the page is still recorded as opened.
TEST_F(CommandLineRunnerTest, TheBrowserIsStartedOnlyWithOpenAndItsFailureKeepsTheStatus) {
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    bool openFails;
    std::vector<std::string> opened;
    std::string err;
  } cases[] = {
      {"no --open", {}, false, {}, ""},
      {"--open", {"--open"}, false, {page}, ""},
      {"a browser that cannot start",
       {"--open"},
       true,
       {page},
       Name + std::string(BrowserFailureMessage) + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // opened and openFails live on the fixture's platform and carry over between cases, so both
    // are set again before each run.
    platform.opened.clear();
    platform.openFails = c.openFails;
    const Answer answer = Run(c.arguments);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, c.err + Wrote());
    EXPECT_EQ(platform.opened, c.opened);
    EXPECT_FALSE(ReadFileBytes(page).empty());
  }
}

// One line on standard error for every format, none with --quiet.
TEST_F(CommandLineRunnerTest, AWrittenFileIsSaidWithItsLinksAndFolders) {
  // The fixture holds Home.url, News/n.url and News/Sport/s.url; --no-subfolders drops News/Sport
  // and gives 2 links in 2 folders, and adding --no-root also drops Home.url, which leaves 1 link
  // in 1 folder.
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{}, Wrote()},
      {{"--no-subfolders"}, Wrote("2 links in 2 folders")},
      {{"--no-root", "--no-subfolders"}, Wrote("1 link in 1 folder")},
      {{"--format", "bookmarks"}, Wrote()},
      {{"--quiet"}, ""},
  };
  for (const auto& c : cases) {
    const Answer answer = Run(c.arguments);
    EXPECT_EQ(answer.status, 0);
    // The arguments are printed with a failure because these cases carry no trace of their own.
    EXPECT_EQ(answer.err, c.err) << ::testing::PrintToString(c.arguments);
  }
}

// "-o -": the page's bytes on standard output and nothing else, no file, no
// closing line; the stored file name stays.
TEST_F(CommandLineRunnerTest, ADashWritesThePageToStandardOutput) {
  // RunAsTyped, because Run would add -o with the page file; --save and --title make the store
  // part of what is checked.
  const Answer answer = RunAsTyped({"--create", "-o", "-", "--save", "--title", "Out"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.err, "");
  // The page is expected with CRLF line ends and no line break after its closing tag.
  EXPECT_TRUE(answer.out.starts_with("<HTML>\r\n\r\n<!-- Page compiled by Linkmere -->\r\n")) << answer.out;
  EXPECT_TRUE(answer.out.ends_with("</BODY>\r\n\r\n</HTML>")) << answer.out;
  EXPECT_NE(answer.out.find("<TITLE>Out</TITLE>"), std::string::npos);
  EXPECT_NE(answer.out.find("http://s/"), std::string::npos);
  // Nothing appears under pages, so the dash is not taken as a file name there.
  EXPECT_TRUE(NamesIn(pages.Path()).empty());
  EXPECT_EQ(platform.store["Defaults"]["Title"], "Out");
  // A File Name entry is stored, and it is not one made for standard output; its value is left
  // unchecked otherwise.
  EXPECT_EQ(platform.store["Defaults"].count("File Name"), 1u);
  EXPECT_EQ(platform.store["Defaults"]["File Name"].find("standard-output"), std::string::npos);
}

// A folder given as the page is refused by name, an empty name as empty,
// with nothing written beside it.
TEST_F(CommandLineRunnerTest, AnExistingFolderOrAnEmptyNameAsThePageIsRefused) {
  // The full path and the bare name 'site' are both expected to be found as a folder, so the bare
  // name is looked up against the pages folder that the run is given.
  const std::string folder = pages.MakeFolder("site");
  const struct {
    std::string given;
    std::string problem;
  } cases[] = {
      {folder, "'" + folder + "' is a folder"},
      {"site", "'site' is a folder"},
      {"", "the file name is empty"},
  };
  for (const auto& c : cases) {
    const Answer answer = RunAsTyped({"--create", "-o", c.given});
    EXPECT_EQ(answer.status, 2);
    // Only the start of standard error is compared, since further lines may follow the problem.
    EXPECT_TRUE(answer.err.starts_with(Name + "--output: " + c.problem + "\n")) << answer.err;
    // The folder is the only name in pages afterwards: nothing was written beside it.
    EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"site"});
  }
}

TEST_F(CommandLineRunnerTest, ChoicesThatCannotBeStoredAreSaidAndThePageIsStillWritten) {
  // The store refuses every write; the expected run still ends with status 0, the store's reason
  // put in brackets ahead of the closing line.
  platform.storeFails = true;
  const Answer answer = Run({"--save"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.err,
            Name + "the choices were not stored (The settings store cannot be written)\n" + Wrote());
  EXPECT_FALSE(ReadFileBytes(page).empty());
}

// With nobody to answer Retry: each folder or shortcut that cannot be read
// is named and left out, the rest written, and the status says so.
TEST_F(CommandLineRunnerTest, KeepGoingLeavesOutWhatCannotBeReadAndSaysSo) {
  const std::string sport = favourites / "News/Sport";
  const std::string homeShortcut = favourites / "Home.url";
  // Two failures are injected: listing the subfolders of News/Sport, and reading the start of
  // Home.url.
  platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
    if ((operation == "ListSubfolders" && path == sport) ||
        (operation == "ReadFileStart" && path == homeShortcut)) {
      FakePlatform::Fail("Permission denied", path);
    }
  };
  // --all-folders walks News and News/Sport as well; with Home.url and News/Sport left out, only
  // News/n.url remains, hence 1 link in 1 folder.
  const Answer kept = Run({"--keep-going", "--all-folders"});
  // Status 4 rather than 0 tells that the page was written but something was left out.
  EXPECT_EQ(kept.status, 4);
  // Home.url's line is expected before News/Sport's, and both come before the closing line.
  EXPECT_EQ(kept.err, Name + "left out: Permission denied: " + homeShortcut + "\n" + Name +
                          "left out: Permission denied: " + sport + "\n" + Wrote("1 link in 1 folder"));
  const std::string written = ReadFileBytes(page);
  EXPECT_NE(written.find("http://n/"), std::string::npos);
  EXPECT_EQ(written.find("http://s/"), std::string::npos);

  // Without it the unreadable subfolder fails the run, and the shortcut is silently no link.
  pages.WriteFile("Favourites.htm", OldPage);
  // Without --keep-going the unreadable subfolder ends the run with status 1 and the old page
  // stays in place.
  const Answer stopped = Run({"--all-folders"});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_EQ(ReadFileBytes(page), OldPage);

  // With the hook removed, --keep-going has nothing to leave out and the status is 0.
  platform.beforeFileOperation = nullptr;
  EXPECT_EQ(Run({"--keep-going", "--all-folders"}).status, 0) << "nothing left out";
}

TEST_F(CommandLineRunnerTest, NoArgumentLeavesEverythingToTheWindow) {
  // No arguments at all: RunCommandLine returns no status, seen here as -1, and prints nothing,
  // leaving the run to the window.
  const Answer answer = RunAsTyped({});
  EXPECT_EQ(answer.status, -1);
  EXPECT_EQ(answer.out + answer.err, "");
  EXPECT_TRUE(NamesIn(pages.Path()).empty());
}

TEST_F(CommandLineRunnerTest, HelpAndVersionGoToStandardOutputWithStatusZero) {
  const Answer help = RunAsTyped({"--help"});
  EXPECT_EQ(help.status, 0);
  // The help goes to standard output unchanged, exactly as HelpText builds it.
  EXPECT_EQ(help.out, HelpText());
  EXPECT_EQ(help.err, "");

  const Answer version = RunAsTyped({"--version"});
  EXPECT_EQ(version.status, 0);
  // Built by appending: GCC 12 at -O3 takes "^" + std::string(...) for an
  // overlapping copy of an impossible size (a false -Wrestrict alarm).
  std::string versionLine = "^";
  versionLine += CommandName;
  versionLine += " [0-9]+\\.[0-9]+\\.[0-9]+\n";
  // The version must start the output as the name, a space and three numbers separated by dots,
  // followed by a line break.
  EXPECT_TRUE(std::regex_search(version.out, std::regex(versionLine))) << version.out;
  EXPECT_NE(version.out.find("\nLicense MIT"), std::string::npos) << version.out;
  EXPECT_EQ(version.err, "");
  EXPECT_TRUE(NamesIn(pages.Path()).empty());
}

TEST_F(CommandLineRunnerTest, AUsageErrorGoesToStandardErrorWithStatusTwo) {
  // An unknown type value is refused with status 2: the problem on one line, then a line that
  // points to --help, and nothing on standard output.
  const Answer answer = RunAsTyped({"--create", "--types", "gopher"});
  EXPECT_EQ(answer.status, 2);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, Name +
                            "--types: 'gopher' is not a type of link (use web, ftp, file or other)\n"
                            "Try '" +
                            CommandName + " --help' for more information.\n");
  EXPECT_TRUE(NamesIn(pages.Path()).empty());
}

TEST_F(CommandLineRunnerTest, ListFoldersPrintsTheTicksAndNamesAndWritesNothing) {
  // A stored n for News is expected to come out as that folder's tick.
  platform.store["Folders"]["News"] = "n";
  // One line per top-level folder: the tick, a tab, then the name; Home.url is a link and
  // News/Sport is nested, so News is the only line.
  const Answer answer = RunAsTyped({"--list-folders"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.out, "n\tNews\n");
  EXPECT_EQ(answer.err, "");
  EXPECT_TRUE(NamesIn(pages.Path()).empty());
}

// A browser's bookmarks, by its word: its own folders are the top-level
// folders, every one ticked, the stored ticks left for the favourites.
TEST_F(CommandLineRunnerTest, ABrowsersBookmarksAreASourceByItsWord) {
  // BrowserPlace gives the first profile place of the word's browser under the test's home, where
  // the run's environment points HOME and the application data variables, so the file is found by
  // the word alone.
  const std::string bookmarks = home.WriteFile(BrowserPlace("chromium"), testing::ChromiumBookmarksFixture());
  // This stored n does not reach the browser's folders: all three still list as y.
  platform.store["Folders"]["Other bookmarks"] = "n";
  EXPECT_EQ(RunAsTyped({"--list-folders", "--from", "chromium"}).out,
            "y\tBookmarks bar\ny\tOther bookmarks\ny\tMobile bookmarks\n");

  // --folder chooses one top-level folder and --no-root keeps the root's links out; the expected
  // HTML escapes &, double quotes and angle brackets in both the address and the title.
  const Answer answer =
      Run({"--from", "chromium", "--folder", "Bookmarks bar", "--types", "web", "--no-root"});
  EXPECT_EQ(answer.status, 0) << answer.err;
  const std::string written = ReadFileBytes(page);
  EXPECT_NE(written.find("<H3>Bookmarks bar</H3>\r\n<P><UL>\r\n"
                         " <LI><A HREF=\"https://tj.example/?a=1&amp;b=2\">Tom &amp; &quot;Jerry&quot; "
                         "&lt;b&gt;</A></LI>\r\n"
                         " <LI><B>News</B>\r\n"),
            std::string::npos)
      << written;
  // The folder that was not chosen must not appear anywhere in the page.
  EXPECT_EQ(written.find("Other bookmarks"), std::string::npos);

  // The same file named by its path, whatever its name.
  EXPECT_EQ(RunAsTyped({"--list-folders", "--from", bookmarks}).out,
            "y\tBookmarks bar\ny\tOther bookmarks\ny\tMobile bookmarks\n");
  // A folder is a favourites folder, as --favourites gives it.
  EXPECT_EQ(RunAsTyped({"--list-folders", "--from", favourites.Path()}).out, "y\tNews\n");
}

TEST_F(CommandLineRunnerTest, ABrowserSourceIsNeverStoredAndAnUnknownFileIsNamed) {
  home.WriteFile(BrowserPlace("chromium"), testing::ChromiumBookmarksFixture());
  // --save together with a browser source is a usage error with status 2, and nothing at all
  // reaches the store.
  const Answer saved = Run({"--from", "chromium", "--save"});
  EXPECT_EQ(saved.status, 2);
  EXPECT_NE(saved.err.find("--save: a browser's bookmarks are never stored"), std::string::npos) << saved.err;
  EXPECT_TRUE(platform.store.empty());

  const std::string notes = pages.WriteFile("notes.txt", "just notes");
  // A plain text file given to --from is refused with status 2, and the message lists every kind
  // of source that the run reads.
  const Answer unknown = Run({"--from", notes});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err,
            Name + "\"" + notes +
                "\" holds no favourites that Linkmere knows: it is neither a favourites folder, a "
                "bookmark file (HTML), a Chromium-family Bookmarks file nor Firefox's places.sqlite\n");

  // A browser word with no profile file under the test's home is refused with status 2, and the
  // message uses the browser's display name.
  const Answer missing = Run({"--from", "vivaldi"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, Name +
                             "No bookmarks of Vivaldi were found: it has no default profile with bookmarks "
                             "in its usual places here\n");
  // notes.txt is the only name left: none of the three refused runs wrote a page.
  EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"notes.txt"});
}

TEST_F(CommandLineRunnerTest, ListSourcesPrintsTheBrowsersFoundWithTheirLinks) {
  // With no profile file under the test's home the listing is a single sentence.
  EXPECT_EQ(RunAsTyped({"--list-sources"}).out, "No browser's bookmarks were found.\n");
  const std::string bookmarks = home.WriteFile(BrowserPlace("brave"), testing::ChromiumBookmarksFixture());
  const Answer answer = RunAsTyped({"--list-sources"});
  EXPECT_EQ(answer.status, 0);
  // Word, path and link count are separated by tabs; the fixture's bookmarks count as 3 links.
  EXPECT_EQ(answer.out, "brave\t" + bookmarks + "\t3 links\n");
  EXPECT_TRUE(NamesIn(pages.Path()).empty());
}

// Each line keeps its three columns: why a file cannot be read goes to
// standard error, once. Nothing read at all is a refused input.
TEST_F(CommandLineRunnerTest, ListSourcesTellsWhyAFileCannotBeReadApartFromItsLine) {
  // A file at the browser's place whose text is in no bookmark format.
  const std::string unread = home.WriteFile(BrowserPlace("edge"), "no bookmarks here");
  const std::string why = Name + "\"" + unread + "\" holds no favourites that Linkmere knows";
  Answer answer = RunAsTyped({"--list-sources"});
  // Status 2 when none of the listed files could be read.
  EXPECT_EQ(answer.status, 2);
  EXPECT_EQ(answer.out, "edge\t" + unread + "\tcannot be read\n");
  EXPECT_TRUE(answer.err.starts_with(why)) << answer.err;
  // Exactly one line break on standard error: the reason is given once, apart from the line in the
  // listing.
  EXPECT_EQ(std::count(answer.err.begin(), answer.err.end(), '\n'), 1) << answer.err;

  const std::string bookmarks = home.WriteFile(BrowserPlace("brave"), testing::ChromiumBookmarksFixture());
  answer = RunAsTyped({"--list-sources"});
  // Once another browser's file reads, the status is 0 again, while the unreadable file keeps its
  // line and its reason.
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.out, "edge\t" + unread + "\tcannot be read\nbrave\t" + bookmarks + "\t3 links\n");
  EXPECT_TRUE(answer.err.starts_with(why)) << answer.err;
}

}  // namespace
}  // namespace linkmere
