#pragma once

#include <sqlite3.h>

namespace linkmere {

// The SQLite calls that reading Firefox's database makes, from the system's
// SQLite loaded on first use: linked into the program, the library's symbols
// cost every start-up more than the rest of a small run, and only a run that
// reads Firefox's bookmarks needs them.
struct SqliteLibrary {
  decltype(&sqlite3_open_v2) open;
  decltype(&sqlite3_close) close;
  decltype(&sqlite3_db_config) dbConfig;
  decltype(&sqlite3_errmsg) errorMessage;
  decltype(&sqlite3_prepare_v2) prepare;
  decltype(&sqlite3_step) step;
  decltype(&sqlite3_finalize) finalize;
  decltype(&sqlite3_column_int) columnInt;
  decltype(&sqlite3_column_int64) columnInt64;
  decltype(&sqlite3_column_text) columnText;
  decltype(&sqlite3_column_bytes) columnBytes;
};

// The loaded library, the same on every call; throws SourceError when the
// system has no SQLite to load or it lacks one of the calls.
const SqliteLibrary& Sqlite();

}  // namespace linkmere
