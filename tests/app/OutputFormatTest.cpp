/*
 * Checks that output formats parse from their command-line names and that each builds its own
 * writer. ParseOutputFormat must agree with the OutputFormatRows table. Each writer is driven
 * through one root section holding one link before Finish gives the document.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/OutputFormat.h"
#include "support/FakePlatform.h"

namespace linkmere {
namespace {

TEST(OutputFormat, IsNamedAsTheCommandLineTakesIt) {
  EXPECT_EQ(ParseOutputFormat("page"), OutputFormat::Page);
  EXPECT_EQ(ParseOutputFormat("bookmarks"), OutputFormat::Bookmarks);
  for (const OutputFormatRow& row : OutputFormatRows()) {
    EXPECT_EQ(ParseOutputFormat(row.name), row.format) << row.name;
    // Compares addresses, so RowOf must return the table's own row.
    EXPECT_EQ(&RowOf(row.format), &row) << row.name;
  }
  // Only the exact lower-case names parse; other case, a shorter word or an empty string give
  // nullopt.
  for (const char* other : {"", "Page", "BOOKMARKS", "bookmark", "html"}) {
    EXPECT_EQ(ParseOutputFormat(other), std::nullopt) << other;
  }
}

// Each format's writer makes its own document of the same links.
TEST(OutputFormat, MakesTheWriterOfEachFormat) {
  testing::FakePlatform platform;
  PageOptions options;
  options.showUrls = true;
  for (const OutputFormat format : {OutputFormat::Page, OutputFormat::Bookmarks}) {
    const auto writer = MakeWriter(format, options, platform);
    writer->BeginRootSection();
    writer->AddLink("a", "http://a/", std::nullopt);
    writer->EndSection(true);
    const std::string document = writer->Finish("T", Moment{});
    const bool bookmarks = format == OutputFormat::Bookmarks;
    // Only the bookmark writer asks for dates.
    EXPECT_EQ(writer->WantsDates(), bookmarks);
    EXPECT_EQ(document.starts_with("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"), bookmarks);
    EXPECT_NE(document.find(bookmarks ? "<DT><A HREF=\"http://a/\">a</A>\n" : "a - <A HREF=\"http://a/\">"),
              std::string::npos)
        << document;
  }
}

}  // namespace
}  // namespace linkmere
