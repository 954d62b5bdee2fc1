// The command line with what only Linux has: names with control characters,
// links, and Firefox's database.
#include <filesystem>
#include <map>
#include <string>

#include "cli/CommandLineRunnerFixture.h"
#include "cli/System.h"
#include "support/ChromiumBookmarksFile.h"
#include "support/PlacesDatabase.h"

namespace linkmere {
namespace {

using testing::Answer;
using testing::CommandLineRunnerTest;
using testing::ReadFileBytes;

const std::string Name = std::string(CommandName) + ": ";

// A name that holds a newline or a tab is one line, escaped, and --folder
// takes the line back; no part of it looks like a folder of its own.
TEST_F(CommandLineRunnerTest, AFolderNameWithALineBreakIsListedOnOneLineAndTakenBack) {
  favourites.WriteShortcut("Two\nLines/t.url", "http://two/");
  favourites.WriteShortcut("Tab\tbed/t.url", "http://tab/");
  const Answer listed = RunAsTyped({"--list-folders"});
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.out, "y\tNews\ny\tTab\\tbed\ny\tTwo\\nLines\n");

  const Answer answer = Run({"--folder", "Two\\nLines", "--no-root"});
  EXPECT_EQ(answer.status, 0) << answer.err;
  const std::string written = ReadFileBytes(page);
  EXPECT_NE(written.find("<H3>Two\nLines</H3>"), std::string::npos) << written;
  EXPECT_EQ(written.find("http://tab/"), std::string::npos);
}

// Every entry below `folder`, with a file's bytes.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    contents[entry.path().string()] = entry.is_regular_file() ? ReadFileBytes(entry.path().string()) : "";
  }
  return contents;
}

// The page never goes over a file the favourites are read from, however
// either is named: refused before anything is written, naming both.
TEST_F(CommandLineRunnerTest, AnOutputThatIsAFileTheSourceReadsIsRefusedBeforeAnythingIsWritten) {
  const std::string exported = home.WriteFile(
      "export/bookmarks.html", "<!DOCTYPE NETSCAPE-Bookmark-file-1><DL><DT><A HREF=\"http://a/\">a</A></DL>");
  const std::string chromium = home.WriteFile("chromium/Bookmarks", testing::ChromiumBookmarksFixture());
  const std::string places = home / "firefox/places.sqlite";
  home.MakeFolder("firefox");
  {
    testing::PlacesDatabase database(places, true);
    database.AddBookmark(testing::PlacesDatabase::Menu, "in the log", "http://log.example/");
  }
  ASSERT_TRUE(std::filesystem::exists(places + "-wal"));
  home.WriteFile("firefox/places.sqlite-journal", "");
  std::filesystem::create_symlink(exported, home / "link.html");
  std::filesystem::create_hard_link(chromium, home / "chromium/hard.json");
  const struct {
    std::string from, output, source;
  } cases[] = {
      {exported, exported, exported},
      {exported, home / "export/../export/bookmarks.html", exported},
      {exported, home / "link.html", exported},
      {chromium, home / "chromium/hard.json", chromium},
      {places, places, places},
      {places, places + "-wal", places + "-wal"},
      {places, places + "-journal", places + "-journal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const std::map<std::string, std::string> before = Contents(home.Path());
    for (const char* format : {"page", "bookmarks"}) {
      const Answer answer = RunAsTyped({"--create", "--from", c.from, "-o", c.output, "--format", format});
      EXPECT_EQ(answer.status, 2);
      EXPECT_EQ(answer.err, Name + "the output file " + c.output + " would write over " + c.source +
                                ", which the favourites are read from; nothing was written\n");
    }
    EXPECT_TRUE(Contents(home.Path()) == before);
  }
  EXPECT_EQ(Run({"--from", exported}).status, 0) << "another output is written";
}

// A browser's profile folder is read as that browser's bookmarks, and said
// to be; a folder with shortcuts beside such a file stays a favourites folder.
TEST_F(CommandLineRunnerTest, ABrowsersProfileFolderGivenToFromIsReadAsItsBookmarks) {
  const std::string chromium = home.MakeFolder("chromium/Default");
  home.WriteFile("chromium/Default/Bookmarks", testing::ChromiumBookmarksFixture());
  home.WriteFile("chromium/Default/GPUCache/index", "cache");
  home.MakeFolder("chromium/Default/Sessions");
  const std::string firefox = home.MakeFolder("firefox/abc.default");
  { testing::PlacesDatabase database(firefox + "/places.sqlite"); }
  home.MakeFolder("firefox/abc.default/storage");
  const struct {
    std::string folder;
    std::string listed;
    std::string said;
  } cases[] = {
      {chromium, "y\tBookmarks bar\ny\tOther bookmarks\ny\tMobile bookmarks\n",
       Name + chromium +
           " is a browser's profile folder, not a favourites folder: its bookmarks are read from " +
           chromium + "/Bookmarks\n"},
      {firefox, "y\tBookmarks Menu\ny\tBookmarks Toolbar\ny\tOther Bookmarks\ny\tMobile Bookmarks\n",
       Name + firefox +
           " is a browser's profile folder, not a favourites folder: its bookmarks are read from " + firefox +
           "/places.sqlite\n"},
  };
  for (const auto& c : cases) {
    const Answer answer = RunAsTyped({"--list-folders", "--from", c.folder});
    EXPECT_EQ(answer.status, 0) << answer.err;
    EXPECT_EQ(answer.out, c.listed);
    EXPECT_EQ(answer.err, c.said);
  }
  // Shortcuts in a folder of it make it favourites, whatever lies beside them.
  favourites.WriteFile("Bookmarks", testing::ChromiumBookmarksFixture());
  const Answer answer = RunAsTyped({"--list-folders", "--from", favourites.Path()});
  EXPECT_EQ(answer.out, "y\tNews\n");
  EXPECT_EQ(answer.err, "");
}

}  // namespace
}  // namespace linkmere
