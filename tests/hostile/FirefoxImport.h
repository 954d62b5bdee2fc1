#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace linkmere::testing {

// A bookmark or a folder as Firefox keeps it after an import.
struct ImportedItem {
  std::size_t depth = 0;  // 1 for an item at the top of the Bookmarks Menu
  bool folder = false;
  std::string title;
  std::string address;     // empty for a folder
  std::int64_t added = 0;  // microseconds since 1970
  std::int64_t lastModified = 0;
};

// Debian's Firefox ESR, headless, importing a bookmark file into a fresh
// profile at its first start, as a user's import from HTML does, and what it
// then keeps read from the profile's database with sqlite3.
class FirefoxImport {
 public:
  static constexpr const char* Program = "/usr/bin/firefox-esr";
  static constexpr const char* Sqlite = "/usr/bin/sqlite3";

  // Both programs are there.
  static bool IsInstalled();

  // `workFolder` holds the profiles and what the programs write.
  explicit FirefoxImport(std::string workFolder) : workFolder_(std::move(workFolder)) {}

  // The items Firefox keeps in its Bookmarks Menu after importing
  // `bookmarkFile`, in order, each folder before what it holds. Firefox
  // imports at start-up and locks its database while it runs: it is stopped
  // once it has stored that the import is done, or after a bounded wait, and
  // started once more on a fresh profile with a longer wait when the import
  // is not there yet. Throws when it never is.
  std::vector<ImportedItem> Import(const std::string& bookmarkFile);

  // The places.sqlite of the profile the last import went into.
  const std::string& Database() const { return database_; }

 private:
  std::vector<ImportedItem> ImportWithin(const std::string& bookmarkFile, int seconds);

  std::string workFolder_;
  std::string database_;
  int runs_ = 0;
};

}  // namespace linkmere::testing
