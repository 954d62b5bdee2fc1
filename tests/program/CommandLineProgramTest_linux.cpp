// The program's command line as a user runs it: a process of its own with
// no display, real favourites folders, and the window's settings store in a
// temporary settings folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "FavouritesTree.h"
#include "app/CreateRun.h"
#include "platform/qt/QtSettingsStore.h"
#include "program/ProgramRun_linux.h"
#include "settings/Choices.h"
#include "shared/Text.h"
#include "support/FakePlatform.h"
#include "support/KeptPage.h"
#include "support/PlacesDatabase.h"
#include "support/RecordingHost.h"
#include "support/StandInOpener.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::NamesIn;
using testing::ProgramAnswer;
using testing::ProgramRuns;
using testing::ReadFileBytes;
using testing::TempFolder;

// Every run through Create names this folder explicitly, so those tests never rely on discovering
// the favourites folder.
const std::string Favourites = testing::KeptPageFavourites();
const std::string OldPage = "<HTML>the old page</HTML>";

// Standard error holds nothing but the one line that tells `file` was written.
bool SaysWritten(const std::string& err, const std::string& file) {
  // regex_match needs the whole of `err` to be that single line. "links?" and "folders?" accept
  // the singular forms. ends_with then pins the exact file named.
  static const std::regex written("linkmere: wrote [0-9]+ links? in [0-9]+ folders? to [^\n]*\n");
  return std::regex_match(err, written) && err.ends_with(" to " + file + "\n");
}

// The page with its time and date of creation, which differ from run to
// run, taken out of the footer; a page without that footer is returned whole.
std::string WithoutMoment(const std::string& page) {
  // Matches a two-digit hour and minute, a one- or two-digit day, a capitalised month name and a
  // four-digit year. format_first_only replaces only the first such footer.
  static const std::regex moment(" at [0-9]{2}:[0-9]{2} on [0-9]{1,2} [A-Z][a-z]+ [0-9]{4}</I><HR></P>");
  return std::regex_replace(page, moment, " at {moment}</I><HR></P>",
                            std::regex_constants::format_first_only);
}

// The choices in the store at the start of each test: the kept page's.
PageOptions StoredChoices(const std::string& pageFolder) {
  // The page goes to Stored.htm in the pages folder. Of the four folders, the listing test shows
  // that only Unticked is stored unticked.
  return testing::KeptPageChoices(JoinPath(pageFolder, "Stored.htm"),
                                  {"Computing", "news & sport", "Travel", "Unticked"});
}

// The page the application layer writes for these choices, as the window's run writes it.
std::string ApplicationPage(PageOptions options) {
  // The page is written into a folder of its own, so comparing it with the program's output leaves
  // the pages folder alone. The folder is removed once the page has been read.
  TempFolder folder;
  options.fileName = folder / "page.htm";
  FakePlatform platform;
  testing::RecordingHost host;
  // Every message box the run raises is answered No.
  platform.dialogs.Answer(MessageAnswer::No);
  RunCreate(platform, host, Favourites, options);
  return ReadFileBytes(options.fileName);
}

class CommandLineProgram : public ::testing::Test {
 protected:
  CommandLineProgram() {
    // The fixture's store is pointed at the same folder the program reads, and the choices are
    // saved there. storedBytes then lets each test prove that a run without --save left the file
    // byte for byte as it was.
    store.SetStoreFolder(program.config);
    SaveChoices(store, stored);
    storedBytes = ReadFileBytes(StoreFile());
  }

  std::string StoreFile() const { return JoinPath(program.config, "Linkmere.conf"); }

  // The choices the window would now start with, on the fixture's folders.
  PageOptions ChoicesTheWindowLoads() {
    FakePlatform fake;
    const Platform platform{fake, fake, store, fake.dialogs, fake, fake, fake};
    PageOptions loaded = LoadChoices(platform);
    // LoadChoices leaves folders empty, so each stored folder's tick is looked up and appended in
    // stored's order. This keeps the result comparable with expectations built from `stored`.
    for (const FolderEntry& folder : stored.folders) {
      loaded.folders.push_back({folder.name, IsFolderSelected(store, folder.name)});
    }
    return loaded;
  }

  ProgramAnswer Create(std::vector<std::string> arguments) const {
    // The caller's arguments follow these three.
    arguments.insert(arguments.begin(), {"--create", "--favourites", Favourites});
    return program.Run(arguments);
  }

  TempFolder pages;
  ProgramRuns program{pages.Path()};
  QtSettingsStore store;
  // Built from pages.Path(), so it must stay declared after `pages`. The constructor body uses it
  // after every member is initialised.
  const PageOptions stored = StoredChoices(pages.Path());
  std::string storedBytes;
};

TEST_F(CommandLineProgram, TheStoredChoicesMakeTheWindowsPage) {
  const ProgramAnswer answer = Create({});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.out, "");
  // The stored choices give 9 links in 6 folders. No progress line appears because standard error
  // is no terminal.
  EXPECT_EQ(answer.err, "linkmere: wrote 9 links in 6 folders to " + stored.fileName +
                            "\n");  // no progress: standard error is no terminal
  const std::string keptPage = testing::KeptPage();
  ASSERT_FALSE(keptPage.empty());
  EXPECT_EQ(WithoutMoment(ReadFileBytes(stored.fileName)), WithoutMoment(keptPage));
  // This confirms the kept page has a footer that WithoutMoment actually removes.
  EXPECT_NE(WithoutMoment(keptPage), keptPage);
  // Only the page is left in the folder, with no other files beside it.
  EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"Stored.htm"});
  EXPECT_EQ(ReadFileBytes(StoreFile()), storedBytes);
}

TEST_F(CommandLineProgram, EachOverrideChangesThatRunOnly) {
  const std::string otherPage = pages / "Other.htm";
  const struct {
    std::vector<std::string> arguments;
    std::function<void(PageOptions&)> change;
  } cases[] = {
      {{"-o", otherPage}, [&](PageOptions& o) { o.fileName = otherPage; }},
      {{"--title", "Given <b>title</b>"}, [](PageOptions& o) { o.pageTitle = "Given  b title /b"; }},
      {{"--folder", "Travel", "--folder", "Unticked"},
       [](PageOptions& o) {
         // Only the two named folders end up ticked, and all others are unticked.
         for (FolderEntry& folder : o.folders)
           folder.selected = folder.name == "Travel" || folder.name == "Unticked";
       }},
      {{"--all-folders"},
       [](PageOptions& o) {
         for (FolderEntry& folder : o.folders) folder.selected = true;
       }},
      {{"--no-root"}, [](PageOptions& o) { o.includeRoot = false; }},
      {{"--no-subfolders"}, [](PageOptions& o) { o.includeSubfolders = false; }},
      {{"--types", "ftp,file"},
       [](PageOptions& o) {
         // "ftp,file" sets types 1 and 2 of the four. The --save test shows that "web" is type 0.
         o.linkTypes = LinkTypeSet{{false, true, true, false}};
       }},
      {{"--target", "new"}, [](PageOptions& o) { o.target = LinkTarget::NewWindow; }},
      {{"--target", "frame:side"}, [](PageOptions& o) { o.targetFrame = "side"; }},
      {{"--no-show-addresses"}, [](PageOptions& o) { o.showUrls = false; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    PageOptions expected = stored;
    c.change(expected);
    const std::string expectedPage = WithoutMoment(ApplicationPage(expected));
    // When the page goes to the same file, the expected page must differ from the stored choices'
    // page. Otherwise the case would prove nothing.
    if (expected.fileName == stored.fileName) {
      ASSERT_NE(expectedPage, WithoutMoment(ApplicationPage(stored))) << "the case changes nothing";
    }
    const ProgramAnswer answer = Create(c.arguments);
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(SaysWritten(answer.err, expected.fileName)) << answer.err;
    EXPECT_EQ(WithoutMoment(ReadFileBytes(expected.fileName)), expectedPage);
    // Each case's page is removed, so the next case starts with an empty folder.
    std::filesystem::remove(expected.fileName);
  }
  // No override reaches the store.
  EXPECT_EQ(ReadFileBytes(StoreFile()), storedBytes);
}

// The window starts with what --save stored; the favourites folder is never stored.
TEST_F(CommandLineProgram, SaveMakesTheChoicesTheWindows) {
  // The bare "Saved" gets .htm added and lands in the pages folder. The title " Saved " is stored
  // trimmed as "Saved".
  const ProgramAnswer answer =
      Create({"--save", "-o", "Saved", "--title", " Saved ", "--folder", "Unticked", "--no-subfolders",
              "--types", "web", "--target", "top", "--no-show-addresses"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_TRUE(SaysWritten(answer.err, pages / "Saved.htm")) << answer.err;
  PageOptions expected = stored;
  expected.fileName = pages / "Saved.htm";
  expected.pageTitle = "Saved";
  // --folder ticks the named folder alone, and the other three are stored unticked.
  expected.folders = {{"Computing", false}, {"news & sport", false}, {"Travel", false}, {"Unticked", true}};
  expected.includeSubfolders = false;
  expected.linkTypes = LinkTypeSet{{true, false, false, false}};
  expected.target = LinkTarget::TopFrame;
  expected.showUrls = false;
  EXPECT_EQ(ChoicesTheWindowLoads(), expected);
  EXPECT_EQ(ReadFileBytes(StoreFile()).find("favourites-ascii"), std::string::npos);
  EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"Saved.htm"});
}

// A settings file that cannot be read cleanly is kept aside, and --save says
// so, naming both files.
TEST_F(CommandLineProgram, SaveOverADamagedSettingsFileNamesBothFiles) {
  // The bytes include NULs, so the length of 17 is given explicitly and the file is written in
  // binary.
  const std::string garbage(
      "\x7F"
      "ELF\0\0\xFF\xFE garbage",
      17);
  std::ofstream(StoreFile(), std::ios::binary | std::ios::trunc) << garbage;
  const ProgramAnswer answer = Create({"--save", "--title", "Kept"});
  EXPECT_EQ(answer.status, 0);
  const std::string said = "linkmere: the settings file could not be read cleanly; it was kept as " +
                           StoreFile() + ".damaged, and the choices were stored in a new " + StoreFile() +
                           "\n";
  // starts_with is used because the line saying the page was written follows this message.
  EXPECT_TRUE(answer.err.starts_with(said)) << answer.err;
  EXPECT_EQ(ReadFileBytes(StoreFile() + ".damaged"), garbage);
  EXPECT_NE(ReadFileBytes(StoreFile()).find("Title=Kept"), std::string::npos);
}

// A bookmark file goes where it is told; with --save the other choices are
// kept, but never its name (nor the format), so the window's page stays the page.
TEST_F(CommandLineProgram, ABookmarkFileGoesOnlyWhereItIsToldAndIsNeverStored) {
  const ProgramAnswer answer =
      Create({"--save", "--format", "bookmarks", "-o", "favourites.html", "--title", "Marks"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_TRUE(SaysWritten(answer.err, pages / "favourites.html")) << answer.err;
  const std::string file = ReadFileBytes(pages / "favourites.html");
  EXPECT_TRUE(file.starts_with("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n")) << file.substr(0, 80);
  EXPECT_NE(file.find("<TITLE>Marks</TITLE>"), std::string::npos);
  // The bookmark format has no <LI> list items, unlike the page.
  EXPECT_EQ(file.find("<LI>"), std::string::npos);
  // Only the title is stored. The file name and the format keep their stored values.
  PageOptions expected = stored;
  expected.pageTitle = "Marks";
  EXPECT_EQ(ChoicesTheWindowLoads(), expected);
  EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"favourites.html"});
}

// The program reads Firefox's database through the system's SQLite, which
// it finds only when a run needs it.
TEST_F(CommandLineProgram, FirefoxsDatabaseMakesThePage) {
  TempFolder firefox;
  const std::string database = firefox / "places.sqlite";
  {
    testing::PlacesDatabase places(database);
    places.AddBookmark(testing::PlacesDatabase::Toolbar, "Tom & Jerry", "https://tj.example/?a=1");
  }
  const ProgramAnswer answer =
      program.Run({"--create", "--from", database, "--all-folders", "-o", "marks.htm"});
  EXPECT_EQ(answer.status, 0) << answer.err;
  EXPECT_TRUE(SaysWritten(answer.err, pages / "marks.htm")) << answer.err;
  const std::string page = ReadFileBytes(pages / "marks.htm");
  EXPECT_NE(page.find("<H3>Bookmarks Toolbar</H3>"), std::string::npos) << page;
  // The ampersand in the name is escaped as &amp;, and the address goes into HREF with its query
  // unchanged.
  EXPECT_NE(page.find("<LI>Tom &amp; Jerry - <A HREF=\"https://tj.example/?a=1\""), std::string::npos)
      << page;
}

TEST_F(CommandLineProgram, ABareNameIsInTheCurrentFolderAndAnOldPageIsReplaced) {
  pages.WriteFile("links.htm", OldPage);
  // "links" gains .htm, the old page is overwritten, and no other file is left beside it.
  const ProgramAnswer answer = Create({"-o", "links"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(WithoutMoment(ReadFileBytes(pages / "links.htm")), WithoutMoment(ApplicationPage(stored)));
  EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"links.htm"});
}

// Without --favourites, the favourites folder is found as at start-up.
TEST_F(CommandLineProgram, ListFoldersPrintsTheTicksAsStoredAndWritesNothing) {
  // A Favorites link in the program's home lets the run without --favourites find the folder.
  std::filesystem::create_directory_symlink(Favourites, JoinPath(program.home, "Favorites"));
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--list-folders", "--favourites", Favourites},
        std::vector<std::string>{"--list-folders"}}) {
    const ProgramAnswer answer = program.Run(arguments);
    EXPECT_EQ(answer.status, 0);
    // Each line is the stored tick, y or n, then a tab, then the folder's name.
    EXPECT_EQ(answer.out, "y\tComputing\ny\tnews & sport\ny\tTravel\nn\tUnticked\n");
    EXPECT_EQ(answer.err, "");
  }
  EXPECT_TRUE(NamesIn(pages.Path()).empty());
  EXPECT_EQ(ReadFileBytes(StoreFile()), storedBytes);
}

TEST_F(CommandLineProgram, EachRefusalHasItsStatusAndMessageAndWritesNothing) {
  const std::string missing = pages / "missing";
  const std::string noFavourites =
      "linkmere: no favourites folder was found (neither ~/Favorites nor the Wine prefix's); give it with "
      "--favourites DIR\n";
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    // 2 is for a usage error or a refused choice, and 3 is for a run that matched nothing.
    int status;
    std::string err;
  } cases[] = {
      {"usage error",
       {"--create", "--favourites", Favourites, "--folder", "Nowhere"},
       2,
       "linkmere: --folder: the favourites folder has no folder 'Nowhere'\n"
       "Try 'linkmere --help' for more information.\n"},
      {"refused title",
       {"--create", "--favourites", Favourites, "--title", " <> "},
       2,
       "linkmere: You haven't specified a title for the page.\n"},
      {"refused file name",
       {"--create", "--favourites", Favourites, "-o", "a|b"},
       2,
       "linkmere: The specified file name is not valid.\n"},
      {"the page's folder missing",
       {"--create", "--favourites", Favourites, "-o", missing + "/page.htm"},
       2,
       "linkmere: the folder for the output file doesn't exist: " + missing + "\n"},
      {"the favourites folder missing",
       {"--create", "--favourites", missing},
       2,
       "linkmere: the favourites folder doesn't exist: " + missing + "\n"},
      {"listing a missing favourites folder",
       {"--list-folders", "--favourites", missing},
       2,
       "linkmere: the favourites folder doesn't exist: " + missing + "\n"},
      {"an empty file name",
       {"--create", "--favourites", Favourites, "-o", ""},
       2,
       "linkmere: --output: the file name is empty\n"
       "Try 'linkmere --help' for more information.\n"},
      {"no favourites folder", {"--create"}, 2, noFavourites},
      {"no favourites folder to list", {"--list-folders"}, 2, noFavourites},
      {"nothing matched",
       {"--create", "--favourites", Favourites, "--no-root", "--folder", "Unticked", "--types", "ftp"},
       3,
       "linkmere: No favourites were found matching the specified criteria.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramAnswer answer = program.Run(c.arguments);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.err, c.err);
    EXPECT_EQ(answer.out, "");
    // No refusal writes any page.
    EXPECT_TRUE(NamesIn(pages.Path()).empty());
  }
  EXPECT_EQ(ReadFileBytes(StoreFile()), storedBytes);
}

// The default program is started and its verdict waited for.
TEST_F(CommandLineProgram, OpenStartsTheBrowserAndItsFailureKeepsTheStatus) {
  TempFolder opener;
  const std::string noted = opener / "noted";
  // While `standIn` lives, --open starts it, and NotingTargetIn makes it write the opened path
  // into `noted`.
  const testing::StandInOpener standIn(opener, testing::StandInOpener::NotingTargetIn(noted));
  ProgramAnswer answer = Create({"--open"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_TRUE(SaysWritten(answer.err, stored.fileName)) << answer.err;
  EXPECT_EQ(ReadFileBytes(noted), stored.fileName);

  // The script exits with status 3. The run still ends with status 0, but the browser message
  // comes before the written line.
  standIn.Script("exit 3");
  answer = Create({"--open"});
  EXPECT_EQ(answer.status, 0);
  const std::string browserFailure = "linkmere: Sorry, the web browser could not be loaded.\n";
  EXPECT_TRUE(answer.err.starts_with(browserFailure) &&
              SaysWritten(answer.err.substr(browserFailure.size()), stored.fileName))
      << answer.err;
}

// A tree large enough that a signal sent once the program has its handlers
// comes long before the walk is over.
class InterruptedProgram : public CommandLineProgram {
 protected:
  // The tree is made once for the whole suite and is removed after its last test.
  static void SetUpTestSuite() {
    tree = std::make_unique<TempFolder>();
    bench::MakeFavouritesTree(Tree(), 20000);
  }
  static void TearDownTestSuite() { tree.reset(); }
  static std::string Tree() { return *tree / "Favorites"; }

  static std::unique_ptr<TempFolder> tree;
};

// The static member needs this one definition outside the class.
std::unique_ptr<TempFolder> InterruptedProgram::tree;

TEST_F(InterruptedProgram, ASignalEndsTheRunWithNothingWritten) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    pages.WriteFile("Favourites.htm", OldPage);
    const pid_t running =
        program.Start({"--create", "--favourites", Tree(), "--all-folders", "-o", pages / "Favourites.htm"});
    // The signal is sent only once the program has its handlers, so it meets the program's own
    // handling rather than arriving before it is set up.
    testing::WaitForSignalHandlers(running);
    ::kill(running, signal);
    const ProgramAnswer answer = program.Wait(running);
    // The status is 128 plus the signal's number, so SIGINT (2) gives 130.
    EXPECT_EQ(answer.status, 128 + signal);
    EXPECT_EQ(answer.err, "");
    // The old page stays as it was and no partial file is left, so the page is replaced only by a
    // finished run.
    EXPECT_EQ(ReadFileBytes(pages / "Favourites.htm"), OldPage);
    EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"Favourites.htm"});
  }
}

// On a terminal: one line, drawn over itself and taken away at the end.
TEST_F(InterruptedProgram, ProgressShowsOnATerminalUnlessQuiet) {
  const std::string page = pages / "Favourites.htm";
  ProgramAnswer answer =
      program.RunOnTerminal({"--create", "--favourites", Tree(), "--all-folders", "-o", page});
  EXPECT_EQ(answer.status, 0);
  // The progress line starts with a carriage return and ends with ESC [K, so each update redraws
  // the same line and erases what was left of the longer one before it.
  EXPECT_TRUE(answer.out.starts_with("\r0 shortcuts read; reading (Root folder)\x1b[K")) << answer.out;
  // The line is taken away before the closing line, the only one that stays.
  const auto closing = answer.out.rfind("\r\x1b[K");
  // The last "\r\x1b[K" erases the progress line. Its four characters are skipped to reach the
  // closing line, and the terminal's "\r\n" endings are turned back into "\n" before it is
  // checked.
  ASSERT_NE(closing, std::string::npos) << answer.out;
  // No newline comes before the erase, so every progress update stayed on one line.
  EXPECT_EQ(answer.out.substr(0, closing).find('\n'), std::string::npos);
  EXPECT_TRUE(SaysWritten(ReplaceAll(answer.out.substr(closing + 4), "\r\n", "\n"), page)) << answer.out;
  EXPECT_FALSE(ReadFileBytes(page).empty());

  std::filesystem::remove(page);
  // With --quiet, standard output stays empty, without even the closing line. This run has no
  // --all-folders, so the stored ticks choose the folders.
  answer = program.RunOnTerminal({"--create", "--quiet", "--favourites", Tree(), "-o", page});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.out, "");
  EXPECT_FALSE(ReadFileBytes(page).empty());
}

}  // namespace
}  // namespace linkmere
