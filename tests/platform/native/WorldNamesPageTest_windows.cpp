// Favourites named beyond the ANSI code page, read and written through the
// system's own calls under Wine, whose code page (1252) is a western
// Windows'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CreateRun.h"
#include "platform/native/Win32_windows.h"
#include "support/FakePlatform.h"
#include "support/KeptPage.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::ReadFileBytes;
using testing::RecordingHost;
using testing::TempFolder;

const std::string Omega = "\xCE\xA9";                  // Greek
const std::string Japan = "\xE6\x97\xA5\xE6\x9C\xAC";  // Japanese
const std::string Grin = "\xF0\x9F\x98\x80";           // outside the Basic Multilingual Plane
const std::string Cafe = "Caf\xC3\xA9";                // in the code page
const std::string AMacron = "\xC4\x81";                // only a look-alike in the code page

// Builds a favourites tree whose names lie inside and beyond code page 1252, with options
// selecting three of its subfolders; FakePlatform answers No when asked whether to view the page.
class WorldNamesPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also skips the test body, so the byte expectations below, which assume
    // code page 1252, run nowhere else.
    if (::GetACP() != 1252) GTEST_SKIP() << "the ANSI code page is " << ::GetACP() << ", not 1252";
    // The URL= line holds the code page's bytes, as Windows writes it.
    favourites.WriteShortcut(Cafe + ".url", "http://c.example/\xE9");
    favourites.WriteShortcut(AMacron + ".url", "http://d.example/");
    favourites.WriteShortcut(Omega + "/" + Omega + "mega.url", "http://a.example/");
    favourites.WriteShortcut(Japan + "/" + Japan + ".url", "http://b.example/");
    favourites.WriteShortcut(Grin + " Fun/" + Grin + ".url", "http://e.example/");
    // The page file's own name lies outside the code page, so ReadFileBytes finds it only if the
    // write kept the full name.
    options = testing::KeptPageChoices(
        pages / ("\xCE\xA3\xCE\xB5\xCE\xBB\xCE\xAF\xCE\xB4\xCE\xB1 " + Grin + ".htm"),
        {Omega, Japan, Grin + " Fun"});
    // A title outside the code page must come out as a numeric reference in both TITLE and H2.
    options.pageTitle = Omega + " Links";
    platform.dialogs.Answer(MessageAnswer::No);  // "Do you want to view it now?"
  }

  // The pieces of `text` in this order, each once.
  static void ExpectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
    // Each search starts where the last match ended, so the pieces must appear in this order
    // without overlapping.
    std::size_t from = 0;
    for (const std::string& piece : pieces) {
      const std::size_t at = text.find(piece, from);
      // ASSERT inside a helper returns only from the helper; the calling test carries on with its
      // own checks.
      ASSERT_NE(at, std::string::npos) << "no " << piece << " after byte " << from << " in:\n" << text;
      from = at + piece.size();
    }
  }

  TempFolder favourites;
  TempFolder pages;
  FakePlatform platform;
  RecordingHost host;
  PageOptions options;
};

TEST_F(WorldNamesPage, HoldsEveryShortcutWithTheCodePagesBytesOrReferences) {
  EXPECT_EQ(RunCreate(platform, host, favourites.Path(), options), CreateOutcome::Written);
  const std::string page = ReadFileBytes(options.fileName);
  // Each name appears either as its code page byte (0xE9) or as a numeric reference, and the
  // character outside the Basic Multilingual Plane gives one reference, 128512, rather than two
  // for its surrogate halves.
  ExpectInOrder(page, {
                          "<TITLE>&#937; Links</TITLE>",
                          "<H2>&#937; Links</H2>",
                          "<LI>Caf\xE9 - <A HREF=\"http://c.example/\xE9\" TARGET=\"main\">",
                          "<LI>&#257; - <A HREF=\"http://d.example/\"",
                          "<H3>&#937;</H3>",
                          "<LI>&#937;mega - <A HREF=\"http://a.example/\"",
                          "<H3>&#26085;&#26412;</H3>",
                          "<LI>&#26085;&#26412; - <A HREF=\"http://b.example/\"",
                          "<H3>&#128512; Fun</H3>",
                          "<LI>&#128512; - <A HREF=\"http://e.example/\"",
                      });
  // No raw UTF-8 bytes of any name may be left anywhere in the page.
  for (const std::string& utf8 : {Omega, Japan, Grin, Cafe, AMacron}) {
    EXPECT_EQ(page.find(utf8), std::string::npos) << utf8;
  }
}

TEST_F(WorldNamesPage, TheBookmarkFileHoldsTheRealNames) {
  EXPECT_EQ(RunCreate(platform, host, favourites.Path(), options, OutputFormat::Bookmarks),
            CreateOutcome::Written);
  const std::string bookmarks = ReadFileBytes(options.fileName);
  // The bookmark file keeps names as UTF-8 and turns the URL= line's code page byte 0xE9 into
  // UTF-8, whereas the page keeps the 0xE9.
  ExpectInOrder(bookmarks, {
                               "<TITLE>" + Omega + " Links</TITLE>",
                               "<A HREF=\"http://c.example/\xC3\xA9\"",
                               ">" + Cafe + "</A>",
                               ">" + AMacron + "</A>",
                               ">" + Omega + "</H3>",
                               ">" + Japan + "</H3>",
                               ">" + Grin + " Fun</H3>",
                           });
}

}  // namespace
}  // namespace linkmere
