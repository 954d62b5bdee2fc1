/*
 * Reads Firefox's bookmarks on Linux from a copy of places.sqlite, not from the browser's own
 * files. ReadFirefoxPlaces first checks that the temporary folder has room for the database plus
 * its write-ahead log. It then makes a private folder, copies both files there, opens the copy
 * through the loaded SQLite library, confirms that both Firefox tables exist, and reads every
 * bookmark row in parent and position order. The database is closed before the rows become a tree,
 * and the private folder is removed with the copy whether the read returns or throws.
 */
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "sources/browsers/FirefoxPlacesReader.h"
#include "sources/browsers/SqliteLibrary_linux.h"

namespace linkmere {

const bool CanReadFirefoxPlaces = true;

namespace {

// Index 0 is "-wal": only the write-ahead log is counted and copied, not the rollback journal.
constexpr std::string_view WriteAheadLogSuffix = SqliteCompanionSuffixes[0];

// Every bookmark with its address, each folder's in Firefox's order.
constexpr const char* BookmarksQuery =
    "SELECT b.id, b.parent, b.type, b.title, p.url, b.dateAdded, b.guid"
    " FROM moz_bookmarks b LEFT JOIN moz_places p ON p.id = b.fk"
    " ORDER BY b.parent, b.position, b.id";

// Gives 2 only when both tables exist; RequireFirefoxTables rejects any other count.
constexpr const char* TablesQuery =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('moz_bookmarks', 'moz_places')";

// A private folder of our own, removed with what it holds when done.
std::filesystem::path TemporaryFolder() {
  std::error_code error;
  // Falls back to /tmp when no temporary directory can be named, so the room check and
  // PrivateFolder use the same place.
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  return error ? std::filesystem::path("/tmp") : base;
}

// Rounds down to whole mebibytes: 3,500,000 bytes >> 20 gives "3 MiB".
std::string MiB(std::uintmax_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// The copy takes as much room as the database and its log: whatever their
// size, they are copied only when the temporary folder is seen to have that
// room, so that a copy never fills it (on many systems it is memory).
void RequireRoomForCopy(const std::string& path) {
  std::error_code error;
  std::uintmax_t needed = std::filesystem::file_size(path, error);
  if (error) throw SourceError("it could not be copied (" + error.message() + ")");
  // A missing or unreadable log adds nothing; its error only skips the addition, and space() below
  // resets the error.
  if (const std::uintmax_t log = std::filesystem::file_size(path + std::string(WriteAheadLogSuffix), error);
      !error) {
    needed += log;
  }
  const std::filesystem::path folder = TemporaryFolder();
  const std::filesystem::space_info room = std::filesystem::space(folder, error);
  // When free space cannot be measured the copy goes ahead; it is refused only when the space is
  // known to be too small.
  if (error || room.available >= needed) return;
  throw SourceError("it is read from a copy, which needs " + MiB(needed) + " in the temporary folder " +
                    folder.string() + ", and only " + MiB(room.available) +
                    " are free there (TMPDIR names another folder)");
}

class PrivateFolder {
 public:
  PrivateFolder() {
    // mkdtemp rewrites the six Xs in place and creates the folder, so the pattern must be a
    // writable string.
    std::string pattern = (TemporaryFolder() / "linkmere-places-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw SourceError(std::string("no private temporary folder could be made for a copy of it (") +
                        std::strerror(errno) + ")");
    }
    path_ = pattern;
  }
  ~PrivateFolder() {
    // Removal errors are swallowed so that the destructor does not throw while a SourceError
    // unwinds.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The deleters route close and finalize through the loaded library, so handles are released on
// every exit, throws included.
struct CloseDatabase {
  void operator()(sqlite3* database) const { Sqlite().close(database); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { Sqlite().finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// A null handle means SQLite could not allocate one, hence the out-of-memory text.
[[noreturn]] void FailWith(sqlite3* database, const std::string& doing) {
  throw SourceError(doing + " failed: " + (database ? Sqlite().errorMessage(database) : "out of memory"));
}

// The database file and its write-ahead log, when there is one, under the
// same names in `folder`; the path of the copied database.
std::filesystem::path CopyDatabase(const std::string& path, const std::filesystem::path& folder) {
  const std::filesystem::path copy = folder / "places.sqlite";
  std::error_code error;
  // The folder is fresh, so copy_file's default of failing on an existing target never meets one.
  std::filesystem::copy_file(path, copy, error);
  if (error) throw SourceError("it could not be copied (" + error.message() + ")");
  const std::string log = path + std::string(WriteAheadLogSuffix);
  if (std::filesystem::exists(log, error)) {
    // Named as the copy plus "-wal" so that SQLite pairs the log with the copy and merges it when
    // the copy is opened.
    std::filesystem::copy_file(log, copy.string() + std::string(WriteAheadLogSuffix), error);
    if (error) throw SourceError("its write-ahead log could not be copied (" + error.message() + ")");
  }
  return copy;
}

// The copy opened for writing, as SQLite needs to merge the log into it;
// what the file's own schema may do is limited to what is harmless.
Database OpenCopy(const std::filesystem::path& copy) {
  sqlite3* opened = nullptr;
  // Without SQLITE_OPEN_CREATE, a copy that has vanished fails to open instead of becoming an
  // empty database.
  const int status = Sqlite().open(copy.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  Database database(opened);
  if (status != SQLITE_OK) FailWith(database.get(), "opening it");
  Sqlite().dbConfig(database.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  Sqlite().dbConfig(database.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  return database;
}

Statement Prepare(sqlite3* database, const char* query) {
  sqlite3_stmt* prepared = nullptr;
  // A length of -1 makes SQLite read the query up to its terminating NUL.
  if (Sqlite().prepare(database, query, -1, &prepared, nullptr) != SQLITE_OK) {
    FailWith(database, "reading its bookmarks");
  }
  return Statement(prepared);
}

void RequireFirefoxTables(sqlite3* database) {
  const Statement statement = Prepare(database, TablesQuery);
  if (Sqlite().step(statement.get()) != SQLITE_ROW) FailWith(database, "reading its tables");
  // A database with only moz_places counts 1 and is refused here.
  if (Sqlite().columnInt(statement.get(), 0) != 2) {
    throw SourceError("it is an SQLite database, but not Firefox's places.sqlite (no bookmarks tables)");
  }
}

std::string Text(sqlite3_stmt* statement, int column) {
  // A NULL column, such as the url of a folder whose join matched no place, gives an empty string.
  // The byte count keeps embedded NULs.
  const unsigned char* text = Sqlite().columnText(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text),
                            static_cast<std::size_t>(Sqlite().columnBytes(statement, column)))
              : std::string();
}

std::vector<PlacesRow> ReadRows(sqlite3* database) {
  const Statement statement = Prepare(database, BookmarksQuery);
  std::vector<PlacesRow> rows;
  std::size_t bytes = 0;
  int status = SQLITE_ROW;
  while ((status = Sqlite().step(statement.get())) == SQLITE_ROW) {
    PlacesRow row;
    row.id = Sqlite().columnInt64(statement.get(), 0);
    row.parent = Sqlite().columnInt64(statement.get(), 1);
    row.type = Sqlite().columnInt(statement.get(), 2);
    row.title = Text(statement.get(), 3);
    row.url = Text(statement.get(), 4);
    // Microseconds since 1970; nothing (0) when Firefox does not know.
    if (const std::int64_t added = Sqlite().columnInt64(statement.get(), 5); added > 0)
      row.added = added / 1000000;
    row.guid = Text(statement.get(), 6);
    // Memory is estimated as the row struct plus its three strings, and the read stops as soon as
    // the total passes BookmarkMemoryLimit, before the row is kept.
    bytes += sizeof(PlacesRow) + row.title.size() + row.url.size() + row.guid.size();
    if (bytes > BookmarkMemoryLimit) {
      throw SourceError("it holds more bookmarks than Linkmere can read (more than " +
                        std::to_string(BookmarkMemoryLimit / (1024 * 1024)) + " MiB of them)");
    }
    rows.push_back(std::move(row));
  }
  // Stepping that ends with anything but SQLITE_DONE means an error in mid-read, not the end of
  // the rows.
  if (status != SQLITE_DONE) FailWith(database, "reading its bookmarks");
  return rows;
}

}  // namespace

BookmarkTree ReadFirefoxPlaces(const std::string& path) {
  // Runs before anything is made, so a short temporary folder leaves nothing behind.
  RequireRoomForCopy(path);
  const PrivateFolder folder;
  std::vector<PlacesRow> rows;
  {
    const Database database = OpenCopy(CopyDatabase(path, folder.Path()));
    RequireFirefoxTables(database.get());
    rows = ReadRows(database.get());
  }
  return PlacesTree(rows);
}

}  // namespace linkmere
