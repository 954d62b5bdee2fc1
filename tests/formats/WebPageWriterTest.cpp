/*
 * Checks the HTML page WebPageWriter builds: folders nest as open details elements, every outside
 * string is escaped, and each link gets target and rel attributes by the chosen option. It also
 * checks that the Content-Security-Policy allows only the exact inline style and script the page
 * carries. Between and MainOf cut the piece under test out of the joined page, so each test
 * compares only that piece.
 */
#include <gtest/gtest.h>

#include <string>

#include "formats/WebPageAssets.h"
#include "formats/WebPageWriter.h"
#include "shared/Sha256.h"
#include "support/FakePlatform.h"

namespace linkmere {
namespace {

using testing::FakePlatform;

// The hour and minute of this moment, 14 and 5, appear in the footer as 14:05.
const Moment Now{2002, 6, 5, 14, 5};

// Returns the text after the first start marker and before the next end marker, or an empty string
// when either is missing, so a missing piece fails the comparison as an empty mismatch.
std::string Between(const std::string& text, const std::string& start, const std::string& end) {
  const std::size_t from = text.find(start);
  if (from == std::string::npos) return {};
  const std::size_t to = text.find(end, from + start.size());
  if (to == std::string::npos) return {};
  return text.substr(from + start.size(), to - from - start.size());
}

// Matches only a bare <main> tag. With showUrls the tag carries class="addresses", so that test
// calls Between directly.
std::string MainOf(const std::string& page) { return Between(page, "<main>\n", "</main>"); }

// A subfolder nests in its folder between the lists of its links, one
// element a level.
TEST(WebPageWriter, FoldsEachFolderAndDropsThoseWithoutLinks) {
  FakePlatform platform;
  WebPageWriter writer(platform, PageOptions{});
  EXPECT_FALSE(writer.WantsDates());
  writer.BeginRootSection();
  writer.AddLink("Root", "http://root.example/", std::nullopt);
  writer.EndSection(true);
  writer.BeginFolderSection("Empty", std::nullopt);
  // The Empty section, like the Nothing subfolder below, ends with false and leaves no element.
  writer.EndSection(false);
  writer.BeginFolderSection("News", std::nullopt);
  writer.AddLink("Daily", "http://daily.example/", std::nullopt);
  writer.BeginSubfolder("Nothing", std::nullopt);
  writer.EndSubfolder(false);
  writer.AddLink("Weekly", "http://weekly.example/", std::nullopt);
  writer.BeginSubfolder("Sport", std::nullopt);
  writer.AddLink("Scores", "http://scores.example/", std::nullopt);
  writer.EndSubfolder(true);
  // Links after a subfolder start a new list. Daily and Weekly share one list across the dropped
  // Nothing, while Late gets its own list after Sport.
  writer.AddLink("Late", "http://late.example/", std::nullopt);
  writer.EndSection(true);
  EXPECT_EQ(MainOf(writer.Finish("T", Now).Joined()),
            "<ul>\n<li><a href=\"http://root.example/\">Root</a></li>\n</ul>\n"
            "<details open><summary>News</summary>\n"
            "<ul>\n<li><a href=\"http://daily.example/\">Daily</a></li>\n"
            "<li><a href=\"http://weekly.example/\">Weekly</a></li>\n</ul>\n"
            "<details open><summary>Sport</summary>\n"
            "<ul>\n<li><a href=\"http://scores.example/\">Scores</a></li>\n</ul>\n"
            "</details>\n"
            "<ul>\n<li><a href=\"http://late.example/\">Late</a></li>\n</ul>\n"
            "</details>\n");
  // Finish leaves the writer empty.
  EXPECT_TRUE(writer.IsEmpty());
}

// What comes from outside is text in every place it lands; the title too.
TEST(WebPageWriter, EscapesEverythingFromOutsideAndShowsScriptsAsText) {
  FakePlatform platform;
  PageOptions options;
  options.showUrls = true;
  WebPageWriter writer(platform, options);
  writer.BeginFolderSection("<b>\"F\"", std::nullopt);
  writer.AddLink("<img src=x>", "http://x/?a=1&b=\"2\"", std::nullopt);
  // A leading space and mixed case still make this a script address. Like the data address, it is
  // shown inside code with no anchor and no dash, and the space is kept.
  writer.AddLink("Run", " JavaScript:alert('<x>')", std::nullopt);
  writer.AddLink("Data", "data:,x", std::nullopt);
  writer.EndSection(true);
  const std::string page = writer.Finish("</title><script>&", Now).Joined();
  // The title is escaped the same way in both the title and the h1, so its closing tag cannot end
  // the title element early.
  EXPECT_EQ(Between(page, "<title>", "</title>\n"), "&lt;/title&gt;&lt;script&gt;&amp;");
  EXPECT_EQ(Between(page, "<h1>", "</h1>"), "&lt;/title&gt;&lt;script&gt;&amp;");
  EXPECT_EQ(Between(page, "<main class=\"addresses\">\n", "</main>"),
            "<details open><summary>&lt;b&gt;&quot;F&quot;</summary>\n<ul>\n"
            "<li>&lt;img src=x&gt; - <a href=\"http://x/?a=1&amp;b=&quot;2&quot;\">"
            "http://x/?a=1&amp;b=&quot;2&quot;</a></li>\n"
            "<li>Run <code> JavaScript:alert('&lt;x&gt;')</code></li>\n"
            "<li>Data <code>data:,x</code></li>\n"
            "</ul>\n</details>\n");
}

TEST(WebPageWriter, KeepsANewWindowFromReachingBackToThePage) {
  const struct {
    LinkTarget target;
    const char* frame;
    const char* attributes;
  } cases[] = {
      {LinkTarget::SamePlace, "", ""},
      {LinkTarget::TopFrame, "", " target=\"_top\""},
      {LinkTarget::NewWindow, "", " target=\"_blank\" rel=\"noopener noreferrer\""},
      {LinkTarget::NamedFrame, " \"side\" ", " target=\"&quot;side&quot;\" rel=\"noopener noreferrer\""},
  };
  for (const auto& c : cases) {
    // A fresh platform and writer for each row keeps the rows from sharing output.
    FakePlatform platform;
    PageOptions options;
    options.target = c.target;
    options.targetFrame = c.frame;
    WebPageWriter writer(platform, options);
    writer.BeginRootSection();
    writer.AddLink("a", "http://a/", std::nullopt);
    writer.EndSection(true);
    EXPECT_EQ(MainOf(writer.Finish("T", Now).Joined()),
              std::string("<ul>\n<li><a href=\"http://a/\"") + c.attributes + ">a</a></li>\n</ul>\n")
        << static_cast<int>(c.target);
  }
}

// The policy names the bytes the page holds: a change to either that is not
// hashed again would leave the page without style or search.
TEST(WebPageWriter, AllowsExactlyItsOwnStyleAndScript) {
  FakePlatform platform;
  WebPageWriter writer(platform, PageOptions{});
  // No sections are needed, because Finish writes the head, style, script and footer on its own.
  const std::string page = writer.Finish("T", Now).Joined();
  const std::string policy = Between(page, "<meta http-equiv=\"Content-Security-Policy\" content=\"", "\">");
  const std::string style = Between(page, "<style>", "</style>");
  const std::string script = Between(page, "<script>", "</script>");
  EXPECT_EQ(style, WebPageStyle);
  EXPECT_EQ(script, WebPageScript);
  // Each hash is taken over the bytes found between the tags. The expected policy therefore
  // follows from the page itself, and any change to the style or script text must match byte for
  // byte.
  EXPECT_EQ(policy, "default-src 'none'; style-src 'sha256-" + Sha256Base64(style) +
                        "'; script-src 'sha256-" + Sha256Base64(script) +
                        "'; base-uri 'none'; form-action 'none'");
  EXPECT_EQ(page.find("unsafe-inline"), std::string::npos);
  // The first and last "<script" occurrences coincide, so the page holds a single script element.
  EXPECT_EQ(page.rfind("<script"), page.find("<script"));
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"));
  EXPECT_NE(
      page.find("Page created by <a href=\"https://linkmere.example/\">Linkmere</a> at 14:05 on 5 June 2002"),
      std::string::npos);
}

}  // namespace
}  // namespace linkmere
