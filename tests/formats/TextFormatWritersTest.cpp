/*
 * Drives each text format writer through one shared walk and compares the joined result of Finish
 * with the exact text expected. The walk exercises the common contract: a section or subfolder
 * ended with false leaves nothing, and DropSince with a position from Mark discards what followed
 * it, so a section can be begun again. Separate tables test the CSV cell, JSON string, Markdown
 * text and Markdown destination escapers on their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "formats/CsvWriter.h"
#include "formats/JsonWriter.h"
#include "formats/MarkdownWriter.h"
#include "formats/UrlListWriter.h"
#include "support/FakePlatform.h"

namespace linkmere {
namespace {

using testing::FakePlatform;

// A fixed moment keeps Finish independent of the clock; none of the expected texts in this file
// shows it.
const Moment Now{2002, 6, 5, 14, 5};

// The same walk for every format: a root link, a folder whose empty
// subfolder and empty sibling section leave no trace, a link two folders
// deep, and a section begun again after a failure dropped it half-written.
void WalkTheTree(FavouritesWriter& writer) {
  writer.BeginRootSection();
  // The last argument is seconds since 1970 in UTC. CSV and JSON turn 1000000000 into the ISO
  // timestamp their expectations show.
  writer.AddLink("Root", "http://root.example/", 1000000000);
  writer.EndSection(true);
  writer.BeginFolderSection("Empty", 1);
  writer.BeginSubfolder("Nothing", 2);
  writer.EndSubfolder(false);
  writer.EndSection(false);
  // Mark is taken after the empty section closes, so the DropSince below removes only the
  // half-written News and its Half subfolder, and Root survives.
  const std::size_t mark = writer.Mark();
  writer.BeginFolderSection("News", 3);
  writer.BeginSubfolder("Half", 4);
  writer.AddLink("lost", "http://lost.example/", 5);
  // Neither the subfolder nor the section was ended before the drop. The expected outputs hold no
  // "lost" link and only one News, so the drop also discards what was left open.
  writer.DropSince(mark);
  writer.BeginFolderSection("News", 3);
  // std::nullopt means no added time: CSV leaves the Added cell empty and JSON omits the added
  // key.
  writer.AddLink("Daily", "http://daily.example/", std::nullopt);
  writer.BeginSubfolder("Nothing", 6);
  writer.EndSubfolder(false);
  writer.BeginSubfolder("Sport", 7);
  writer.AddLink("Scores", "http://scores.example/", 8);
  writer.EndSubfolder(true);
  writer.EndSection(true);
}

TEST(CsvWriter, WritesARowPerLinkWithItsFolderPathAndDate) {
  FakePlatform platform;
  CsvWriter writer(platform);
  EXPECT_TRUE(writer.WantsDates());
  // Only links become rows. The root link has an empty Folder cell, and nested folder names join
  // with a slash, as in News/Sport. Every row ends in CRLF.
  WalkTheTree(writer);
  EXPECT_EQ(writer.Finish("Title", Now).Joined(),
            "Folder,Name,Address,Added\r\n"
            ",Root,http://root.example/,2001-09-09T01:46:40Z\r\n"
            "News,Daily,http://daily.example/,\r\n"
            "News/Sport,Scores,http://scores.example/,1970-01-01T00:00:08Z\r\n");
  // After Finish hands over the text, the writer reports itself empty.
  EXPECT_TRUE(writer.IsEmpty());
}

TEST(CsvWriter, QuotesAndDefusesCells) {
  // A leading =, +, -, @, tab or carriage return gets an apostrophe so a spreadsheet does not read
  // the cell as a formula. Quoting then applies to the result whenever it holds a comma, quote or
  // line break, with inner quotes doubled; the =HYPERLINK and \r rows show both steps together. An
  // = later in the cell, as in a=b, is left alone.
  const struct {
    const char* text;
    const char* cell;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"=HYPERLINK(\"http://x/\")", "\"'=HYPERLINK(\"\"http://x/\"\")\""},
      {"+1", "'+1"},
      {"-1", "'-1"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tx", "'\tx"},
      {"\rx", "\"'\rx\""},
      {"a=b", "a=b"},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendCsvCell(out, c.text);
    EXPECT_EQ(out, c.cell) << c.text;
  }
}

TEST(JsonWriter, NestsFoldersWithCommasOnlyBetweenItems) {
  FakePlatform platform;
  JsonWriter writer(platform);
  EXPECT_TRUE(writer.WantsDates());
  // In the expected text a comma follows an item only when another item follows it. The dropped
  // News and the empty sections leave no stray comma or empty array.
  WalkTheTree(writer);
  // Folders carry the added time given to their Begin call, here 3 and 7 seconds. The title is
  // escaped as a JSON string.
  EXPECT_EQ(
      writer.Finish("Tom \"&\" Jerry", Now).Joined(),
      "{\n"
      "  \"title\": \"Tom \\\"&\\\" Jerry\",\n"
      "  \"items\": [\n"
      "    {\"type\": \"link\", \"name\": \"Root\", \"address\": \"http://root.example/\", "
      "\"added\": \"2001-09-09T01:46:40Z\"},\n"
      "    {\"type\": \"folder\", \"name\": \"News\", \"added\": \"1970-01-01T00:00:03Z\", \"items\": [\n"
      "      {\"type\": \"link\", \"name\": \"Daily\", \"address\": \"http://daily.example/\"},\n"
      "      {\"type\": \"folder\", \"name\": \"Sport\", \"added\": \"1970-01-01T00:00:07Z\", \"items\": [\n"
      "        {\"type\": \"link\", \"name\": \"Scores\", \"address\": \"http://scores.example/\", "
      "\"added\": \"1970-01-01T00:00:08Z\"}\n"
      "      ]}\n"
      "    ]}\n"
      "  ]\n"
      "}\n");
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControls) {
  std::string out;
  AppendJsonString(out, "a\"b\\c\nd\te\x01\x7F\xC3\xA9");
  EXPECT_EQ(out, "\"a\\\"b\\\\c\\u000ad\\u0009e\\u0001\x7F\xC3\xA9\"");
}

TEST(MarkdownWriter, ListsSectionsUnderHeadingsAndNestsSubfolders) {
  FakePlatform platform;
  MarkdownWriter writer(platform, PageOptions{});
  // Expected layout: the title is a top heading and root links form a plain list. Each folder
  // section gets a second-level heading, and a subfolder becomes a list item whose links are
  // indented by four spaces.
  WalkTheTree(writer);
  EXPECT_EQ(writer.Finish("Links", Now).Joined(),
            "# Links\n"
            "\n- [Root](<http://root.example/>)\n"
            "\n## News\n\n"
            "- [Daily](<http://daily.example/>)\n"
            "- Sport\n"
            "    - [Scores](<http://scores.example/>)\n");
}

TEST(MarkdownWriter, ShowsAddressesWhenChosenAndNeverLinksAScript) {
  FakePlatform platform;
  PageOptions options;
  options.showUrls = true;
  MarkdownWriter writer(platform, options);
  writer.BeginRootSection();
  writer.AddLink("Site", "http://site.example/", std::nullopt);
  // A script address appears only as escaped text, with no link. The plain address becomes escaped
  // link text with an angle-bracketed destination.
  writer.AddLink("Run", "javascript:alert(1)", std::nullopt);
  writer.EndSection(true);
  EXPECT_EQ(writer.Finish("T", Now).Joined(),
            "# T\n\n"
            "- Site - [http://site\\.example/](<http://site.example/>)\n"
            "- Run - javascript:alert\\(1\\)\n");
}

TEST(MarkdownText, EscapesWhatCouldBecomeMarkup) {
  // Markdown punctuation gets a backslash, < and & become entities, and | and ~ become numeric
  // references. Tabs and line breaks turn into spaces, so a name cannot start a new block or list
  // item.
  const struct {
    const char* text;
    const char* markdown;
  } cases[] = {
      {"plain words", "plain words"},
      {"*bold* _em_ `code`", "\\*bold\\* \\_em\\_ \\`code\\`"},
      {"[x](http://evil/)", "\\[x\\]\\(http://evil/\\)"},
      {"<b>&amp;", "&lt;b\\>&amp;amp;"},
      {"# 1. - +", "\\# 1\\. \\- \\+"},
      {"a|b~c", "a&#124;b&#126;c"},
      {"back\\slash!", "back\\\\slash\\!"},
      {"line\nbreak\ttab", "line break tab"},
      {"Caf\xC3\xA9", "Caf\xC3\xA9"},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendMarkdownText(out, c.text);
    EXPECT_EQ(out, c.markdown) << c.text;
  }
}

TEST(MarkdownDestination, KeepsTheAddressInsideItsBrackets) {
  // Inside the angle brackets a space stays and & is written as &amp;. <, >, backtick, CR, LF and
  // bytes above 0x7F become percent escapes, and a backslash is doubled.
  const struct {
    const char* address;
    const char* destination;
  } cases[] = {
      {"http://x/a b", "<http://x/a b>"},           {"http://x/?a=1&b=2", "<http://x/?a=1&amp;b=2>"},
      {"http://x/<y>`z", "<http://x/%3Cy%3E%60z>"}, {"http://x/\r\n", "<http://x/%0D%0A>"},
      {"file:///C:\\a\\", "<file:///C:\\\\a\\\\>"}, {"http://x/\xFF", "<http://x/%FF>"},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendMarkdownDestination(out, c.address);
    EXPECT_EQ(out, c.destination) << c.address;
  }
}

TEST(UrlListWriter, WritesEachAddressOnALineOfItsOwn) {
  FakePlatform platform;
  UrlListWriter writer(platform);
  // This writer takes no dates.
  EXPECT_FALSE(writer.WantsDates());
  WalkTheTree(writer);
  // The extra root section checks that a space, CR, LF and DEL in an address are percent-escaped,
  // so each address stays on a single line. Names and folders do not appear at all.
  writer.BeginRootSection();
  writer.AddLink("odd", "http://x/a b\r\nc\x7F", std::nullopt);
  writer.EndSection(true);
  EXPECT_EQ(
      writer.Finish("T", Now).Joined(),
      "http://root.example/\nhttp://daily.example/\nhttp://scores.example/\nhttp://x/a%20b%0D%0Ac%7F\n");
}

}  // namespace
}  // namespace linkmere
