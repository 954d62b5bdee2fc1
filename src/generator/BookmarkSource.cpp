/*
 * Picks a reader for a bookmark file from its first bytes and runs it, reporting each failure as a
 * SourceError that names the file. HTML and Chromium files are read whole into memory under a size
 * limit first; Firefox's database is handed over by its path.
 */
#include "generator/BookmarkSource.h"

#include <exception>

#include "generator/ChromiumBookmarksReader.h"
#include "generator/FirefoxPlacesReader.h"
#include "generator/NetscapeBookmarkReader.h"

namespace linkmere {

namespace {

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The whole of a text file, up to the limit.
std::string ReadText(Files& files, const std::string& path) {
  FileStart whole = files.ReadFileStart(path, BookmarkFileLimit);
  if (whole.cut) {
    // The limit is shown in whole MiB, BookmarkFileLimit divided by 1,048,576.
    throw SourceError("it is larger than the " + std::to_string(BookmarkFileLimit / (1024 * 1024)) +
                      " MiB that Linkmere reads of a bookmark file");
  }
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
  // Reached only with a value outside the three formats, and yields an empty tree.
  return {};
}

}  // namespace

std::optional<BookmarkFormat> RecogniseBookmarkFile(std::string_view fileStart) {
  // The SQLite test comes first, then JSON, then the HTML format; the first that fits wins.
  if (LooksLikeSqliteDatabase(fileStart)) return BookmarkFormat::FirefoxPlaces;
  if (LooksLikeJsonObject(fileStart)) return BookmarkFormat::ChromiumBookmarks;
  if (LooksLikeNetscapeBookmarks(fileStart)) return BookmarkFormat::NetscapeBookmarks;
  return std::nullopt;
}

BookmarkTree ReadBookmarkFile(Files& files, const std::string& path) {
  const std::string cannotRead = "The bookmarks in " + Quoted(path) + " cannot be read: ";
  std::optional<BookmarkFormat> format;
  try {
    // Only RecognitionLength bytes are read to recognise the format.
    format = RecogniseBookmarkFile(files.ReadFileStart(path, RecognitionLength).bytes);
  } catch (const std::exception& failure) {
    throw SourceError(cannotRead + failure.what());
  }
  // Thrown outside both try blocks, so this message carries no cannot-read prefix.
  if (!format) {
    throw SourceError(
        Quoted(path) +
        " holds no favourites that Linkmere knows: it is neither a favourites folder, a bookmark "
        "file (HTML), a Chromium-family Bookmarks file nor Firefox's places.sqlite");
  }
  try {
    return Read(files, path, *format);
  } catch (const std::exception& failure) {
    throw SourceError(cannotRead + failure.what());
  }
}

}  // namespace linkmere
