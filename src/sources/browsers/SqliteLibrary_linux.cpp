#include "sources/browsers/SqliteLibrary_linux.h"

#include <dlfcn.h>

#include <string>

#include "sources/browsers/BookmarkTree.h"

namespace linkmere {

namespace {

// The library's name as its package installs it, fixed here: the search
// follows the system's own rules, as for a linked library.
constexpr const char* SqliteLibraryName = "libsqlite3.so.0";

[[noreturn]] void FailToLoad(const std::string& what) {
  const char* reason = ::dlerror();
  throw SourceError("the system's SQLite library " + what +
                    (reason != nullptr ? std::string(" (") + reason + ")" : std::string()));
}

template <typename Call>
void Resolve(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(::dlsym(library, name));
  if (call == nullptr) FailToLoad(std::string("has no ") + name);
}

SqliteLibrary Load() {
  // Kept loaded for the rest of the process, as a linked library would be.
  void* library = ::dlopen(SqliteLibraryName, RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) FailToLoad("could not be loaded");
  SqliteLibrary calls{};
  Resolve(library, "sqlite3_open_v2", calls.open);
  Resolve(library, "sqlite3_close", calls.close);
  Resolve(library, "sqlite3_db_config", calls.dbConfig);
  Resolve(library, "sqlite3_errmsg", calls.errorMessage);
  Resolve(library, "sqlite3_prepare_v2", calls.prepare);
  Resolve(library, "sqlite3_step", calls.step);
  Resolve(library, "sqlite3_finalize", calls.finalize);
  Resolve(library, "sqlite3_column_int", calls.columnInt);
  Resolve(library, "sqlite3_column_int64", calls.columnInt64);
  Resolve(library, "sqlite3_column_text", calls.columnText);
  Resolve(library, "sqlite3_column_bytes", calls.columnBytes);
  return calls;
}

}  // namespace

const SqliteLibrary& Sqlite() {
  static const SqliteLibrary library = Load();
  return library;
}

}  // namespace linkmere
