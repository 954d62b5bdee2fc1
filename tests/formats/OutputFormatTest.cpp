/*
 * Checks the table of output formats. Each row's name parses back to its format, and RowOf finds
 * that very row. The writer each row makes produces a document of one link holding a fragment that
 * no other format's document holds. ExpectedDocuments gives each format that fragment and whether
 * its writer wants dates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "formats/OutputFormat.h"
#include "support/FakePlatform.h"

namespace linkmere {
namespace {

TEST(OutputFormat, IsNamedAsTheCommandLineTakesIt) {
  EXPECT_EQ(ParseOutputFormat("page"), OutputFormat::Page);
  EXPECT_EQ(ParseOutputFormat("bookmarks"), OutputFormat::Bookmarks);
  for (const OutputFormatRow& row : OutputFormatRows()) {
    EXPECT_EQ(ParseOutputFormat(row.name), row.format) << row.name;
    // Addresses are compared, not values, so RowOf has to return the table's own row rather than
    // an equal copy.
    EXPECT_EQ(&RowOf(row.format), &row) << row.name;
  }
  // Only exact names parse: a change of case, a singular form or another common name all yield
  // nullopt.
  for (const char* other : {"", "Page", "BOOKMARKS", "bookmark", "html"}) {
    EXPECT_EQ(ParseOutputFormat(other), std::nullopt) << other;
  }
}

// What each format's document of one link "a" to http://a/ holds, and that
// format's only.
struct ExpectedDocument {
  OutputFormat format;
  bool wantsDates;
  const char* linkText;
};

// Each fragment is kept unique to its format. For example, the Page line stops before the link
// text, and the Web line uses lower-case tags, so neither matches the other's document.
const ExpectedDocument ExpectedDocuments[] = {
    {OutputFormat::Page, false, "a - <A HREF=\"http://a/\">"},
    {OutputFormat::Bookmarks, true, "<DT><A HREF=\"http://a/\">a</A>\n"},
    {OutputFormat::Web, false, "<li>a - <a href=\"http://a/\">http://a/</a></li>"},
    {OutputFormat::Csv, true, "\r\n,a,http://a/,\r\n"},
    {OutputFormat::Json, true, "{\"type\": \"link\", \"name\": \"a\", \"address\": \"http://a/\"}"},
    {OutputFormat::Markdown, false, "- a - [http://a/](<http://a/>)\n"},
    {OutputFormat::Urls, false, "http://a/\n"},
};

// Each format's writer makes its own document of the same links.
TEST(OutputFormat, MakesTheWriterOfEachFormat) {
  testing::FakePlatform platform;
  PageOptions options;
  // showUrls is turned on so that formats able to show a link's address do so, and their fragments
  // include it.
  options.showUrls = true;
  for (const OutputFormatRow& row : OutputFormatRows()) {
    const auto expected = std::find_if(std::begin(ExpectedDocuments), std::end(ExpectedDocuments),
                                       [&](const ExpectedDocument& e) { return e.format == row.format; });
    // A format added to the table without an entry here fails at once instead of passing
    // unchecked.
    ASSERT_NE(expected, std::end(ExpectedDocuments)) << row.name;
    const auto writer = MakeWriter(row.format, options, platform);
    writer->BeginRootSection();
    writer->AddLink("a", "http://a/", std::nullopt);
    writer->EndSection(true);
    const std::string document = writer->Finish("T", Moment{}).Joined();
    EXPECT_EQ(writer->WantsDates(), expected->wantsDates) << row.name;
    for (const ExpectedDocument& other : ExpectedDocuments) {
      // Each fragment must appear exactly when it belongs to this row, so a format whose output
      // holds another format's text also fails.
      EXPECT_EQ(document.find(other.linkText) != std::string::npos, &other == &*expected) << row.name << ":\n"
                                                                                          << document;
    }
  }
}

}  // namespace
}  // namespace linkmere
