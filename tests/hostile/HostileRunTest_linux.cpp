/*
 * Runs a create over the hostile tree as the unprivileged user and checks the page. The first test
 * takes the failure path: two questions answered Retry then Cancel, leaving the old page
 * untouched. The second uses the readable tree: each expected line is counted, the totals of
 * anchors, folder items, headings and lists must match, and no "<" may start anything outside
 * PageTags.
 */
#include <sys/stat.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "hostile/HostileFavourites.h"
#include "shared/Text.h"
#include "support/RunMessages.h"

namespace linkmere::testing {
namespace {

// The page's own tags; any other "<" in it would be markup made from a name or an address.
const std::vector<std::string> PageTags = {
    "<HTML>",  "</HTML>", "<!-- ",      "<HEAD>", "</HEAD>", "<TITLE>", "</TITLE>", "<META NAME=\"", "<BODY>",
    "</BODY>", "<H2>",    "</H2>",      "<H3>",   "</H3>",   "<P>",     "</P>",     "<UL>",          "</UL>",
    "<LI>",    "</LI>",   "<A HREF=\"", "</A>",   "<B>",     "</B>",    "<I>",      "</I>",          "<HR>",
};

// At each "<", checks whether one of the page's own tags starts there. If none does, it keeps up
// to 60 bytes from that point for the failure message.
std::vector<std::string> StrayMarkup(const std::string& page) {
  std::vector<std::string> stray;
  for (auto at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
    const bool known = std::any_of(PageTags.begin(), PageTags.end(), [&](const std::string& tag) {
      return page.compare(at, tag.size(), tag) == 0;
    });
    if (!known) stray.push_back(page.substr(at, 60));
  }
  return stray;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Steps past the whole match, so the count never includes overlapping matches.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

using HostileRunTest = HostileFavouritesTest;

// The user makes the unreadable folder readable before pressing Retry, and
// cancels when told the removed folder is gone.
TEST_F(HostileRunTest, TheRunEndsAskingAboutWhatItCannotReadWithTheSystemsReason) {
  // Before the first message is recorded, the locked folder is opened, so Retry can read it. The
  // second message, about the removed folder, is then cancelled.
  platform.dialogs.beforeAnswer = [&](const std::string&) {
    if (platform.dialogs.Messages().empty()) ::chmod(LockedFolder().c_str(), 0755);
  };
  RunUnprivileged({MessageAnswer::Retry, MessageAnswer::Cancel});

  EXPECT_EQ(platform.dialogs.MessageTexts(),
            (std::vector<std::string>{FailureIntro + "Permission denied: " + LockedFolder(),
                                      FailureIntro + "No such file or directory: " + RemovedFolder()}));
  for (const auto& shown : platform.dialogs.Messages()) {
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    EXPECT_EQ(shown.buttons, MessageButtons::RetryCancel);
  }
  const auto progress = host.ProgressTexts();
  // The progress text for the locked folder appears once for the failed walk and once for the
  // retry.
  EXPECT_EQ(std::count(progress.begin(), progress.end(), "Files/Locked"), 2)
      << "Retry walks the folder again";
  EXPECT_EQ(host.calls.back(), "SetEditing(true)");
  // Cancelling leaves the old page as it was, with nothing else written beside it.
  EXPECT_EQ(ReadFileBytes(PagePath()), OldPage);
  EXPECT_EQ(FilesBesideThePage(), std::vector<std::string>{"Favourites.htm"});
}

TEST_F(HostileRunTest, EveryReadableShortcutBecomesOneLinkWhereverTheWalkReachesIt) {
  const std::string page = CreatePageOfReadableTree();
  ASSERT_EQ(platform.dialogs.MessageTexts(), std::vector<std::string>{CreatedAskToView});
  EXPECT_EQ(FilesBesideThePage(), std::vector<std::string>{"Favourites.htm"});

  std::size_t links = 0;
  for (const ExpectedLink& link : expectedLinks) {
    for (const std::size_t depth : link.depths) {
      // Places is how often this depth appears in the link's list. For s.url's {1, 2} each depth
      // must hold exactly one line.
      const auto places = std::count(link.depths.begin(), link.depths.end(), depth);
      EXPECT_EQ(CountLines(page, LinkLine(link, depth)), places) << link.name << " at depth " << depth;
      ++links;
    }
  }
  EXPECT_EQ(Count(page, "<A HREF="), links + 1) << "one anchor per link, and the program's own";

  std::size_t folderItems = 0;
  for (const ExpectedFolder& folder : expectedFolders) {
    for (const std::size_t depth : folder.depths) {
      EXPECT_EQ(CountLines(page, FolderItemLines(folder, depth)), 1u) << folder.name << " at depth " << depth;
      ++folderItems;
    }
  }
  EXPECT_EQ(Count(page, "<LI><B>"), folderItems) << "a folder with nothing to show leaves no trace";
  for (const std::string& section : expectedSections) {
    EXPECT_EQ(Count(page, SectionHeading(section)), 1u) << section;
  }
  EXPECT_EQ(Count(page, "<H3>"), expectedSections.size());
  // One list for the root, one per section, and one opened by each folder item.
  EXPECT_EQ(Count(page, "<UL>"), 1 + expectedSections.size() + folderItems);

  EXPECT_EQ(StrayMarkup(page), std::vector<std::string>{});
  // Addresses from the unreadable shortcut, the locked and removed folders and the large file must
  // not leak into the page.
  for (const char* unread : {"unreadable.example", "locked.example", "removed.example", "base.example"}) {
    EXPECT_EQ(page.find(unread), std::string::npos) << unread;
  }
}

}  // namespace
}  // namespace linkmere::testing
