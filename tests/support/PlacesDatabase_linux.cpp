/*
 * Builds a places database with sqlite3. The constructor creates the tables and indexes, may
 * switch to the write-ahead log, and then inserts the root and its five folders. On a new file
 * these are the first rows, so they get ids 1 to 6, matching `Menu` through `Mobile`. Every add
 * goes through `AddRow`, which numbers children under each parent from `nextPosition_`. Each
 * failure throws std::runtime_error.
 */
#include <sqlite3.h>

#include <stdexcept>

#include "support/PlacesDatabase.h"

namespace linkmere::testing {

namespace {

// Several statements run by one sqlite3_exec call; on a file that already has these tables the
// creation fails and the constructor throws.
constexpr const char* Schema =
    "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR,"
    " rev_host LONGVARCHAR, visit_count INTEGER DEFAULT 0, guid TEXT);"
    "CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT NULL,"
    " parent INTEGER, position INTEGER, title LONGVARCHAR, keyword_id INTEGER, folder_type TEXT,"
    " dateAdded INTEGER, lastModified INTEGER, guid TEXT, syncStatus INTEGER NOT NULL DEFAULT 0,"
    " syncChangeCounter INTEGER NOT NULL DEFAULT 1);"
    "CREATE INDEX moz_bookmarks_itemindex ON moz_bookmarks (fk, type);"
    "CREATE INDEX moz_bookmarks_parentindex ON moz_bookmarks (parent, position);";

}  // namespace

PlacesDatabase::PlacesDatabase(const std::string& path, bool writeAheadLog) {
  // sqlite3_open usually sets the handle even when it fails, so sqlite3_errmsg can give the
  // reason.
  if (sqlite3_open(path.c_str(), &database_) != SQLITE_OK) {
    throw std::runtime_error("cannot make " + path + ": " + sqlite3_errmsg(database_));
  }
  Execute(Schema);
  if (writeAheadLog) {
    Execute("PRAGMA journal_mode = WAL");
    // Without this, closing would checkpoint the log into the main file and the rows would no
    // longer sit only in the log.
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  // The root has parent 0; its five children have parent 1 and get positions 0 to 4 in this order.
  AddRow(2, 0, "", 0, 0, "root________");
  AddRow(2, 1, "menu", 0, 0, "menu________");
  AddRow(2, 1, "toolbar", 0, 0, "toolbar_____");
  AddRow(2, 1, "tags", 0, 0, "tags________");
  AddRow(2, 1, "unfiled", 0, 0, "unfiled_____");
  AddRow(2, 1, "mobile", 0, 0, "mobile______");
}

PlacesDatabase::~PlacesDatabase() { sqlite3_close(database_); }

std::int64_t PlacesDatabase::AddFolder(std::int64_t parent, std::string_view title) {
  return AddRow(2, parent, title, 0, 0);
}

void PlacesDatabase::AddBookmark(std::int64_t parent, std::string_view title, std::string_view url,
                                 std::int64_t added) {
  sqlite3_stmt* statement = nullptr;
  // The new place's rowid becomes the bookmark's fk below. SQLITE_TRANSIENT makes sqlite copy the
  // text, since a string_view need not outlive the call.
  sqlite3_prepare_v2(database_, "INSERT INTO moz_places (url) VALUES (?)", -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, url.data(), static_cast<int>(url.size()), SQLITE_TRANSIENT);
  const int status = sqlite3_step(statement);
  sqlite3_finalize(statement);
  if (status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database_));
  AddRow(1, parent, title, sqlite3_last_insert_rowid(database_), added);
}

void PlacesDatabase::AddSeparator(std::int64_t parent) { AddRow(3, parent, "", 0, 0); }

void PlacesDatabase::Execute(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(sql + ": " + message);
  }
}

std::int64_t PlacesDatabase::AddRow(int type, std::int64_t parent, std::string_view title, std::int64_t place,
                                    std::int64_t added, std::string_view guid) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(
      database_,
      "INSERT INTO moz_bookmarks (type, fk, parent, position, title, dateAdded, lastModified, guid)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      -1, &statement, nullptr);
  sqlite3_bind_int(statement, 1, type);
  // A place of 0 leaves fk unbound, hence NULL, as it is for folders and separators.
  if (place != 0) sqlite3_bind_int64(statement, 2, place);
  sqlite3_bind_int64(statement, 3, parent);
  // Positions start at 0 per parent and count every row type: a bookmark, separator, bookmark
  // under Menu get 0, 1, 2.
  sqlite3_bind_int(statement, 4, nextPosition_[parent]++);
  // Separators keep a NULL title; an empty guid leaves that column NULL too.
  if (type != 3)
    sqlite3_bind_text(statement, 5, title.data(), static_cast<int>(title.size()), SQLITE_TRANSIENT);
  // dateAdded and lastModified both take `added`.
  sqlite3_bind_int64(statement, 6, added);
  sqlite3_bind_int64(statement, 7, added);
  if (!guid.empty())
    sqlite3_bind_text(statement, 8, guid.data(), static_cast<int>(guid.size()), SQLITE_TRANSIENT);
  const int status = sqlite3_step(statement);
  sqlite3_finalize(statement);
  if (status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database_));
  // The new row's id, which `AddFolder` returns for use as a parent.
  return sqlite3_last_insert_rowid(database_);
}

}  // namespace linkmere::testing
