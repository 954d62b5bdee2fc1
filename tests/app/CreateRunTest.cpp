/*
 * Drives RunCreate, which walks a favourites folder tree, or a bookmark file read back, top-level
 * folder by folder. It builds the page body, writes it over the chosen file, then asks whether to
 * view it. The fixture builds a small tree of shortcut files and options selecting all of it but
 * one folder. FakePlatform keeps the dialogs and can fail a named file operation through its
 * beforeFileOperation hook, and RecordingHost logs each host call and lets a test request cancel.
 * Tests check the outcome, the bytes on disk, that only the page is left beside it, and the order
 * of host calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CreateRun.h"
#include "formats/PageWriter.h"
#include "sources/browsers/BookmarkSource.h"
#include "support/FakePlatform.h"
#include "support/RecordingHost.h"
#include "support/RunMessages.h"
#include "support/SystemDifferences.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::CreatedAskToView;
using testing::FailureIntro;
using testing::FakePlatform;
using testing::NativePath;
using testing::NothingFound;
using testing::PathOfFailure;
using testing::ReadFileBytes;
using testing::RecordingHost;
using testing::TempFolder;

// Non-empty and unlike any page a run writes, so finding it afterwards shows the file was neither
// truncated nor replaced.
const std::string OldPage = "<HTML>the old page, which is longer than nothing</HTML>";

// The body the whole tree below gives.
const std::string FullBody =
    "<P><UL> <LI><A HREF=\"http://r/\">R</A></LI>\r\n"
    "</UL></P>\r\n\r\n"
    "<H3>Arts</H3>\r\n<P><UL>\r\n"
    " <LI><A HREF=\"http://a/\">a</A></LI>\r\n"
    "</UL></P>\r\n\r\n"
    "<H3>News</H3>\r\n<P><UL>\r\n"
    " <LI><A HREF=\"http://n/\">n</A></LI>\r\n"
    " <LI><B>Sport</B>\r\n"
    " <UL>\r\n"
    "  <LI><A HREF=\"http://s/\">s</A></LI>\r\n"
    " </UL></LI>\r\n"
    "</UL></P>\r\n\r\n"
    "<H3>Zoo</H3>\r\n<P><UL>\r\n"
    " <LI><A HREF=\"http://z/\">z</A></LI>\r\n"
    "</UL></P>\r\n\r\n";

class CreateRunTest : public ::testing::Test {
 protected:
  CreateRunTest() {
    favourites.WriteShortcut("R.url", "http://r/");
    favourites.WriteShortcut("Arts/a.url", "http://a/");
    favourites.WriteShortcut("News/n.url", "http://n/");
    favourites.WriteShortcut("News/Sport/s.url", "http://s/");
    // Lies in a folder left unticked, so its link must never reach the page.
    favourites.WriteShortcut("Skipped/k.url", "http://k/");
    favourites.WriteShortcut("Zoo/z.url", "http://z/");
    options.linkTypes = LinkTypeSet{{true, true, true, true}};
    options.includeRoot = true;
    options.includeSubfolders = true;
    options.fileName = pages / "Favourites.htm";
    options.pageTitle = "My Links";
    // Pairs of folder name and selected flag; the walk follows this order, so a folder inserted
    // first is met first.
    options.folders = {{"Arts", true}, {"News", true}, {"Skipped", false}, {"Zoo", true}};
  }

  CreateOutcome Run() { return RunCreate(platform, host, favourites.Path(), options); }

  // Wraps in place with the title and the fake clock's time as they are when called, so a test
  // that changes the title must do so before calling this.
  std::string ExpectedPage(const std::string& body = FullBody) {
    std::string page = body;
    WrapPage(page, options.pageTitle, platform.now);
    return page;
  }

  // Everything in the page's folder, hidden files included.
  std::vector<std::string> FilesBesideThePage() const { return testing::NamesIn(pages.Path()); }

  // Makes `operation` on `path` fail the first `times` times it runs.
  void FailFirst(const std::string& operation, const std::string& path, int times = 1) {
    // Replaces any earlier hook. The counter is captured by value and the lambda is mutable, so it
    // counts down across calls: with times 2, the first two matching calls fail and the third goes
    // through. Only the exact operation name and target path match.
    platform.beforeFileOperation = [=, this, left = times](const std::string& op,
                                                           const std::string& target) mutable {
      if (op == operation && target == path && left-- > 0) FakePlatform::Fail("Permission denied", target);
    };
  }

  // The dialog text expected for a "Permission denied" failure on that path.
  std::string FailureText(const std::string& path) const {
    return FailureIntro + "Permission denied: " + path;
  }

  TempFolder favourites;
  // Separate from the favourites, so the page's folder holds only what a run leaves there.
  TempFolder pages;
  FakePlatform platform;
  RecordingHost host;
  PageOptions options;
};

TEST_F(CreateRunTest, WritesThePageAndAsksWhetherToViewIt) {
  // Answers the view question, so the run does not open the page.
  platform.dialogs.Answer(MessageAnswer::No);
  EXPECT_EQ(Run(), CreateOutcome::Written);
  EXPECT_EQ(ReadFileBytes(options.fileName), ExpectedPage());
  EXPECT_EQ(FilesBesideThePage(), std::vector<std::string>{"Favourites.htm"});
  ASSERT_EQ(platform.dialogs.Messages().size(), 1u);
  const auto& question = platform.dialogs.Messages()[0];
  EXPECT_EQ(question.text, CreatedAskToView);
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  // Editing is switched off and cancel enabled before the walk. Each folder shown is followed by
  // an event pump except the root, and Skipped never appears. An empty progress text, cancel
  // disabled and editing back on close the run.
  const std::vector<std::string> expectedCalls = {
      "SetEditing(false)",
      "ClearCancelRequest()",
      "SetCancelEnabled(true)",
      "ShowCurrentFolder((Root folder))",
      "ShowCurrentFolder(Arts)",
      "PumpEvents()",
      "ShowCurrentFolder(News)",
      "PumpEvents()",
      "ShowCurrentFolder(" + NativePath("News/Sport") + ")",
      "PumpEvents()",
      "ShowCurrentFolder(Zoo)",
      "PumpEvents()",
      "ShowCurrentFolder()",
      "SetCancelEnabled(false)",
      "SetEditing(true)",
  };
  EXPECT_EQ(host.calls, expectedCalls);
}

// The tree exported as a bookmark file and read back is a source of its
// own: the page made from it is the page made from the folder, and the run
// shows the same progress.
TEST_F(CreateRunTest, ABookmarkFileOfTheTreeGivesTheSamePage) {
  const std::string bookmarkFile = pages / "bookmarks.html";
  PageOptions exported = options;
  exported.fileName = bookmarkFile;
  platform.dialogs.Answer(MessageAnswer::No);
  ASSERT_EQ(RunCreate(platform, host, favourites.Path(), exported, OutputFormat::Bookmarks),
            CreateOutcome::Written);
  // Saved before clearing, to compare with the second run's calls.
  const std::vector<std::string> folderCalls = host.calls;
  host.calls.clear();

  platform.dialogs.Answer(MessageAnswer::No);
  // The second source is the bookmark file just written, read back through the same fake platform,
  // in the default page format.
  EXPECT_EQ(RunCreate(platform, host, ReadBookmarkFile(platform, bookmarkFile), options),
            CreateOutcome::Written);
  EXPECT_EQ(ReadFileBytes(options.fileName), ExpectedPage());
  EXPECT_EQ(host.calls, folderCalls);
}

TEST_F(CreateRunTest, YesOpensThePage) {
  platform.dialogs.Answer(MessageAnswer::Yes);
  Run();
  // Second-to-last call: the page is opened before editing is switched back on.
  EXPECT_EQ(host.calls.end()[-2], "OpenPage(" + options.fileName + ")");
  EXPECT_EQ(host.calls.back(), "SetEditing(true)");
}

TEST_F(CreateRunTest, ReplacesAnExistingPageCompletely) {
  // Far longer than the new page, so any tail left after the write would show in the bytes read
  // back.
  pages.WriteFile("Favourites.htm", std::string(100000, 'x'));
  platform.dialogs.Answer(MessageAnswer::No);
  Run();
  EXPECT_EQ(ReadFileBytes(options.fileName), ExpectedPage());
  EXPECT_EQ(FilesBesideThePage(), std::vector<std::string>{"Favourites.htm"});
}

TEST_F(CreateRunTest, WritesAPageWhoseNameTakesTheWholeLength) {
  // 251 letters plus ".htm" make a 255-character name, as long as a single name may be on common
  // file systems.
  options.fileName = pages / (std::string(251, 'p') + ".htm");
  platform.dialogs.Answer(MessageAnswer::No);
  Run();
  EXPECT_EQ(ReadFileBytes(options.fileName), ExpectedPage());
}

TEST_F(CreateRunTest, RetryWalksTheFailedFolderAgainAndKeepsTheSectionsBeforeIt) {
  const std::string sport = favourites / "News/Sport";
  FailFirst("ListShortcutFiles", sport);  // after News's own links are in the body
  // The first answer settles the failure box, the second the view question.
  platform.dialogs.Answer(MessageAnswer::Retry);
  platform.dialogs.Answer(MessageAnswer::No);
  Run();
  EXPECT_EQ(ReadFileBytes(options.fileName), ExpectedPage());
  ASSERT_EQ(platform.dialogs.Messages().size(), 2u);
  const auto& failure = platform.dialogs.Messages()[0];
  EXPECT_EQ(failure.text, FailureText(sport));
  EXPECT_EQ(failure.icon, MessageIcon::Exclamation);
  EXPECT_EQ(failure.buttons, MessageButtons::RetryCancel);
  const std::string sportText = NativePath("News/Sport");
  // News and Sport are shown twice because the retry starts News over. The page still matches
  // FullBody, so News's first link is not written twice and the earlier sections are kept without
  // walking them again.
  EXPECT_EQ(host.ProgressTexts(), (std::vector<std::string>{"(Root folder)", "Arts", "News", sportText,
                                                            "News", sportText, "Zoo", ""}));
}

TEST_F(CreateRunTest, RetryReadsTheRootAgain) {
  // The root listing fails twice, so two Retry answers are needed before the third attempt
  // succeeds and the page comes out whole.
  FailFirst("ListShortcutFiles", favourites.Path(), 2);
  platform.dialogs.Answer(MessageAnswer::Retry);
  platform.dialogs.Answer(MessageAnswer::Retry);
  platform.dialogs.Answer(MessageAnswer::No);
  Run();
  EXPECT_EQ(ReadFileBytes(options.fileName), ExpectedPage());
}

TEST_F(CreateRunTest, CancelAfterAFailureWritesNothingAndKeepsTheOldPage) {
  pages.WriteFile("Favourites.htm", OldPage);
  // Each operation on Sport fails once; Cancel ends the run as Failed before Zoo is shown, with
  // the old page and no other file left.
  for (const char* operation : {"ListShortcutFiles", "ListSubfolders", "IdentifyFolder"}) {
    host.calls.clear();
    FailFirst(operation, favourites / "News/Sport");
    platform.dialogs.Answer(MessageAnswer::Cancel);
    EXPECT_EQ(Run(), CreateOutcome::Failed) << operation;
    EXPECT_EQ(ReadFileBytes(options.fileName), OldPage) << operation;
    EXPECT_EQ(FilesBesideThePage(), std::vector<std::string>{"Favourites.htm"}) << operation;
    EXPECT_EQ(host.calls.back(), "SetEditing(true)") << operation;
    const auto shown = host.ProgressTexts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Zoo"), 0) << operation;
  }
  // Messages build up across the loop: one failure box per operation and no view question.
  EXPECT_EQ(platform.dialogs.Messages().size(), 3u);
}

// For a caller that keeps going: a top-level folder, a subfolder and a
// shortcut that cannot be read are left out and told, the rest is written
// without a question about them, and the counts are of the page written.
TEST_F(CreateRunTest, KeepingGoingLeavesOutWhatCannotBeReadAndWritesTheRest) {
  // A folder that does not exist, put first so its failure is the first one told.
  options.folders.insert(options.folders.begin(), {"Gone", true});
  const std::string unreadable = favourites / NativePath("Zoo/z.url");
  const std::string sport = favourites / NativePath("News/Sport");
  // Fails only the read of Zoo's one shortcut and the subfolder listing of Sport.
  platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
    if ((operation == "ReadFileStart" && path == unreadable) ||
        (operation == "ListSubfolders" && path == sport)) {
      FakePlatform::Fail("Permission denied", path);
    }
  };
  RunReport report;
  std::vector<std::string> leftOut;
  // With leaveOut set, failures go to it instead of a Retry/Cancel box, so the only message is the
  // view question.
  report.leaveOut = [&](const std::string& failure) { leftOut.push_back(failure); };
  platform.dialogs.Answer(MessageAnswer::No);
  EXPECT_EQ(RunCreate(platform, host, favourites.Path(), options, OutputFormat::Page, &report),
            CreateOutcome::Written);
  ASSERT_EQ(leftOut.size(), 3u);
  // The text for a folder that does not exist comes from the system, so only its path is compared.
  EXPECT_EQ(PathOfFailure(leftOut[0]), favourites / "Gone");
  EXPECT_EQ(leftOut[1], "Permission denied: " + sport);
  EXPECT_EQ(leftOut[2], "Permission denied: " + unreadable);
  EXPECT_EQ(platform.dialogs.MessageTexts(), std::vector<std::string>{CreatedAskToView});
  // Sport's section is left out whole, and Zoo gets no heading, since its only link could not be
  // read.
  EXPECT_EQ(ReadFileBytes(options.fileName), ExpectedPage("<P><UL> <LI><A HREF=\"http://r/\">R</A></LI>\r\n"
                                                          "</UL></P>\r\n\r\n"
                                                          "<H3>Arts</H3>\r\n<P><UL>\r\n"
                                                          " <LI><A HREF=\"http://a/\">a</A></LI>\r\n"
                                                          "</UL></P>\r\n\r\n"
                                                          "<H3>News</H3>\r\n<P><UL>\r\n"
                                                          " <LI><A HREF=\"http://n/\">n</A></LI>\r\n"
                                                          "</UL></P>\r\n\r\n"));
  EXPECT_EQ(report.counts, (DocumentCounts{3, 3}));
}

TEST_F(CreateRunTest, AFolderRemovedBeforeTheRunFailsItsSection) {
  // Appended after Zoo and never created.
  options.folders.push_back({"Gone", true});
  platform.dialogs.Answer(MessageAnswer::Cancel);
  Run();
  ASSERT_EQ(platform.dialogs.Messages().size(), 1u);
  const std::string& text = platform.dialogs.Messages()[0].text;
  EXPECT_TRUE(text.starts_with(FailureIntro)) << text;
  EXPECT_EQ(PathOfFailure(text), favourites / "Gone");
  // No page existed before, and Cancel at the failure box creates none.
  EXPECT_FALSE(platform.FileExists(options.fileName));
}

TEST_F(CreateRunTest, CancelDuringTheWalkStopsAfterTheCurrentTopLevelFolder) {
  pages.WriteFile("Favourites.htm", OldPage);
  // Runs at each event pump and asks to cancel once Sport is the folder shown.
  host.onPump = [&] {
    if (host.ProgressTexts().back() == NativePath("News/Sport")) host.cancelRequested = true;
  };
  EXPECT_EQ(Run(), CreateOutcome::Cancelled);
  EXPECT_EQ(ReadFileBytes(options.fileName), OldPage);
  EXPECT_EQ(FilesBesideThePage(), std::vector<std::string>{"Favourites.htm"});
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  // Progress stops at Sport: Zoo is never shown, and the run ends Cancelled with no question
  // asked.
  EXPECT_EQ(host.ProgressTexts(),
            (std::vector<std::string>{"(Root folder)", "Arts", "News", NativePath("News/Sport")}));
  EXPECT_EQ(host.calls.back(), "SetEditing(true)");
}

// Cancel works at the next folder's event pump: from then on no folder is
// identified or listed and no shortcut read, however much of the tree is left.
TEST_F(CreateRunTest, AfterCancelNothingMoreIsListedOrRead) {
  favourites.WriteShortcut("News/Sport/Deep/d.url", "http://d/");
  favourites.WriteShortcut("News/Weather/w.url", "http://w/");
  host.onPump = [&] {
    if (host.ProgressTexts().back() == NativePath("News/Sport")) host.cancelRequested = true;
  };
  std::vector<std::string> readAfterCancel;
  // Records every file operation once cancel has been asked; none may come.
  platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
    if (!host.cancelRequested) return;
    readAfterCancel.push_back(operation + " " + path);
  };
  Run();
  EXPECT_EQ(readAfterCancel, std::vector<std::string>{});
  // Weather, already known from News's listing, is still shown before its pump sees the cancel;
  // Deep never is, as Sport's subfolders are not listed once cancel is asked.
  EXPECT_EQ(host.ProgressTexts(),
            (std::vector<std::string>{"(Root folder)", "Arts", "News", NativePath("News/Sport"),
                                      NativePath("News/Weather")}));
}

// A cancel that comes in while the root's own links are read (from a
// signal, say) still stops a run that has no folder to walk after them.
TEST_F(CreateRunTest, CancelDuringTheRootSectionStopsARunOfTheRootAlone) {
  pages.WriteFile("Favourites.htm", OldPage);
  // Unticking every folder leaves only the root section to walk.
  for (auto& folder : options.folders) folder.selected = false;
  platform.beforeFileOperation = [&](const std::string& operation, const std::string&) {
    // Asks to cancel at the first shortcut read, in the middle of the root's own links.
    if (operation == "ReadFileStart") host.cancelRequested = true;
  };
  EXPECT_EQ(Run(), CreateOutcome::Cancelled);
  EXPECT_EQ(ReadFileBytes(options.fileName), OldPage);
  EXPECT_EQ(FilesBesideThePage(), std::vector<std::string>{"Favourites.htm"});
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  EXPECT_EQ(host.calls.back(), "SetEditing(true)");
}

TEST_F(CreateRunTest, NoMatchingFavouritesLeavesAnExistingPageUntouched) {
  pages.WriteFile("Favourites.htm", OldPage);
  const struct {
    const char* what;
    bool includeRoot;
    bool anyTicked;
    LinkTypeSet types;
  } cases[] = {
      {"nothing chosen", false, false, LinkTypeSet{{true, true, true, true}}},
      {"nothing of the chosen type", true, true, LinkTypeSet{{false, true, false, false}}},
  };
  // The first case chooses no root and no folder; the second ticks everything but allows only the
  // second link type, which none of the tree's shortcuts is.
  for (const auto& c : cases) {
    // Clears the answers and messages of the previous case.
    platform.dialogs = {};
    host.calls.clear();
    options.includeRoot = c.includeRoot;
    for (auto& folder : options.folders) folder.selected = c.anyTicked;
    options.linkTypes = c.types;
    // Answers the information box that says nothing was found.
    platform.dialogs.Answer(MessageAnswer::Ok);
    EXPECT_EQ(Run(), CreateOutcome::NothingFound) << c.what;
    EXPECT_EQ(ReadFileBytes(options.fileName), OldPage) << c.what;
    ASSERT_EQ(platform.dialogs.Messages().size(), 1u) << c.what;
    EXPECT_EQ(platform.dialogs.Messages()[0].text, NothingFound);
    EXPECT_EQ(platform.dialogs.Messages()[0].icon, MessageIcon::Information);
    EXPECT_EQ(platform.dialogs.Messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(host.calls.back(), "SetEditing(true)") << c.what;
  }
}

// Each step of writing the page fails once.
class FailedWriting : public CreateRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedWriting, CancelLeavesTheOldPageAndNoTemporaryFile) {
  pages.WriteFile("Favourites.htm", OldPage);
  FailFirst(GetParam(), options.fileName);
  platform.dialogs.Answer(MessageAnswer::Cancel);
  EXPECT_EQ(Run(), CreateOutcome::Failed);
  EXPECT_EQ(ReadFileBytes(options.fileName), OldPage);
  EXPECT_EQ(FilesBesideThePage(), std::vector<std::string>{"Favourites.htm"});
  ASSERT_EQ(platform.dialogs.Messages().size(), 1u);
  EXPECT_EQ(platform.dialogs.Messages()[0].text, FailureText(options.fileName));
  EXPECT_EQ(host.calls.back(), "SetEditing(true)");
}

TEST_P(FailedWriting, RetryWritesTheWholePage) {
  pages.WriteFile("Favourites.htm", OldPage);
  bool failed = false;
  platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
    // std::exchange returns the old flag and sets it, so only the first matching operation fails,
    // on whatever path it names.
    if (operation != GetParam() || std::exchange(failed, true)) return;
    // A write that fails halfway leaves part of the page behind.
    if (operation == std::string("WriteOutput")) platform.WriteOutputWithoutInjection("<HTML>half a pa");
    FakePlatform::Fail("No space left on device", path);
  };
  platform.dialogs.Answer(MessageAnswer::Retry);
  platform.dialogs.Answer(MessageAnswer::No);
  Run();
  EXPECT_EQ(ReadFileBytes(options.fileName), ExpectedPage());
  EXPECT_EQ(FilesBesideThePage(), std::vector<std::string>{"Favourites.htm"});
}

// One instance per writing step; each name is matched against the operation name the fake platform
// passes to its hook.
INSTANTIATE_TEST_SUITE_P(Steps, FailedWriting,
                         ::testing::Values("OpenOutput", "WriteOutput", "CloseOutput", "ReplaceWithOutput"));

}  // namespace
}  // namespace linkmere
