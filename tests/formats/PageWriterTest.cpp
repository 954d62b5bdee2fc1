/*
 * Tests PageWriter, which builds the HTML list page of links. Begin and End calls for the root,
 * folder sections and subfolders nest the lists, and AddLink writes one line for each link. Body()
 * shows what has been written so far, while Finish wraps it in the head and foot and leaves the
 * writer empty. Mark and DropSince cut back to an earlier point, even inside open folders, and a
 * section or subfolder closed with false leaves nothing behind. Every line ends in CRLF.
 */
#include <gtest/gtest.h>

#include <string>

#include "formats/PageWriter.h"

namespace linkmere {
namespace {

// A page shows no dates: the writer is told some, and its bytes stay the same.
constexpr UnixSeconds Modified = 1000000000;

// Every folder section starts with its heading and then opens its list; SectionEnd closes the list
// and adds a blank line.
constexpr const char* NewsHead = "<H3>News</H3>\r\n<P><UL>\r\n";
constexpr const char* SectionEnd = "</UL></P>\r\n\r\n";

// One link line expected for a given showUrls, target and frame name.
struct LinkLineCase {
  bool showUrls;
  LinkTarget target;
  const char* frame;
  const char* line;
};

TEST(PageWriter, WritesLinkLinesForEveryTargetWithAndWithoutAddresses) {
  // For a named frame the name is trimmed ("  main frame  " becomes "main frame") and escaped like
  // any text; the other targets write a fixed name. With showUrls, the name moves in front of the
  // link and the address becomes the link's text.
  const LinkLineCase cases[] = {
      {false, LinkTarget::SamePlace, "", " <LI><A HREF=\"http://a/\">Name</A></LI>\r\n"},
      {false, LinkTarget::TopFrame, "", " <LI><A HREF=\"http://a/\" TARGET=\"_top\">Name</A></LI>\r\n"},
      {false, LinkTarget::NewWindow, "", " <LI><A HREF=\"http://a/\" TARGET=\"_blank\">Name</A></LI>\r\n"},
      {false, LinkTarget::NamedFrame, "  main frame  ",
       " <LI><A HREF=\"http://a/\" TARGET=\"main frame\">Name</A></LI>\r\n"},
      {false, LinkTarget::NamedFrame, "a\"b<c>&",
       " <LI><A HREF=\"http://a/\" TARGET=\"a&quot;b&lt;c&gt;&amp;\">Name</A></LI>\r\n"},
      {true, LinkTarget::SamePlace, "", " <LI>Name - <A HREF=\"http://a/\">http://a/</A></LI>\r\n"},
      {true, LinkTarget::TopFrame, "",
       " <LI>Name - <A HREF=\"http://a/\" TARGET=\"_top\">http://a/</A></LI>\r\n"},
      {true, LinkTarget::NewWindow, "",
       " <LI>Name - <A HREF=\"http://a/\" TARGET=\"_blank\">http://a/</A></LI>\r\n"},
      {true, LinkTarget::NamedFrame, "f",
       " <LI>Name - <A HREF=\"http://a/\" TARGET=\"f\">http://a/</A></LI>\r\n"},
  };
  for (const auto& c : cases) {
    // Each case gets its own options and writer, so only that case's choices shape the line.
    PageOptions options;
    options.showUrls = c.showUrls;
    options.target = c.target;
    options.targetFrame = c.frame;
    PageWriter writer(options);
    writer.BeginFolderSection("News", Modified);
    writer.AddLink("Name", "http://a/", Modified);
    writer.EndSection(true);
    EXPECT_EQ(writer.Body(), std::string(NewsHead) + c.line + SectionEnd)
        << "showUrls " << c.showUrls << ", target " << static_cast<int>(c.target);
  }
}

TEST(PageWriter, NestsSubfoldersAndLeavesNoTraceOfOnesWithoutLinks) {
  // The root section writes no heading, and its first link follows "<P><UL>" on the same line.
  PageWriter writer(PageOptions{});
  writer.BeginRootSection();
  writer.AddLink("R", "http://r/", Modified);
  writer.EndSection(true);
  writer.BeginFolderSection("Empty", Modified);
  // Closed with false, the Empty section leaves not even its heading.
  writer.EndSection(false);
  writer.BeginFolderSection("News", Modified);
  writer.BeginSubfolder("A & B", Modified);
  writer.BeginSubfolder("Deep", Modified);
  writer.AddLink("d", "http://d/", Modified);
  writer.EndSubfolder(true);
  writer.BeginSubfolder("Nothing", Modified);
  // Nothing was opened inside "A & B", and closing it with false takes back its "<LI><B>" line and
  // list, so only Deep shows.
  writer.EndSubfolder(false);
  writer.EndSubfolder(true);
  writer.EndSection(true);
  EXPECT_EQ(writer.Body(),
            "<P><UL> <LI><A HREF=\"http://r/\">R</A></LI>\r\n"
            "</UL></P>\r\n"
            "\r\n"
            "<H3>News</H3>\r\n"
            "<P><UL>\r\n"
            " <LI><B>A &amp; B</B>\r\n"
            " <UL>\r\n"
            "  <LI><B>Deep</B>\r\n"
            "  <UL>\r\n"
            "   <LI><A HREF=\"http://d/\">d</A></LI>\r\n"
            "  </UL></LI>\r\n"
            " </UL></LI>\r\n"
            "</UL></P>\r\n"
            "\r\n");
}

// A link's line starts with as many spaces as its depth, however deep.
TEST(PageWriter, IndentsLinksAsDeepAsTheyLie) {
  PageWriter writer(PageOptions{});
  writer.BeginFolderSection("News", Modified);
  std::string expected = NewsHead;
  // Thirty-four levels, with a link at each. The link at depth 3, for example, starts with three
  // spaces, and so do the subfolder's lines opened after it.
  for (std::size_t depth = 1; depth <= 34; ++depth) {
    writer.AddLink("d", "http://d/", Modified);
    expected += std::string(depth, ' ') + "<LI><A HREF=\"http://d/\">d</A></LI>\r\n";
    writer.BeginSubfolder("s", Modified);
    expected += std::string(depth, ' ') + "<LI><B>s</B>\r\n" + std::string(depth, ' ') + "<UL>\r\n";
  }
  // The subfolders are still open: Body() holds what has been written so far, without any closing
  // tags.
  EXPECT_EQ(writer.Body(), expected);
}

TEST(PageWriter, DropsAllSinceAMarkEvenInsideAnOpenSubfolder) {
  PageWriter writer(PageOptions{});
  writer.BeginFolderSection("News", Modified);
  writer.AddLink("n", "http://n/", Modified);
  writer.EndSection(true);
  // This is the body after News is closed. At the end, the body must be exactly this followed by
  // the second Arts alone.
  const std::string kept = writer.Body();
  const std::size_t mark = writer.Mark();
  writer.BeginFolderSection("Arts", Modified);
  writer.BeginSubfolder("Half", Modified);
  writer.AddLink("h", "http://h/", Modified);
  writer.DropSince(mark);  // a failure in the middle of the walk
  // Arts starts again from the beginning. Half and h leave no trace, and the nesting is back at
  // the level of a section, as the single space before a's line shows.
  writer.BeginFolderSection("Arts", Modified);
  writer.AddLink("a", "http://a/", Modified);
  writer.EndSection(true);
  EXPECT_EQ(writer.Body(),
            kept + "<H3>Arts</H3>\r\n<P><UL>\r\n <LI><A HREF=\"http://a/\">a</A></LI>\r\n" + SectionEnd);
}

// Links are gathered before they join the body: a mark among them, a drop
// back to it, and whether the page is empty see them as written.
TEST(PageWriter, CountsGatheredLinksAsWritten) {
  PageWriter writer(PageOptions{});
  // A link with no section begun is written at depth 1.
  writer.AddLink("a", "http://a/", Modified);
  EXPECT_FALSE(writer.IsEmpty());
  const std::size_t mark = writer.Mark();
  writer.AddLink("b", "http://b/", Modified);
  writer.DropSince(mark);
  EXPECT_EQ(writer.Body(), " <LI><A HREF=\"http://a/\">a</A></LI>\r\n");
  // DropSince(0) goes back to the very start, so the writer is empty and its mark is zero again.
  writer.DropSince(0);
  EXPECT_TRUE(writer.IsEmpty());
  EXPECT_EQ(writer.Mark(), 0u);
}

TEST(PageWriter, EscapesEverythingFromOutside) {
  PageOptions options;
  options.showUrls = true;
  PageWriter writer(options);
  writer.BeginFolderSection("R&D <x>", Modified);
  // Both the name and an address that tries to close the attribute are escaped: the quote, the
  // angle brackets and the ampersand. The address is escaped in the same way where it is shown as
  // the link's text.
  writer.AddLink("<script>\"q\"", "http://e/\"><script>", Modified);
  writer.EndSection(true);
  EXPECT_EQ(writer.Body(),
            "<H3>R&amp;D &lt;x&gt;</H3>\r\n<P><UL>\r\n"
            " <LI>&lt;script&gt;&quot;q&quot; - <A HREF=\"http://e/&quot;&gt;&lt;script&gt;\">"
            "http://e/&quot;&gt;&lt;script&gt;</A></LI>\r\n" +
                std::string(SectionEnd));
}

// A link that is not ASCII throughout is written as any other, wherever
// its first other byte lies, and nothing of a first try stays behind.
TEST(PageWriter, WritesLinksBeyondAsciiInFull) {
  PageWriter writer(PageOptions{});
  writer.BeginFolderSection("Caf\xC3\xA9", Modified);
  // In this link the non-ASCII bytes follow ASCII in the address and the name is all ASCII; in the
  // next, they come at the start of the name. In both, valid UTF-8 passes through unchanged while
  // & and < are still escaped.
  writer.AddLink("a&b", "http://e/caf\xC3\xA9?x&y", Modified);
  writer.AddLink("caf\xC3\xA9 <b>", "http://e/", Modified);
  writer.EndSection(true);
  EXPECT_EQ(writer.Body(),
            "<H3>Caf\xC3\xA9</H3>\r\n<P><UL>\r\n"
            " <LI><A HREF=\"http://e/caf\xC3\xA9?x&amp;y\">a&amp;b</A></LI>\r\n"
            " <LI><A HREF=\"http://e/\">caf\xC3\xA9 &lt;b&gt;</A></LI>\r\n" +
                std::string(SectionEnd));
}

// A large page goes on in further pieces as it grows; what it holds, a
// drop back to a mark in an earlier piece, and the document joined from the
// pieces are as for any page.
TEST(PageWriter, KeepsALargeBodyWholeAcrossItsPieces) {
  PageWriter writer(PageOptions{});
  writer.BeginFolderSection("News", Modified);
  std::string expected = NewsHead;
  const auto addLinks = [&](int first, int count) {
    for (int i = first; i < first + count; ++i) {
      const std::string n = std::to_string(i);
      writer.AddLink("Link " + n, "http://example.com/pages/" + n + ".html", Modified);
      expected += " <LI><A HREF=\"http://example.com/pages/" + n + ".html\">Link " + n + "</A></LI>\r\n";
    }
  };
  // A thousand lines go before the mark. Each line is about 70 bytes, so the 20000 lines after it
  // come to more than a megabyte.
  addLinks(0, 1000);
  const std::string kept = expected;
  const std::size_t mark = writer.Mark();
  addLinks(1000, 20000);  // over a megabyte: several pieces after the mark
  ASSERT_EQ(writer.Body(), expected);
  // The drop reaches back to a mark in an earlier piece, and everything written after the mark
  // goes.
  writer.DropSince(mark);
  EXPECT_EQ(writer.Body(), kept);
  expected = kept;
  addLinks(50000, 20000);
  writer.EndSection(true);
  const TextPieces page = writer.Finish("T", Moment{2002, 6, 5, 14, 5});
  EXPECT_GT(page.Pieces().size(), 3u);  // the head, the foot and more than one piece of body
  const std::string whole = page.Joined();
  // The head comes first, so the body is found by searching for NewsHead and compared from there,
  // over its length plus SectionEnd.
  const std::size_t bodyStart = whole.find(NewsHead);
  ASSERT_NE(bodyStart, std::string::npos);
  EXPECT_EQ(whole.substr(bodyStart, expected.size() + std::string(SectionEnd).size()), expected + SectionEnd);
  EXPECT_TRUE(writer.IsEmpty());
}

// The one golden page: the version is written out as the page shows it.
TEST(PageWriter, FinishesTheWholeDocument) {
  PageWriter writer(PageOptions{});
  writer.BeginRootSection();
  writer.AddLink("R", "http://r/", Modified);
  writer.EndSection(true);
  // The & stays as it is inside TITLE but becomes &amp; in the H2 heading. The foot writes the
  // given Moment as hours:minutes, then the day, the month's name and the year.
  EXPECT_EQ(writer.Finish("Tom & Jerry", Moment{2002, 6, 5, 14, 5}).Joined(),
            "<HTML>\r\n"
            "\r\n"
            "<!-- Page compiled by Linkmere -->\r\n"
            "<!-- Download Linkmere free at linkmere.example -->\r\n"
            "\r\n"
            "<HEAD>\r\n"
            " <TITLE>Tom & Jerry</TITLE>\r\n"
            " <META NAME=\"generator\" CONTENT=\"Linkmere 1.1\">\r\n"
            " <META NAME=\"description\" CONTENT=\"Links to my favourite web sites.\">\r\n"
            " <META NAME=\"keywords\" CONTENT=\"links,favorite,favourite\">\r\n"
            "</HEAD>\r\n"
            "\r\n"
            "<BODY>\r\n"
            "\r\n"
            "<H2>Tom &amp; Jerry</H2>\r\n"
            "\r\n"
            "<P><UL> <LI><A HREF=\"http://r/\">R</A></LI>\r\n"
            "</UL></P>\r\n"
            "\r\n"
            "<P><HR><I>Page created by <A HREF=\"https://linkmere.example/\" TARGET=\"_top\">Linkmere</A>"
            " at 14:05 on 5 June 2002</I><HR></P>\r\n"
            "\r\n"
            "</BODY>\r\n"
            "\r\n"
            "</HTML>");
  // Finish hands over the whole document and leaves the writer empty.
  EXPECT_TRUE(writer.IsEmpty());
}

}  // namespace
}  // namespace linkmere
