#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "sections/FavouritesWriter.h"
#include "shared/PageOptions.h"
#include "support/FakePlatform.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

namespace linkmere::testing {

// A link the page of the hostile tree must hold: its name and address as the
// page writes them, and the depth of every place the walk reaches it.
struct ExpectedLink {
  std::string name;
  std::string address;
  std::vector<std::size_t> depths;
};

// A subfolder that must appear as a list item, by its name as the page
// writes it, at each depth where the walk reaches it.
struct ExpectedFolder {
  std::string name;
  std::vector<std::size_t> depths;
};

// A favourites folder holding what years of copying, other programs and
// hostile web sites leave in one: names and addresses made to break out of
// markup, odd files of every kind, links that loop, a very deep chain of
// folders, an unreadable shortcut, an unreadable subfolder and a ticked
// top-level folder removed after the window listed it. Every link of the
// page, with every folder, is known in advance.
class HostileFavouritesTest : public ::testing::Test {
 protected:
  HostileFavouritesTest();

  // A create run as the unprivileged user; `answers` are queued first.
  void RunUnprivileged(const std::vector<MessageAnswer>& answers);
  // The page of the tree without the unreadable subfolder and the removed
  // folder: what a user gets who deals with both.
  std::string CreatePageOfReadableTree();
  // The bookmark file of that tree, walked as a run walks it; its path.
  std::string CreateBookmarksOfReadableTree();
  // The document `writer` makes of that tree, walked so, in the file
  // `fileName` beside the page; its path.
  std::string CreateDocumentOfReadableTree(FavouritesWriter& writer, const std::string& fileName);

  std::string LockedFolder() const;
  std::string RemovedFolder() const;
  std::string PagePath() const { return options.fileName; }

  // Every name in the page's folder, hidden ones included.
  std::vector<std::string> FilesBesideThePage() const;

  // Each line the page must hold for a link or a subfolder at `depth`.
  std::string LinkLine(const ExpectedLink& link, std::size_t depth) const;
  static std::string FolderItemLines(const ExpectedFolder& folder, std::size_t depth);
  static std::string SectionHeading(const std::string& escapedName);

  std::vector<ExpectedLink> expectedLinks;
  std::vector<ExpectedFolder> expectedFolders;
  std::vector<std::string> expectedSections;  // headings of the top-level folders, as written

  TempFolder favourites;
  TempFolder pages;
  FakePlatform platform;
  RecordingHost host;
  PageOptions options;

  static const std::string OldPage;
  static const std::string EscapedTargetAttribute;

 private:
  void BuildOddNames();
  void BuildOddAddresses();
  void BuildOddFiles();
  void BuildLoops();
  void BuildDeepChain();
  void ListTopLevelFoldersThenRemoveOne();
  void MakeTreeReadable();

  void AddLink(const std::string& file, const std::string& address, std::string escapedName,
               std::string escapedAddress, std::vector<std::size_t> depths = {1});
};

// How often `text` starts a line of `page`: preceded by anything but the
// space that indents a deeper line.
std::size_t CountLines(const std::string& page, const std::string& text);

}  // namespace linkmere::testing
