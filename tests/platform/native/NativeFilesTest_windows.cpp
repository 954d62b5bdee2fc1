/*
 * Tests the Windows file operations of the platform, each against a fresh temporary folder. Each
 * test builds files and folders with TempFolder, changes their attributes through the Win32 API,
 * then checks what platform.files lists, reads, identifies or reports. Listings keep ordinary
 * entries and drop hidden and system ones. Subfolders come back as full paths, in name order
 * regardless of case. Failures arrive as PlatformError whose text is the system's reason, then ':
 * ' and the path; FailureText captures that text and ExpectSystemReasonAndPath checks it. Names
 * beyond the code page and paths past the classic limit must work in every call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/native/Win32_windows.h"
#include "shared/Text.h"
#include "support/FileTimes.h"
#include "support/ListedNamesText.h"
#include "support/TempFolder.h"
#include "support/unattended/Unattended.h"

namespace linkmere {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::UnattendedPlatform;

// ASSERT inside a void helper only returns from the helper, so the calling test goes on, but the
// failure is recorded with the path.
void SetAttributes(const std::string& path, DWORD attributes) {
  ASSERT_TRUE(::SetFileAttributesA(path.c_str(), attributes)) << path;
}

// The text a failure on `path` gives: the system's reason, then the path.
std::string FailureText(const std::function<void()>& operation) {
  // Returns the what() text of a PlatformError the operation throws; any other exception escapes
  // to the test. With nothing thrown it returns '(no failure)', which has no path ending, so the
  // check that follows fails.
  try {
    operation();
  } catch (const PlatformError& failure) {
    return failure.what();
  }
  return "(no failure)";
}

// Splits the text into reason plus ': ' and the path. Example: for text 'R: P' and path 'P', the
// ending is ': P' (3 characters), the text is 4, and the reason left is 'R'.
void ExpectSystemReasonAndPath(const std::string& text, const std::string& path) {
  const std::string ending = ": " + path;
  // Strictly greater, so the reason cannot be empty; if this fails the helper returns before
  // substr and back() run on too short a text.
  ASSERT_GT(text.size(), ending.size()) << text;
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << text;
  const std::string reason = text.substr(0, text.size() - ending.size());
  // The reason must be a single line with no closing full stop, so a system message that keeps a
  // line break or a final period fails here.
  EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << text;
  EXPECT_NE(reason.back(), '.') << text;
}

// folder is declared first, so it is built before the platform and destroyed after it.
class WindowsFiles : public ::testing::Test {
 protected:
  TempFolder folder;
  UnattendedPlatform platform;
};

TEST_F(WindowsFiles, ListsShortcutsInAnyCaseWithoutHiddenSystemOrOtherFiles) {
  // Only names ending in .url in any case count: 'long.urlx', the bare 'url' and the .txt file are
  // left out, and so is the folder named 'folder.url', since it is no file.
  for (const char* name :
       {"b.url", "A.URL", "c.Url", "notes.txt", "long.urlx", "url", "hidden.url", "system.url"}) {
    folder.WriteShortcut(name, "http://example.com/");
  }
  folder.MakeFolder("folder.url");
  // Hidden and system each exclude a file on their own, while read-only and archive do not.
  SetAttributes(folder / "hidden.url", FILE_ATTRIBUTE_HIDDEN);
  SetAttributes(folder / "system.url", FILE_ATTRIBUTE_SYSTEM);
  SetAttributes(folder / "c.Url", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);  // still ordinary

  EXPECT_EQ(platform.files.ListShortcutFiles(folder.Path()),
            (std::vector<std::string>{"A.URL", "b.url", "c.Url"}));
}

TEST_F(WindowsFiles, ListsSubfoldersAsFullPathsInNameOrder) {
  for (const char* name : {"Zoo", "news", "Arts", "Hidden", "System"}) folder.MakeFolder(name);
  folder.WriteShortcut("file.url", "http://example.com/");
  SetAttributes(folder / "Hidden", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
  SetAttributes(folder / "System", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM);

  // Byte order would give Arts, Zoo, news; the expected Arts, news, Zoo is name order ignoring
  // case, and Hidden and System are left out.
  const std::vector<std::string> expected = {folder.Path() + "\\Arts", folder.Path() + "\\news",
                                             folder.Path() + "\\Zoo"};
  EXPECT_EQ(platform.files.ListSubfolders(folder.Path()), expected);
  // A trailing backslash must not double the separator in the returned paths.
  EXPECT_EQ(platform.files.ListSubfolders(folder.Path() + "\\"), expected);
  // ListFolder returns both kinds in one FolderListing, by bare name rather than by full path.
  const FolderListing listing = platform.files.ListFolder(folder.Path());
  EXPECT_EQ(testing::Names(listing.Subfolders()), (std::vector<std::string>{"Arts", "news", "Zoo"}));
  EXPECT_EQ(testing::Names(listing.ShortcutFiles()), std::vector<std::string>{"file.url"});
}

// Greek (two names that differ only in a letter beyond the code page),
// Japanese, an emoji outside the Basic Multilingual Plane, accented Latin.
TEST_F(WindowsFiles, ListsAndReadsNamesBeyondTheCodePageAsTheyAre) {
  // names[1] and names[2] are the pair the comment above describes, so their folders must get
  // different identities below.
  const std::vector<std::string> names = {"caf\xC3\xA9", "\xCE\x96\xCF\x89\xCE\xAE",
                                          "\xCE\x96\xCF\x89\xCE\xAF", "\xE6\x97\xA5\xE6\x9C\xAC",
                                          "\xF0\x9F\x98\x80"};
  std::vector<std::string> shortcuts;
  std::vector<std::string> subfolders;
  for (const std::string& name : names) {
    // shortcuts.size() is read before the push_back, so shortcut i holds a URL ending in i, as the
    // read loop expects.
    folder.WriteShortcut(name + ".url", "http://example.com/" + std::to_string(shortcuts.size()));
    shortcuts.push_back(name + ".url");
    subfolders.push_back(folder.MakeFolder(name));
  }

  const FolderListing listing = platform.files.ListFolder(folder.Path());
  EXPECT_EQ(testing::Names(listing.ShortcutFiles()), shortcuts);
  // Subfolder names must come back byte for byte as written, in the order of the vector.
  EXPECT_EQ(testing::Names(listing.Subfolders()), names);
  EXPECT_EQ(platform.files.ListSubfolders(folder.Path()), subfolders);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string shortcut = folder / shortcuts[i];
    // SIZE_MAX as the limit reads the whole file: the section line and the URL line, each ending
    // in CRLF.
    EXPECT_EQ(platform.files.ReadFileStart(shortcut, SIZE_MAX).bytes,
              "[InternetShortcut]\r\nURL=http://example.com/" + std::to_string(i) + "\r\n");
    EXPECT_TRUE(platform.files.FileExists(shortcut)) << shortcut;
    EXPECT_TRUE(platform.files.EntryExists(subfolders[i])) << subfolders[i];
    // ModificationTime returns an optional; this only checks that a time was found.
    EXPECT_TRUE(platform.files.ModificationTime(subfolders[i])) << subfolders[i];
    EXPECT_TRUE(platform.files.ListSubfolders(subfolders[i]).empty());
  }
  // Different identities show the two names are not folded into one folder.
  EXPECT_NE(platform.files.IdentifyFolder(subfolders[1]), platform.files.IdentifyFolder(subfolders[2]));
  // Must succeed in the folder whose name lies outside the Basic Multilingual Plane.
  EXPECT_TRUE(platform.files.CanCreateFilesIn(subfolders[4]));
}

// Sixty levels of folders: well past the 260 characters of the classic limit.
TEST_F(WindowsFiles, ReadsFoldersPastTheClassicPathLimit) {
  std::string relative = "level-00";
  // Levels after level-00 are numbered 11 to 69, so every part has two digits: 8 + 59 * 9 = 539
  // characters below the temp folder, past the 500 asserted.
  for (int level = 1; level < 60; ++level) relative += "/level-" + std::to_string(level + 10);
  // MakeFolder creates every level and returns the full path of the deepest one.
  const std::string deep = folder.MakeFolder(relative);
  ASSERT_GT(deep.size(), 500u);
  folder.WriteShortcut(relative + "/deep.url", "http://deep.example/");
  folder.MakeFolder(relative + "/below");

  const FolderListing listing = platform.files.ListFolder(deep);
  EXPECT_EQ(testing::Names(listing.ShortcutFiles()), std::vector<std::string>{"deep.url"});
  EXPECT_EQ(testing::Names(listing.Subfolders()), std::vector<std::string>{"below"});
  EXPECT_EQ(platform.files.ListSubfolders(deep), std::vector<std::string>{deep + "\\below"});
  EXPECT_EQ(platform.files.ReadFileStart(deep + "\\deep.url", SIZE_MAX).bytes,
            "[InternetShortcut]\r\nURL=http://deep.example/\r\n");
  EXPECT_TRUE(platform.files.FileExists(deep + "\\deep.url"));
  EXPECT_TRUE(platform.files.EntryExists(deep + "\\below"));
  EXPECT_TRUE(platform.files.ModificationTime(deep + "\\below"));
  // 'below\\..' must resolve to the same identity as deep itself, even at this length.
  EXPECT_EQ(platform.files.IdentifyFolder(deep + "\\below\\.."), platform.files.IdentifyFolder(deep));
  EXPECT_TRUE(platform.files.CanCreateFilesIn(deep));
}

TEST_F(WindowsFiles, AnEmptyFolderListsNothing) {
  EXPECT_TRUE(platform.files.ListShortcutFiles(folder.Path()).empty());
  EXPECT_TRUE(platform.files.ListSubfolders(folder.Path()).empty());
}

TEST_F(WindowsFiles, ListingWhatIsNoFolderFailsWithReasonAndPath) {
  const std::string missing = folder / "Missing";
  const std::string file = folder.WriteFile("file.txt", "x");
  // A missing name and a plain file must both fail, with a reason ending in the exact path passed
  // in.
  for (const std::string& path : {missing, file}) {
    ExpectSystemReasonAndPath(FailureText([&] { platform.files.ListShortcutFiles(path); }), path);
    ExpectSystemReasonAndPath(FailureText([&] { platform.files.ListSubfolders(path); }), path);
  }
}

TEST_F(WindowsFiles, ReadsFilesByteForByteUpToTheLimit) {
  // Non-ASCII bytes, an embedded zero byte and 100000 filler bytes, so a read that stops at a zero
  // or recodes text would not match.
  std::string bytes = "[InternetShortcut]\r\nURL=http://a/\xE9\xFF\r\n";
  bytes += '\0';
  bytes += std::string(100000, 'x');
  const std::string path = folder.WriteFile("big.url", bytes);
  // Limits around the size. 0 gives an empty string with cut true; size - 1 is one byte short with
  // cut true; size and size + 1 give the whole file with cut false.
  for (const std::size_t limit : {std::size_t{0}, std::size_t{10}, bytes.size() - 1, bytes.size(),
                                  bytes.size() + 1, std::size_t{SIZE_MAX}}) {
    const FileStart start = platform.files.ReadFileStart(path, limit);
    EXPECT_EQ(start.bytes, bytes.substr(0, limit)) << limit;
    EXPECT_EQ(start.cut, limit < bytes.size()) << limit;
  }
  // An empty file read with no limit gives empty bytes.
  EXPECT_EQ(platform.files.ReadFileStart(folder.WriteFile("empty.url", ""), SIZE_MAX).bytes, "");
}

TEST_F(WindowsFiles, ReadingWhatIsNoFileFails) {
  const std::string missing = folder / "missing.url";
  // A folder opened as a file must also fail, naming its path.
  ExpectSystemReasonAndPath(FailureText([&] { platform.files.ReadFileStart(missing, SIZE_MAX); }), missing);
  const std::string subfolder = folder.MakeFolder("Sub");
  ExpectSystemReasonAndPath(FailureText([&] { platform.files.ReadFileStart(subfolder, SIZE_MAX); }),
                            subfolder);
}

TEST_F(WindowsFiles, ExistenceTakesTheNameLiterallyAndLeavesOutHiddenAndSystemEntries) {
  folder.WriteFile("page.htm", "x");
  folder.WriteFile("hidden.htm", "x");
  folder.WriteFile("system.htm", "x");
  folder.MakeFolder("Pages");
  folder.MakeFolder("Hidden");
  SetAttributes(folder / "hidden.htm", FILE_ATTRIBUTE_HIDDEN);
  SetAttributes(folder / "system.htm", FILE_ATTRIBUTE_SYSTEM);
  SetAttributes(folder / "Hidden", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);

  // Each case gives a path, then whether FileExists and then EntryExists should hold. Another case
  // of the same name exists, and a folder is an entry but no file. Hidden or system entries count
  // as absent, wildcards are not expanded, and the empty path matches nothing.
  const struct {
    std::string path;
    bool file;
    bool entry;
  } cases[] = {
      {folder / "page.htm", true, true},     {folder / "PAGE.HTM", true, true},
      {folder / "Pages", false, true},       {folder / "missing.htm", false, false},
      {folder / "hidden.htm", false, false}, {folder / "system.htm", false, false},
      {folder / "Hidden", false, false},     {folder / "*.htm", false, false},
      {folder / "page.ht?", false, false},   {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform.files.FileExists(c.path), c.file) << c.path;
    EXPECT_EQ(platform.files.EntryExists(c.path), c.entry) << c.path;
  }
}

TEST_F(WindowsFiles, ADriveRootExistsWhateverItsAttributes) {
  // The drive root counts as an entry even if its attributes include hidden or system, unlike the
  // entries above, and it is no file.
  EXPECT_TRUE(platform.files.EntryExists("C:\\"));
  EXPECT_FALSE(platform.files.FileExists("C:\\"));
}

TEST_F(WindowsFiles, IdentifiesAFolderHoweverItIsWritten) {
  const std::string news = folder.MakeFolder("News");
  const std::string sport = folder.MakeFolder("News/Sport");
  const FolderIdentity identity = platform.files.IdentifyFolder(news);
  // Another case, a '..' step, forward slashes and a trailing separator must all give the same
  // identity; the child and the parent must not.
  EXPECT_EQ(platform.files.IdentifyFolder(folder.Path() + "\\NEWS"), identity);
  EXPECT_EQ(platform.files.IdentifyFolder(sport + "\\.."), identity);
  EXPECT_EQ(platform.files.IdentifyFolder(folder.Path() + "/News/"), identity);
  EXPECT_NE(platform.files.IdentifyFolder(sport), identity);
  EXPECT_NE(platform.files.IdentifyFolder(folder.Path()), identity);
  const std::string missing = folder / "Missing";
  // For a missing folder IdentifyFolder throws, rather than returning an identity.
  ExpectSystemReasonAndPath(FailureText([&] { platform.files.IdentifyFolder(missing); }), missing);
}

// Seconds since 1970 from the system's own count since 1601.
TEST_F(WindowsFiles, TellsWhenAFileOrFolderWasLastModified) {
  const std::string file = folder.WriteShortcut("a.url", "http://a/");
  const std::string news = folder.MakeFolder("News");
  // SetModificationTime takes seconds since 1970, and ModificationTime must return them exactly,
  // for a file and a folder alike.
  testing::SetModificationTime(file, 1234567890);
  testing::SetModificationTime(news, 1500000000);
  EXPECT_EQ(platform.files.ModificationTime(file), 1234567890);
  EXPECT_EQ(platform.files.ModificationTime(news), 1500000000);
  // A missing path or a wildcard gives nullopt rather than throwing.
  EXPECT_EQ(platform.files.ModificationTime(folder / "missing.url"), std::nullopt);
  EXPECT_EQ(platform.files.ModificationTime(folder / "*.url"), std::nullopt);
}

TEST_F(WindowsFiles, CanCreateFilesOnlyInAFolderAndLeavesNoTrace) {
  EXPECT_TRUE(platform.files.CanCreateFilesIn(folder.Path()));
  EXPECT_TRUE(platform.files.CanCreateFilesIn(folder.Path() + "\\"));
  // The checks leave no .url file behind.
  EXPECT_TRUE(platform.files.ListShortcutFiles(folder.Path()).empty());
  WIN32_FIND_DATAA found{};
  // Any file whose name starts with lkm left in the folder fails the test and is named; the search
  // handle is closed only when one was found.
  const HANDLE search = ::FindFirstFileA((folder / "lkm*").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "left behind: " << found.cFileName;
  if (search != INVALID_HANDLE_VALUE) ::FindClose(search);

  // A plain file or a missing path is no folder, so both answer false.
  EXPECT_FALSE(platform.files.CanCreateFilesIn(folder.WriteFile("file.txt", "x")));
  EXPECT_FALSE(platform.files.CanCreateFilesIn(folder / "Missing"));
}

}  // namespace
}  // namespace linkmere
