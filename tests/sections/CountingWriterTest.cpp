/*
 * Checks that CountingWriter's link and folder counts follow the page it wraps. Sections and
 * subfolders ended with false add nothing, and work dropped back to a mark is uncounted. The link
 * count equals the anchors in the page body.
 */
#include <gtest/gtest.h>

#include <string>

#include "formats/PageWriter.h"
#include "sections/CountingWriter.h"

namespace linkmere {
namespace {

// The counts follow what the page holds: folders without links and work
// dropped for a retry count for nothing.
TEST(CountingWriter, CountsTheLinksAndFoldersTheDocumentShows) {
  PageWriter page(PageOptions{});
  CountingWriter writer(page);
  writer.BeginRootSection();
  writer.AddLink("r", "http://r/", std::nullopt);
  writer.EndSection(true);
  writer.BeginFolderSection("Empty", std::nullopt);
  writer.BeginSubfolder("Nothing", std::nullopt);
  writer.EndSubfolder(false);
  writer.EndSection(false);
  writer.BeginFolderSection("News", std::nullopt);
  writer.AddLink("n", "http://n/", std::nullopt);
  writer.BeginSubfolder("Sport", std::nullopt);
  writer.AddLink("s", "http://s/", std::nullopt);
  writer.EndSubfolder(true);
  writer.EndSection(true);
  // Links r, n and s, and three folders; Empty and Nothing, ended with false, add nothing.
  EXPECT_EQ(writer.Counts(), (DocumentCounts{3, 3}));

  // The point DropSince rolls the page and the counts back to.
  const std::size_t mark = writer.Mark();
  writer.BeginFolderSection("Arts", std::nullopt);
  writer.AddLink("a", "http://a/", std::nullopt);
  writer.DropSince(mark);  // a failure, then Retry
  EXPECT_EQ(writer.Counts(), (DocumentCounts{3, 3}));
  writer.BeginFolderSection("Arts", std::nullopt);
  writer.AddLink("a", "http://a/", std::nullopt);
  writer.EndSection(true);
  // Only the repeated Arts section counts: one link and one folder more.
  EXPECT_EQ(writer.Counts(), (DocumentCounts{4, 4}));

  const std::string body = page.Body();
  std::size_t anchors = 0;
  // Every link is written as an anchor, so counting "<A HREF=" gives the links shown.
  for (auto at = body.find("<A HREF="); at != std::string::npos; at = body.find("<A HREF=", at + 1))
    ++anchors;
  EXPECT_EQ(anchors, writer.Counts().links);
}

}  // namespace
}  // namespace linkmere
