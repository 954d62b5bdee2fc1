#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "shared/ErrorDescription.h"
#include "support/FileTimes.h"
#include "support/TempFolder.h"
#include "support/unattended/Unattended.h"

namespace linkmere {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::UnattendedPlatform;

// What a real favourites folder on Linux may hold besides shortcuts.
class LinuxFolder : public ::testing::Test {
 protected:
  LinuxFolder() {
    for (const char* name :
         {"b.URL", "A.url", "a.url", "\xC3\x9C.url", "c.txt", "x.url.txt", "url", ".hidden.url"}) {
      folder.WriteShortcut(name, "http://x/");
    }
    EXPECT_EQ(::mkfifo((folder / "fifo.url").c_str(), 0600), 0);
    fs::create_symlink("nowhere.url", folder / "broken.url");
    fs::create_symlink("a.url", folder / "link.url");
    for (const char* name : {"News", "apple", "Banana", ".cache", "Dir.url"}) folder.MakeFolder(name);
    fs::create_directory_symlink("News", folder / "LinkDir");
    fs::create_directory_symlink("missing", folder / "BrokenDir");
  }

  TempFolder folder;
  UnattendedPlatform platform;
};

// Each listing on its own, and both from one reading of the folder.
TEST_F(LinuxFolder, ListsVisibleShortcutFilesAndSubfoldersInNameOrder) {
  const std::vector<std::string> shortcutFiles{"A.url", "a.url", "b.URL", "link.url", "\xC3\x9C.url"};
  const std::vector<std::string> subfolders{folder / "apple", folder / "Banana", folder / "Dir.url",
                                            folder / "LinkDir", folder / "News"};
  EXPECT_EQ(platform.files.ListShortcutFiles(folder.Path()), shortcutFiles);
  EXPECT_EQ(platform.files.ListSubfolders(folder.Path()), subfolders);
  const FolderListing listing = platform.files.ListFolder(folder.Path());
  EXPECT_EQ(listing.shortcutFiles, shortcutFiles);
  EXPECT_EQ(listing.subfolders, subfolders);
}

TEST_F(LinuxFolder, ListingAFolderThatCannotBeReadFails) {
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {{folder / "missing", "No such file or directory"}, {folder / "c.txt", "Not a directory"}};
  for (const auto& c : cases) {
    for (const int listing : {0, 1, 2}) {
      try {
        if (listing == 0) platform.files.ListShortcutFiles(c.path);
        if (listing == 1) platform.files.ListSubfolders(c.path);
        if (listing == 2) platform.files.ListFolder(c.path);
        ADD_FAILURE() << c.path << " was listed";
      } catch (const PlatformError& failure) {
        EXPECT_EQ(std::string(failure.what()), c.reason + ": " + c.path);
      }
    }
  }
}

TEST_F(LinuxFolder, TellsFilesAndEntriesApart) {
  const struct {
    std::string path;
    bool file;
    bool entry;
  } cases[] = {
      {folder / "a.url", true, true},
      {folder / ".hidden.url", true, true},
      {folder / "link.url", true, true},
      {folder / "News", false, true},
      {folder / "LinkDir", false, true},
      {folder / "broken.url", false, false},
      {folder / "fifo.url", false, false},
      {folder / "missing", false, false},
      {folder / "*.url", false, false},
      {folder / "..", false, true},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform.files.FileExists(c.path), c.file) << c.path;
    EXPECT_EQ(platform.files.EntryExists(c.path), c.entry) << c.path;
  }
}

TEST_F(LinuxFolder, IdentifiesAFolderHoweverItIsReached) {
  EXPECT_EQ(platform.files.IdentifyFolder(folder / "LinkDir"),
            platform.files.IdentifyFolder(folder / "News"));
  EXPECT_EQ(platform.files.IdentifyFolder(folder / "News/."), platform.files.IdentifyFolder(folder / "News"));
  EXPECT_NE(platform.files.IdentifyFolder(folder / "apple"), platform.files.IdentifyFolder(folder / "News"));
  EXPECT_THROW(platform.files.IdentifyFolder(folder / "BrokenDir"), PlatformError);
}

TEST_F(LinuxFolder, ReadsFilesByteForByte) {
  const std::size_t noLimit = SIZE_MAX;
  const std::string bytes("[InternetShortcut]\r\nURL=\xFF\xFE\0x\n", 27);
  EXPECT_EQ(platform.files.ReadFileStart(folder.WriteFile("raw.url", bytes), noLimit).bytes, bytes);
  EXPECT_EQ(platform.files.ReadFileStart(folder.WriteFile("empty.url", ""), noLimit).bytes, "");
  for (const std::size_t size : {4095u, 4096u, 4097u, 100000u}) {
    const std::string large(size, 'L');
    const FileStart start = platform.files.ReadFileStart(folder.WriteFile("large.url", large), noLimit);
    EXPECT_EQ(start.bytes, large) << size;
    EXPECT_FALSE(start.cut) << size;
  }
}

TEST_F(LinuxFolder, ReadsNoFurtherThanTheLimit) {
  std::string bytes;
  for (int i = 0; bytes.size() < 10000; ++i) bytes += std::to_string(i) + ',';
  const std::string path = folder.WriteFile("long.url", bytes);
  for (const std::size_t limit : {std::size_t{0}, std::size_t{10}, std::size_t{4095}, std::size_t{4096},
                                  std::size_t{4097}, bytes.size() - 1, bytes.size(), bytes.size() + 1}) {
    const FileStart start = platform.files.ReadFileStart(path, limit);
    EXPECT_EQ(start.bytes, bytes.substr(0, limit)) << limit;
    EXPECT_EQ(start.cut, limit < bytes.size()) << limit;
  }
}

TEST_F(LinuxFolder, ReadingWhatIsNoFileFailsAtOnce) {
  fs::create_symlink("/dev/zero", folder / "endless.url");
  for (const std::string& path :
       {folder / "fifo.url", folder / "News", folder / "broken.url", folder / "endless.url"}) {
    EXPECT_THROW(platform.files.ReadFileStart(path, SIZE_MAX), PlatformError) << path;
  }
}

TEST_F(LinuxFolder, KnowsWhereFilesCanBeCreated) {
  EXPECT_TRUE(platform.files.CanCreateFilesIn(folder.Path()));
  EXPECT_TRUE(platform.files.CanCreateFilesIn(folder / "LinkDir"));
  EXPECT_FALSE(platform.files.CanCreateFilesIn(folder / "a.url"));
  EXPECT_FALSE(platform.files.CanCreateFilesIn(folder / "missing"));
}

// Links are followed; what is not there has no time.
TEST_F(LinuxFolder, TellsWhenAFileOrFolderWasLastModified) {
  testing::SetModificationTime(folder / "a.url", 1234567890);
  testing::SetModificationTime(folder / "News", 1500000000);
  testing::SetModificationTime(folder.WriteShortcut("old.url", "http://old/"), -86400);  // before 1970
  const struct {
    std::string path;
    std::optional<UnixSeconds> modified;
  } cases[] = {
      {folder / "a.url", 1234567890},     {folder / "link.url", 1234567890},
      {folder / "News", 1500000000},      {folder / "LinkDir", 1500000000},
      {folder / "old.url", -86400},       {folder / "broken.url", std::nullopt},
      {folder / "missing", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(platform.files.ModificationTime(c.path), c.modified) << c.path;
}

TEST(NativeErrors, DescribeTheReasonAndThePath) {
  TempFolder folder;
  UnattendedPlatform platform;
  const std::string missing = folder / "missing.url";
  try {
    platform.files.ReadFileStart(missing, SIZE_MAX);
    FAIL() << "a missing file was read";
  } catch (const std::exception& failure) {
    EXPECT_EQ(ErrorDescription(failure), "No such file or directory: " + missing);
  }
}

}  // namespace
}  // namespace linkmere
