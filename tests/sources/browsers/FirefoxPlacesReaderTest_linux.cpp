/*
 * Checks ReadFirefoxPlaces against real SQLite files built with the PlacesDatabase helper.
 * Bookmark rows become Firefox's four folders with their links, and a database held locked with
 * its write-ahead log is read from a temporary copy. A copy with no room is refused before
 * anything is copied, and foreign or damaged files throw SourceError. The tests that copy point
 * TMPDIR at a folder of their own, so they can check that nothing is left there, and they restore
 * or unset it at the end.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sources/browsers/FirefoxPlacesReader.h"
#include "support/BookmarkOutline.h"
#include "support/PlacesDatabase.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::Outline;
using testing::PlacesDatabase;
using testing::ReadFileBytes;
using testing::TempFolder;
using Lines = std::vector<std::string>;

TEST(FirefoxPlacesReaderTest, ReadsTheBookmarksOfADatabase) {
  TempFolder folder;
  const std::string path = folder / "places.sqlite";
  {
    PlacesDatabase places(path);
    // The time is given in microseconds; 1700000000123456 reads back as 1700000000 seconds, with
    // the fraction dropped.
    places.AddBookmark(PlacesDatabase::Menu, "Tom & <Jerry>", "https://tj.example/?a=1&b=2",
                       1700000000123456);
    places.AddSeparator(PlacesDatabase::Menu);
    const std::int64_t sub = places.AddFolder(PlacesDatabase::Menu, "Sub");
    places.AddBookmark(sub, "ftp", "ftp://ftp.example/");
    places.AddBookmark(PlacesDatabase::Toolbar, "Smart", "place:sort=8&maxResults=10");
    using namespace std::string_view_literals;
    // The string_view literals keep the embedded NUL bytes, where a plain C string would end.
    places.AddBookmark(PlacesDatabase::Toolbar, "N\0L"sv, "http://nul.example/\0http://evil.example/"sv);
  }
  const BookmarkTree tree = ReadFirefoxPlaces(path);
  const Lines expected = {
      "1 Bookmarks Menu",
      "2 Tom & <Jerry> <https://tj.example/?a=1&b=2>",
      "2 Sub",
      "3 ftp <ftp://ftp.example/>",
      "1 Bookmarks Toolbar",
      "2 Smart <place:sort=8&maxResults=10>",
      "2 N\xEF\xBF\xBDL <http://nul.example/>",  // a NUL, as everywhere
      "1 Other Bookmarks",
      "1 Mobile Bookmarks",
  };
  EXPECT_EQ(Outline(tree), expected);
  // Node 1 is the first bookmark in the menu.
  EXPECT_EQ(tree.Nodes()[1].added, 1700000000);
  EXPECT_EQ(tree.Nodes()[0].added, std::nullopt) << "Firefox's 0 is a time it does not know";
}

// As a running Firefox leaves it: new bookmarks still in the write-ahead
// log, and the database locked. The copy is read, and Firefox's files stay
// exactly as they were; no copy is left behind.
TEST(FirefoxPlacesReaderTest, ReadsALockedDatabaseWithItsLogFromACopy) {
  TempFolder folder;
  const std::string path = folder / "places.sqlite";
  // places lives to the end of the test, so its lock and its write-ahead log stay in place while
  // the reader runs.
  PlacesDatabase places(path, true);
  places.AddBookmark(PlacesDatabase::Unfiled, "in the log", "http://log.example/");
  // In SQLite's exclusive locking mode, the exclusive lock taken by this transaction is still held
  // after COMMIT.
  places.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;");
  ASSERT_TRUE(std::filesystem::exists(path + "-wal"));

  sqlite3* direct = nullptr;
  // A second read-only connection must fail to query, which proves the lock holds.
  sqlite3_open_v2(path.c_str(), &direct, SQLITE_OPEN_READONLY, nullptr);
  EXPECT_NE(sqlite3_exec(direct, "SELECT count(*) FROM moz_bookmarks", nullptr, nullptr, nullptr), SQLITE_OK)
      << "the database is not locked, so the test shows nothing";
  sqlite3_close(direct);

  // The names in the folder and the bytes of the database and its log are taken before reading, so
  // the test can show afterwards that the reader changed none of them.
  const std::vector<std::string> before = testing::NamesIn(folder.Path());
  const std::string database = ReadFileBytes(path);
  const std::string log = ReadFileBytes(path + "-wal");
  // The copy goes to a temporary folder of this test's own.
  TempFolder temporary;
  const char* const oldTemporary = std::getenv("TMPDIR");
  const std::string restore = oldTemporary ? oldTemporary : "";
  ::setenv("TMPDIR", temporary.Path().c_str(), 1);

  // The bookmark that is only in the log appears, so the copy takes the log with it.
  EXPECT_EQ(Outline(ReadFirefoxPlaces(path)),
            (Lines{"1 Bookmarks Menu", "1 Bookmarks Toolbar", "1 Other Bookmarks",
                   "2 in the log <http://log.example/>", "1 Mobile Bookmarks"}));
  EXPECT_EQ(testing::NamesIn(folder.Path()), before);
  EXPECT_EQ(ReadFileBytes(path), database);
  EXPECT_EQ(ReadFileBytes(path + "-wal"), log);
  // The copy is gone after reading.
  EXPECT_TRUE(testing::NamesIn(temporary.Path()).empty());
  if (oldTemporary) {
    ::setenv("TMPDIR", restore.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

// Whatever its size, the database is copied only when the temporary folder
// has room for the copy: one too large is refused before anything is copied.
TEST(FirefoxPlacesReaderTest, RefusesADatabaseWithNoRoomForItsCopyBeforeCopyingIt) {
  TempFolder folder;
  // The sixteen bytes are SQLite's header string, so the file passes as a database.
  const std::string path = folder.WriteFile("places.sqlite", std::string("SQLite format 3\0", 16));
  std::error_code error;
  // A sparse file uses little real space, so the room check fails, not a copy.
  std::filesystem::resize_file(path, std::uintmax_t{8} << 40, error);  // 8 TiB, sparse
  if (error) GTEST_SKIP() << "no sparse file of 8 TiB here: " << error.message();
  TempFolder temporary;
  const char* const oldTemporary = std::getenv("TMPDIR");
  const std::string restore = oldTemporary ? oldTemporary : "";
  ::setenv("TMPDIR", temporary.Path().c_str(), 1);

  try {
    ReadFirefoxPlaces(path);
    ADD_FAILURE() << "read";
  } catch (const SourceError& refused) {
    const std::string message = refused.what();
    EXPECT_TRUE(
        message.starts_with("it is read from a copy, which needs 8388608 MiB in the temporary folder " +
                            temporary.Path() + ", and only "))
        << message;
  }
  // Nothing was copied into the temporary folder.
  EXPECT_TRUE(testing::NamesIn(temporary.Path()).empty());
  if (oldTemporary) {
    ::setenv("TMPDIR", restore.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

TEST(FirefoxPlacesReaderTest, RefusesOtherDatabasesAndDamagedFiles) {
  TempFolder folder;
  const std::string other = folder / "other.sqlite";
  {
    sqlite3* database = nullptr;
    sqlite3_open(other.c_str(), &database);
    // moz_bookmarks is a view of one column here, not Firefox's table, and such a file is refused.
    sqlite3_exec(database, "CREATE TABLE moz_places (id INTEGER); CREATE VIEW moz_bookmarks AS SELECT 1;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
  }
  EXPECT_THROW(ReadFirefoxPlaces(other), SourceError);

  std::string damaged = ReadFileBytes(other);
  // Keeps SQLite's 100-byte header and overwrites every byte after it with 0xEE.
  damaged.replace(100, std::string::npos, std::string(damaged.size() - 100, '\xEE'));
  EXPECT_THROW(ReadFirefoxPlaces(folder.WriteFile("damaged.sqlite", damaged)), SourceError);
  // A missing file also throws SourceError.
  EXPECT_THROW(ReadFirefoxPlaces(folder / "missing.sqlite"), SourceError);
}

}  // namespace
}  // namespace linkmere
