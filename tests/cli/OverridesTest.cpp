/*
 * Tests ApplyOverrides, which lays a --create request over the stored PageOptions. A field the
 * request gives replaces the stored one, and a field it leaves unset keeps the stored one.
 * Stored() and Create() give each test the same start: fixed choices over three folders, and a
 * request with only its mode set. A folder name that cannot be found yields a UsageError and
 * leaves the options untouched; an optional third argument changes the message's wording to a
 * browser's bookmarks. How folder names are matched depends on PathsIgnoreCase.
 */
#include <gtest/gtest.h>

#include "cli/CommandLineRunner.h"
#include "shared/Text.h"

namespace linkmere {
namespace {

// Stored choices over the folders Alpha (ticked), Beta and Gamma (not ticked).
PageOptions Stored() {
  PageOptions options;
  // Only the web-site type is ticked, so a request that gives link types can be seen to replace
  // the whole set rather than add to it.
  options.linkTypes[LinkType::WebSites] = true;
  options.target = LinkTarget::TopFrame;
  // A frame name is kept although the target is the top frame, so a test can see it survive a
  // change to a target that has no name.
  options.targetFrame = "side";
  options.includeRoot = true;
  options.fileName = "/home/ann/Favourites.htm";
  options.pageTitle = "My Favourite Links";
  // Only Alpha is ticked, so --folder can be seen to tick exactly the named folders: Alpha has to
  // end up unticked when it is not named.
  options.folders = {{"Alpha", true}, {"Beta", false}, {"Gamma", false}};
  return options;
}

CommandLineRequest Create() {
  // Every field except the mode stays unset, and ApplyOverrides has to read that as "keep the
  // stored choice".
  CommandLineRequest request;
  request.mode = CommandLineMode::Create;
  return request;
}

TEST(ApplyOverrides, WhatIsNotGivenKeepsTheStoredChoice) {
  PageOptions options = Stored();
  // nullopt means there is no usage error. The comparison after it relies on PageOptions'
  // operator== covering every field.
  EXPECT_EQ(ApplyOverrides(Create(), options), std::nullopt);
  EXPECT_EQ(options, Stored());
}

TEST(ApplyOverrides, WhatIsGivenReplacesTheStoredChoice) {
  CommandLineRequest request = Create();
  request.fileName = "page.htm";
  request.pageTitle = "Links";
  request.includeRoot = false;
  request.includeSubfolders = true;
  // The whole set of four flags is replaced, not merged: the stored web-site tick is lost.
  request.linkTypes = LinkTypeSet{{false, true, true, false}};
  // A TargetChoice carries its frame name with it, so one override sets both target and
  // targetFrame.
  request.target = TargetChoice{LinkTarget::NamedFrame, "main"};
  request.showUrls = true;

  // Expected is Stored() with exactly the given fields changed, so a field the override touched by
  // mistake shows up in the comparison.
  PageOptions expected = Stored();
  expected.fileName = "page.htm";
  expected.pageTitle = "Links";
  expected.includeRoot = false;
  expected.includeSubfolders = true;
  expected.linkTypes = LinkTypeSet{{false, true, true, false}};
  expected.target = LinkTarget::NamedFrame;
  expected.targetFrame = "main";
  expected.showUrls = true;

  PageOptions options = Stored();
  EXPECT_EQ(ApplyOverrides(request, options), std::nullopt);
  EXPECT_EQ(options, expected);

  // Another place keeps the stored frame name, as the window does.
  request.target = TargetChoice{LinkTarget::NewWindow, ""};
  options = Stored();
  ApplyOverrides(request, options);
  EXPECT_EQ(options.target, LinkTarget::NewWindow);
  EXPECT_EQ(options.targetFrame, "side");
}

TEST(ApplyOverrides, FolderTicksExactlyTheNamedFoldersAndAllFoldersTicksEveryOne) {
  CommandLineRequest request = Create();
  // The folders are named out of the table's order and Alpha is left out. The result keeps the
  // stored order, unticks Alpha and ticks Beta and Gamma.
  request.folders = {"Gamma", "Beta"};
  PageOptions options = Stored();
  ApplyOverrides(request, options);
  EXPECT_EQ(options.folders, (std::vector<FolderEntry>{{"Alpha", false}, {"Beta", true}, {"Gamma", true}}));

  request = Create();
  // --all-folders ticks each listed folder, and Alpha's tick stays as it was. The list itself
  // keeps its names and order.
  request.allFolders = true;
  options = Stored();
  ApplyOverrides(request, options);
  EXPECT_EQ(options.folders, (std::vector<FolderEntry>{{"Alpha", true}, {"Beta", true}, {"Gamma", true}}));
}

TEST(ApplyOverrides, AFolderNameThatIsNotListedIsAUsageErrorThatNamesTheKindOfFolder) {
  CommandLineRequest request = Create();
  // Beta exists and a title is given, but Delta does not exist. The error must keep even these
  // valid parts from being applied, so the options still equal Stored() afterwards.
  request.folders = {"Beta", "Delta"};
  request.pageTitle = "Links";
  PageOptions options = Stored();
  EXPECT_EQ(ApplyOverrides(request, options),
            UsageError{"--folder: the favourites folder has no folder 'Delta'"});
  EXPECT_EQ(options, Stored());
  // With the third argument true, the message speaks of a browser's bookmarks; the options are
  // again left untouched.
  EXPECT_EQ(ApplyOverrides(request, options, true),
            UsageError{"--folder: the browser's bookmarks have no folder 'Delta'"});
  EXPECT_EQ(options, Stored());
}

// As the system matches names: byte for byte on Linux, letter case ignored
// (beyond ASCII too) on Windows.
TEST(ApplyOverrides, AFolderNameIsMatchedAsTheSystemMatchesNames) {
  CommandLineRequest request = Create();
  // Both names differ from the stored "Beta" and "Gamma" in letter case only.
  request.folders = {"beta", "GAMMA"};
  PageOptions options = Stored();
  options.folders.push_back({"\xC3\x89t\xC3\xA9", false});  // "Ete" with accents, upper case first
  const std::optional<UsageError> error = ApplyOverrides(request, options);
  // PathsIgnoreCase picks the expectations for the system the test runs on, so this one test
  // covers both ways of matching.
  if (PathsIgnoreCase) {
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(options.folders,
              (std::vector<FolderEntry>{
                  {"Alpha", false}, {"Beta", true}, {"Gamma", true}, {"\xC3\x89t\xC3\xA9", false}}));
    // This is the stored name with the case of every letter turned around, including the two
    // accented letters of two bytes each, so the match has to fold case beyond A to Z.
    request.folders = {"\xC3\xA9T\xC3\x89"};
    EXPECT_EQ(ApplyOverrides(request, options), std::nullopt);
    EXPECT_TRUE(options.folders.back().selected);
  } else {
    // The message names 'beta', the first of the given names that does not match.
    EXPECT_EQ(error, UsageError{"--folder: the favourites folder has no folder 'beta'"});
  }
}

}  // namespace
}  // namespace linkmere
