/*
 * Tells a bookmark file's kind from its first bytes and hands it to the matching reader, turning
 * each failure into a SourceError that names the file. HTML and Chromium Bookmarks files are read
 * whole into memory, bounded by BookmarkFileLimit. Firefox's database goes to its reader by path.
 * FilesReadFor lists the files a reading depends on, adding the SQLite companions for a Firefox
 * database.
 */
#include "sources/browsers/BookmarkSource.h"

#include <exception>

#include "sources/browsers/ChromiumBookmarksReader.h"
#include "sources/browsers/FirefoxPlacesReader.h"
#include "sources/browsers/NetscapeBookmarkReader.h"

namespace linkmere {

namespace {

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

[[noreturn]] void RefuseAsTooLarge() {
  throw SourceError("it is larger than the " + std::to_string(BookmarkFileLimit / (1024 * 1024)) +
                    " MiB that Linkmere reads of a bookmark file");
}

// The whole of a text file, once its size is seen to be within the limit;
// one that grew past it while it was read is refused too.
std::string ReadText(Files& files, const std::string& path) {
  // A size seen above the limit is refused before anything is read; a file whose size cannot be
  // seen goes on to the bounded read.
  if (const std::optional<FileFacts> facts = files.LookAtFile(path);
      facts && facts->size > BookmarkFileLimit) {
    RefuseAsTooLarge();
  }
  FileStart whole = files.ReadFileStart(path, BookmarkFileLimit);
  // The read comes back cut when the file held more than the limit, for example because it grew
  // after the size was checked.
  if (whole.cut) RefuseAsTooLarge();
  return std::move(whole.bytes);
}

BookmarkTree Read(Files& files, const std::string& path, BookmarkFormat format) {
  switch (format) {
    case BookmarkFormat::NetscapeBookmarks:
      return ReadNetscapeBookmarks(ReadText(files, path));
    case BookmarkFormat::ChromiumBookmarks:
      return ReadChromiumBookmarks(ReadText(files, path));
    case BookmarkFormat::FirefoxPlaces:
      return ReadFirefoxPlaces(path);
  }
  // Reached only for a value outside the enumeration, and gives an empty tree.
  return {};
}

}  // namespace

std::optional<BookmarkFormat> RecogniseBookmarkFile(std::string_view fileStart) {
  if (LooksLikeSqliteDatabase(fileStart)) return BookmarkFormat::FirefoxPlaces;
  if (LooksLikeJsonObject(fileStart)) return BookmarkFormat::ChromiumBookmarks;
  if (LooksLikeNetscapeBookmarks(fileStart)) return BookmarkFormat::NetscapeBookmarks;
  return std::nullopt;
}

std::vector<std::string> FilesReadFor(Files& files, const std::string& path) {
  std::vector<std::string> read{path};
  try {
    if (RecogniseBookmarkFile(files.ReadFileStart(path, RecognitionLength).bytes) ==
        BookmarkFormat::FirefoxPlaces) {
      // The companions are listed only when the first bytes show a SQLite database.
      for (const std::string_view suffix : SqliteCompanionSuffixes)
        read.push_back(path + std::string(suffix));
    }
  } catch (const std::exception&) {
    // A file that cannot be read now was read as bookmarks: it is the one.
  }
  return read;
}

BookmarkTree ReadBookmarkFile(Files& files, const std::string& path) {
  const std::string cannotRead = "The bookmarks in " + Quoted(path) + " cannot be read: ";
  std::optional<BookmarkFormat> format;
  try {
    format = RecogniseBookmarkFile(files.ReadFileStart(path, RecognitionLength).bytes);
  } catch (const std::exception& failure) {
    throw SourceError(cannotRead + failure.what());
  }
  // A readable file of no known kind gets a message of its own rather than the cannot-be-read
  // prefix.
  if (!format) {
    throw SourceError(
        Quoted(path) +
        " holds no favourites that Linkmere knows: it is neither a favourites folder, a bookmark "
        "file (HTML), a Chromium-family Bookmarks file nor Firefox's places.sqlite");
  }
  try {
    // Failures inside the readers, a SourceError among them, are thrown again with the file's name
    // in front.
    return Read(files, path, *format);
  } catch (const std::exception& failure) {
    throw SourceError(cannotRead + failure.what());
  }
}

}  // namespace linkmere
