/*
 * Tests that a bookmark file is read by what it holds rather than by its name.
 * RecogniseBookmarkFile tells the format from the file's start. ReadBookmarkFile reads the file
 * through a NativeFiles object, and when it cannot, it throws a SourceError naming the file and
 * the reason. Two NativeFiles subclasses override ReadFileStart: one shrinks every read limit to
 * force a too-large file, and one notes each limit asked for. Together they show the size is
 * checked before anything past the recognition bytes is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/native/NativeFiles.h"
#include "shared/Text.h"
#include "sources/browsers/BookmarkSource.h"
#include "sources/browsers/FirefoxPlacesReader.h"
#include "support/BookmarkOutline.h"
#include "support/ChromiumBookmarksFile.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::TempFolder;

TEST(BookmarkSourceTest, RecognisesEachKindByItsContentNotItsName) {
  struct Case {
    std::string start;
    std::optional<BookmarkFormat> format;
  };
  const Case cases[] = {
      {std::string("SQLite format 3\0\x10\x00", 18), BookmarkFormat::FirefoxPlaces},
      {"\xEF\xBB\xBF \r\n{\"checksum\"", BookmarkFormat::ChromiumBookmarks},
      {"<!DOCTYPE NETSCAPE-Bookmark-file-1>", BookmarkFormat::NetscapeBookmarks},
      {"SQLite format 2", std::nullopt},
      {"[InternetShortcut]\r\nURL=http://x/", std::nullopt},
      {"<HTML><BODY><UL><LI><A HREF=\"x\">x</A></LI></UL>", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RecogniseBookmarkFile(c.start), c.format) << c.start;
}

TEST(BookmarkSourceTest, ReadsAFileOfAnyNameByWhatItHolds) {
  TempFolder folder;
  NativeFiles files;
  // The file is named .html yet holds Chromium's JSON, so only the content can choose the reader.
  const std::string chromium = folder.WriteFile("bookmarks.html", testing::ChromiumBookmarksFixture());
  EXPECT_EQ(ReadBookmarkFile(files, chromium).TopLevelFolderNames().front(), "Bookmarks bar");
  const std::string netscape = folder.WriteFile(
      "Bookmarks", "<!DOCTYPE NETSCAPE-Bookmark-file-1><DL><DT><A HREF=\"http://a/\">a</A></DL>");
  EXPECT_EQ(testing::Outline(ReadBookmarkFile(files, netscape)), std::vector<std::string>{"1 a <http://a/>"});
}

// Each refusal names the file and says why.
TEST(BookmarkSourceTest, RefusesWithAMessageNamingTheFile) {
  TempFolder folder;
  NativeFiles files;
  struct Case {
    std::string path;
    const char* reason;
  };
  // Each path is written before it is read, except the last, which names a file never created.
  const Case cases[] = {
      {folder.WriteFile("notes.txt", "just some notes"), "holds no favourites that Linkmere knows"},
      {folder.WriteFile("Bookmarks", "{\"roots\": {"), "is not a valid Bookmarks file"},
      {folder.WriteFile("data.json", "{\"version\": 1}"), "holds no browser's bookmarks"},
      {folder / "missing.html", "cannot be read"},
  };
  for (const Case& c : cases) {
    try {
      ReadBookmarkFile(files, c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const SourceError& failure) {
      const std::string message = failure.what();
      EXPECT_NE(message.find("\"" + c.path + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
}

// The system's files with every read cut short at a few hundred bytes, as
// the real limit cuts a huge file.
class SmallLimitFiles : public NativeFiles {
 public:
  FileStart ReadFileStart(const std::string& path, std::size_t limit) override {
    // Capping every read at 300 makes the 400-byte file seem too large. The refusal text for a
    // too-large file can then be checked without writing a huge file.
    return NativeFiles::ReadFileStart(path, std::min<std::size_t>(limit, 300));
  }
};

TEST(BookmarkSourceTest, RefusesAFileLargerThanItsLimit) {
  TempFolder folder;
  SmallLimitFiles files;
  std::string text = "<!DOCTYPE NETSCAPE-Bookmark-file-1><DL>";
  while (text.size() < 400) text += "<DT><A HREF=\"http://a/\">a</A>\n";
  const std::string path = folder.WriteFile("huge.html", text);
  EXPECT_THROW(
      {
        try {
          ReadBookmarkFile(files, path);
        } catch (const SourceError& failure) {
          EXPECT_NE(std::string(failure.what()).find("larger than the 256 MiB"), std::string::npos)
              << failure.what();
          // Rethrowing lets EXPECT_THROW see the SourceError once its message has been checked.
          throw;
        }
      },
      SourceError);
}

// The system's files, noting how much of each file is asked for.
class NotingFiles : public NativeFiles {
 public:
  FileStart ReadFileStart(const std::string& path, std::size_t limit) override {
    limits.push_back(limit);
    return NativeFiles::ReadFileStart(path, limit);
  }
  std::vector<std::size_t> limits;
};

// The size is looked at first: none of a file over the limit is read but
// the start that tells what it is.
TEST(BookmarkSourceTest, RefusesAFileOverTheLimitBeforeReadingIt) {
  TempFolder folder;
  NotingFiles files;
  const std::string path = folder.WriteFile("huge.html", "<!DOCTYPE NETSCAPE-Bookmark-file-1><DL>");
  // One byte past BookmarkFileLimit is enough for a refusal.
  std::filesystem::resize_file(path, BookmarkFileLimit + 1);  // sparse: it takes no room
  EXPECT_THROW(ReadBookmarkFile(files, path), SourceError);
  // A single read of RecognitionLength bytes shows the file was refused by its size before its
  // body was read.
  EXPECT_EQ(files.limits, std::vector<std::size_t>{RecognitionLength});
}

}  // namespace
}  // namespace linkmere
