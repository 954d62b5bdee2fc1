#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct sqlite3;

namespace linkmere::testing {

// A places.sqlite made as Firefox makes it: its bookmarks and places tables
// (the columns a reader of bookmarks looks at) and its own folders under the
// root, in Firefox's order. Throws std::runtime_error on any failure.
class PlacesDatabase {
 public:
  // Firefox's own folders.
  static constexpr std::int64_t Menu = 2;
  static constexpr std::int64_t Toolbar = 3;
  static constexpr std::int64_t Tags = 4;
  static constexpr std::int64_t Unfiled = 5;
  static constexpr std::int64_t Mobile = 6;

  // `writeAheadLog`: the database keeps new rows in its log, as a running
  // Firefox does, and leaves them there when closed.
  explicit PlacesDatabase(const std::string& path, bool writeAheadLog = false);
  ~PlacesDatabase();
  PlacesDatabase(const PlacesDatabase&) = delete;
  PlacesDatabase& operator=(const PlacesDatabase&) = delete;

  std::int64_t AddFolder(std::int64_t parent, std::string_view title);
  // `added` in microseconds since 1970.
  void AddBookmark(std::int64_t parent, std::string_view title, std::string_view url, std::int64_t added = 0);
  void AddSeparator(std::int64_t parent);
  void Execute(const std::string& sql);

 private:
  std::int64_t AddRow(int type, std::int64_t parent, std::string_view title, std::int64_t place,
                      std::int64_t added, std::string_view guid = {});

  sqlite3* database_ = nullptr;
  std::map<std::int64_t, int> nextPosition_;
};

}  // namespace linkmere::testing
