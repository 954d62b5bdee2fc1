/*
 * Checks the Linux native file layer against real folders. It covers listings in name order, tests
 * of existence and modification times, folder identity, bounded reads of file starts, and failure
 * text that names the reason and the path. A DeepTree fixture builds folders past PATH_MAX with
 * descriptor-relative calls, so each operation must reach them without one full path. The last
 * test checks the thread wait counter.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "formats/PageWriter.h"
#include "platform/native/NativeFiles.h"
#include "shared/ErrorDescription.h"
#include "shared/PathText.h"
#include "sources/favourites/FavouritesWalk.h"
#include "support/FakePlatform.h"
#include "support/FileTimes.h"
#include "support/ListedNamesText.h"
#include "support/RecordingHost.h"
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
  // Each odd entry is left out of the listings in the first test: c.txt, x.url.txt and url lack
  // the extension; .hidden.url and .cache start with a dot; fifo.url is no regular file;
  // broken.url and BrokenDir lead nowhere. link.url and LinkDir count as what they point to, and
  // Dir.url is a folder despite its name.
  LinuxFolder() {
    for (const char* name :
         {"b.URL", "A.url", "a.url", "\xC3\x9C.url", "c.txt", "x.url.txt", "url", ".hidden.url"}) {
      folder.WriteShortcut(name, "http://x/");
    }
    // A FIFO named like a shortcut. Opening it to read would wait for a writer, so the read tests
    // expect it refused at once.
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
  // Letters fold, and ties go by raw bytes: A.url (0x41) comes before a.url (0x61). \xC3\x9C.url
  // comes last because 0xC3 is above every ASCII letter.
  const std::vector<std::string> shortcutFiles{"A.url", "a.url", "b.URL", "link.url", "\xC3\x9C.url"};
  const std::vector<std::string> subfolders{"apple", "Banana", "Dir.url", "LinkDir", "News"};
  std::vector<std::string> subfolderPaths;
  // ListSubfolders gives full paths, while ListFolder gives bare names.
  for (const std::string& name : subfolders) subfolderPaths.push_back(folder / name);
  EXPECT_EQ(platform.files.ListShortcutFiles(folder.Path()), shortcutFiles);
  EXPECT_EQ(platform.files.ListSubfolders(folder.Path()), subfolderPaths);
  const FolderListing listing = platform.files.ListFolder(folder.Path());
  EXPECT_EQ(testing::Names(listing.ShortcutFiles()), shortcutFiles);
  EXPECT_EQ(testing::Names(listing.Subfolders()), subfolders);

  // Into a listing that held other names, as a walk hands its listings back: none of them stays.
  FolderListing reused;
  // Both lists start with stale entries, and three stale subfolders against one stale file. The
  // listing must replace them rather than add to them.
  reused.AddShortcutFile("stale.url");
  for (const char* name : {"Stale", "Stale too", "Yet another stale one"}) reused.AddSubfolder(name);
  platform.files.ListOpenedFolderInto(*platform.files.OpenFolder(folder.Path()), reused);
  EXPECT_EQ(testing::Names(reused.ShortcutFiles()), shortcutFiles);
  EXPECT_EQ(testing::Names(reused.Subfolders()), subfolders);
}

// The system pads each entry's name to eight bytes: a name of each length
// against that padding, and the longest a name may be, comes back whole.
TEST(FolderEntries, ListNamesOfEveryLengthWhole) {
  TempFolder folder;
  std::vector<std::string> subfolders;
  // Lengths 1 to 17 fall at every remainder modulo 8, some of them twice. 255 is the longest name
  // a Linux file name may have (NAME_MAX).
  for (const std::size_t length : {1u,  2u,  3u,  4u,  5u,  6u,  7u,  8u,  9u,  10u, 11u,
                                   12u, 13u, 14u, 15u, 16u, 17u, 24u, 31u, 32u, 33u, 255u}) {
    subfolders.emplace_back(length, 'n');
    folder.MakeFolder(subfolders.back());
  }
  UnattendedPlatform platform;
  // All the names are runs of 'n', and a shorter prefix sorts first, so creation order is already
  // the expected order.
  EXPECT_EQ(testing::Names(platform.files.ListFolder(folder.Path()).Subfolders()), subfolders);
}

// A folder whose entries take the system several reads to give: every one
// is listed, in order, and nothing of it stays with the next listing.
TEST(LargeFolder, IsListedWhole) {
  TempFolder folder;
  std::vector<std::string> shortcutFiles;
  for (int i = 0; i < 3000; ++i) {
    char name[64];
    // The four-digit zero padding makes byte order match numeric order. The files are therefore
    // expected in the order they were written.
    std::snprintf(name, sizeof name, "A shortcut with a long name %04d.url", i);
    // WriteShortcut returns the full path, so the folder path and the slash after it are cut off.
    shortcutFiles.push_back(folder.WriteShortcut(name, "http://x/").substr(folder.Path().size() + 1));
  }
  const std::string sub = folder.MakeFolder("sub");
  UnattendedPlatform platform;
  const FolderListing listing = platform.files.ListFolder(folder.Path());
  EXPECT_EQ(testing::Names(listing.ShortcutFiles()), shortcutFiles);
  EXPECT_EQ(testing::Names(listing.Subfolders()), std::vector<std::string>{"sub"});
  // The folder listed right after the large one is empty, so any name carried over from the large
  // listing would show here.
  EXPECT_EQ(testing::Names(platform.files.ListFolder(sub).ShortcutFiles()), std::vector<std::string>{});
}

TEST_F(LinuxFolder, ListingAFolderThatCannotBeReadFails) {
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {{folder / "missing", "No such file or directory"}, {folder / "c.txt", "Not a directory"}};
  for (const auto& c : cases) {
    // Each case is tried through all three listings, and the ifs pick one per pass. The failure
    // text is always the system reason, a colon and the path.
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
  // FileExists holds only for regular files, reached directly or through a link. EntryExists also
  // holds for folders, linked or not, and for "..". A FIFO, a broken link, a "*.url" pattern and
  // the empty path count as neither.
  for (const auto& c : cases) {
    EXPECT_EQ(platform.files.FileExists(c.path), c.file) << c.path;
    EXPECT_EQ(platform.files.EntryExists(c.path), c.entry) << c.path;
  }
}

TEST_F(LinuxFolder, IdentifiesAFolderHoweverItIsReached) {
  // A link to a folder identifies as the folder it reaches.
  EXPECT_EQ(platform.files.IdentifyFolder(folder / "LinkDir"),
            platform.files.IdentifyFolder(folder / "News"));
  EXPECT_EQ(platform.files.IdentifyFolder(folder / "News/."), platform.files.IdentifyFolder(folder / "News"));
  EXPECT_NE(platform.files.IdentifyFolder(folder / "apple"), platform.files.IdentifyFolder(folder / "News"));
  // A link to a missing folder cannot be identified, so it throws rather than giving some value.
  EXPECT_THROW(platform.files.IdentifyFolder(folder / "BrokenDir"), PlatformError);
  // An opened folder tells the same of itself, through its descriptor.
  EXPECT_EQ(platform.files.IdentifyOpenedFolder(*platform.files.OpenFolder(folder / "LinkDir")),
            platform.files.IdentifyFolder(folder / "News"));
  EXPECT_EQ(platform.files.IdentifyOpenedFolder(*platform.files.OpenFolder(folder / "apple")),
            platform.files.IdentifyFolder(folder / "apple"));
}

TEST_F(LinuxFolder, ReadsFilesByteForByte) {
  // SIZE_MAX serves as "no limit".
  const std::size_t noLimit = SIZE_MAX;
  const std::string bytes("[InternetShortcut]\r\nURL=\xFF\xFE\0x\n", 27);
  EXPECT_EQ(platform.files.ReadFileStart(folder.WriteFile("raw.url", bytes), noLimit).bytes, bytes);
  EXPECT_EQ(platform.files.ReadFileStart(folder.WriteFile("empty.url", ""), noLimit).bytes, "");
  // The sizes sit one byte on either side of 4096, plus one far beyond it. Each must come back
  // whole and not cut.
  for (const std::size_t size : {4095u, 4096u, 4097u, 100000u}) {
    const std::string large(size, 'L');
    const FileStart start = platform.files.ReadFileStart(folder.WriteFile("large.url", large), noLimit);
    EXPECT_EQ(start.bytes, large) << size;
    EXPECT_FALSE(start.cut) << size;
  }
}

TEST_F(LinuxFolder, ReadsNoFurtherThanTheLimit) {
  std::string bytes;
  // Writes "0,1,2,..." until the text holds at least 10000 bytes.
  for (int i = 0; bytes.size() < 10000; ++i) bytes += std::to_string(i) + ',';
  const std::string path = folder.WriteFile("long.url", bytes);
  for (const std::size_t limit : {std::size_t{0}, std::size_t{10}, std::size_t{4095}, std::size_t{4096},
                                  std::size_t{4097}, bytes.size() - 1, bytes.size(), bytes.size() + 1}) {
    const FileStart start = platform.files.ReadFileStart(path, limit);
    EXPECT_EQ(start.bytes, bytes.substr(0, limit)) << limit;
    // cut is true only when bytes were left unread. A limit equal to the file size gives the whole
    // file with cut false, the same as size + 1.
    EXPECT_EQ(start.cut, limit < bytes.size()) << limit;
  }
}

// One start read into file after file holds each file alone: nothing of a
// longer one before it, and cut only where that file is.
TEST_F(LinuxFolder, ReadsFileAfterFileIntoOneStart) {
  const std::string large(10000, 'L');
  folder.WriteFile("large.url", large);
  folder.WriteFile("small.url", "[InternetShortcut]");
  folder.WriteFile("empty.url", "");
  const std::unique_ptr<OpenedFolder> opened = platform.files.OpenFolder(folder.Path());
  struct Case {
    const char* name;
    std::size_t limit;
    std::string bytes;
    bool cut;
  };
  // One FileStartInRoom is reused for every read. Each short read follows a longer one, so bytes
  // or a cut flag left over from the previous read would show.
  FileStartInRoom start;
  for (const Case& read :
       {Case{"large.url", 5000, large.substr(0, 5000), true},
        Case{"small.url", SIZE_MAX, "[InternetShortcut]", false}, Case{"large.url", SIZE_MAX, large, false},
        Case{"small.url", 9, "[Internet", true}, Case{"empty.url", SIZE_MAX, "", false}}) {
    platform.files.ReadFileStartInto(*opened, read.name, read.limit, start);
    EXPECT_EQ(start.bytes, read.bytes) << read.name << " " << read.limit;
    EXPECT_EQ(start.cut, read.cut) << read.name << " " << read.limit;
  }
  // Both failures must name the full path as ShownPath writes it, not just the name given relative
  // to the open folder.
  for (const char* name : {"missing.url", "fifo.url"}) {
    try {
      platform.files.ReadFileStartInto(*opened, name, SIZE_MAX, start);
      FAIL() << "read " << name;
    } catch (const PlatformError& failure) {
      EXPECT_NE(std::string(failure.what()).find(ShownPath(folder.Path() + "/" + name)), std::string::npos)
          << failure.what();
    }
  }
}

TEST_F(LinuxFolder, ReadingWhatIsNoFileFailsAtOnce) {
  // The link points at a character device that never ends. With SIZE_MAX as the limit, only
  // refusing non-regular files lets this read return.
  fs::create_symlink("/dev/zero", folder / "endless.url");
  for (const std::string& path :
       {folder / "fifo.url", folder / "News", folder / "broken.url", folder / "endless.url"}) {
    EXPECT_THROW(platform.files.ReadFileStart(path, SIZE_MAX), PlatformError) << path;
  }
}

TEST_F(LinuxFolder, KnowsWhereFilesCanBeCreated) {
  EXPECT_TRUE(platform.files.CanCreateFilesIn(folder.Path()));
  // The link is followed, so a linked folder counts like the one it reaches.
  EXPECT_TRUE(platform.files.CanCreateFilesIn(folder / "LinkDir"));
  EXPECT_FALSE(platform.files.CanCreateFilesIn(folder / "a.url"));
  EXPECT_FALSE(platform.files.CanCreateFilesIn(folder / "missing"));
}

// Links are followed; what is not there has no time.
TEST_F(LinuxFolder, TellsWhenAFileOrFolderWasLastModified) {
  testing::SetModificationTime(folder / "a.url", 1234567890);
  testing::SetModificationTime(folder / "News", 1500000000);
  // -86400 is one day before 1970. The time must come back signed and exact.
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
  // link.url and LinkDir report their targets' times. A broken link has no time.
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
    // ErrorDescription of a std::exception gives the same "reason: path" text.
    EXPECT_EQ(ErrorDescription(failure), "No such file or directory: " + missing);
  }
}

// Folders nested so deep that their full path is past the system's limit
// (PATH_MAX), with a shortcut at the bottom; made and removed one level at a
// time, relative to the level above, as no full path reaches them.
class DeepTree : public ::testing::Test {
 protected:
  // 20 levels of 250-byte names add 20 × 251 = 5020 bytes to the temporary folder's path. That
  // alone is past Linux's PATH_MAX of 4096.
  static constexpr int Levels = 20;
  const std::string name = std::string(250, 'd');

  DeepTree() {
    // Each level is made and opened relative to the descriptor of the level above. The parent is
    // closed once the child is open, so at most two descriptors are open at once.
    int folder = ::open(favourites.Path().c_str(), O_RDONLY | O_DIRECTORY);
    for (int level = 0; level < Levels; ++level) {
      EXPECT_EQ(::mkdirat(folder, name.c_str(), 0755), 0);
      const int next = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY);
      ::close(folder);
      folder = next;
    }
    const int file = ::openat(folder, "bottom.url", O_WRONLY | O_CREAT, 0644);
    const std::string shortcut = "[InternetShortcut]\r\nURL=http://bottom.example/\r\n";
    EXPECT_EQ(::write(file, shortcut.data(), shortcut.size()), static_cast<ssize_t>(shortcut.size()));
    ::close(file);
    ::close(folder);
    // bottom is only text for the tests. No call here passes it whole to the system.
    for (int level = 0; level < Levels; ++level) bottom += "/" + name;
  }

  // Every level is opened first and all descriptors are kept. The file and then each folder,
  // deepest first, can then be removed relative to the folder above, since no full path reaches
  // them.
  ~DeepTree() override {
    std::vector<int> folders{::open(favourites.Path().c_str(), O_RDONLY | O_DIRECTORY)};
    for (int level = 0; level < Levels; ++level) {
      folders.push_back(::openat(folders.back(), name.c_str(), O_RDONLY | O_DIRECTORY));
    }
    ::unlinkat(folders.back(), "bottom.url", 0);
    for (int level = Levels; level > 0; --level) {
      ::close(folders[static_cast<std::size_t>(level)]);
      ::unlinkat(folders[static_cast<std::size_t>(level) - 1], name.c_str(), AT_REMOVEDIR);
    }
    ::close(folders.front());
  }

  TempFolder favourites;
  // Built from favourites, which must stay declared before this member so that it is constructed
  // first.
  std::string bottom = favourites.Path();  // the deepest folder's full path
  UnattendedPlatform platform;
};

TEST_F(DeepTree, EveryFileOperationReachesPastThePathLimit) {
  // Without this precondition the tests below would prove nothing about the limit.
  ASSERT_GT(bottom.size(), static_cast<std::size_t>(PATH_MAX));
  Files& files = platform.files;
  EXPECT_EQ(testing::Names(files.ListFolder(bottom).ShortcutFiles()), std::vector<std::string>{"bottom.url"});
  // One level up, the only subfolder is the chain's own 250-byte name.
  EXPECT_EQ(testing::Names(files.ListFolder(bottom + "/..").Subfolders()), std::vector<std::string>{name});
  EXPECT_EQ(files.ListSubfolders(bottom + "/.."), std::vector<std::string>{bottom + "/../" + name});
  EXPECT_EQ(files.ReadFileStart(bottom + "/bottom.url", 1000).bytes,
            "[InternetShortcut]\r\nURL=http://bottom.example/\r\n");
  EXPECT_TRUE(files.FileExists(bottom + "/bottom.url"));
  EXPECT_TRUE(files.EntryExists(bottom));
  EXPECT_TRUE(files.CanCreateFilesIn(bottom));
  EXPECT_TRUE(files.ModificationTime(bottom).has_value());
  // Reaching the bottom folder again through ".." and its name must give the same identity, while
  // its parent must differ.
  EXPECT_EQ(files.IdentifyFolder(bottom), files.IdentifyFolder(bottom + "/../" + name));
  EXPECT_NE(files.IdentifyFolder(bottom), files.IdentifyFolder(bottom + "/.."));
}

// Down from the favourites folder one open folder at a time, as by path;
// the same by the paths alone for files that cannot open relative.
TEST_F(DeepTree, ReadsRelativeToAnOpenFolder) {
  // The same steps run on the native files and on a FakePlatform, and they must agree.
  testing::FakePlatform byPaths;
  for (Files* files : std::initializer_list<Files*>{&platform.files, &byPaths}) {
    std::unique_ptr<OpenedFolder> folder = files->OpenFolder(favourites.Path());
    for (int level = 0; level < Levels; ++level) folder = files->OpenSubfolder(*folder, name);
    EXPECT_EQ(folder->Path(), bottom);
    EXPECT_EQ(testing::Names(files->ListOpenedFolder(*folder).ShortcutFiles()),
              std::vector<std::string>{"bottom.url"});
    // Listing the same opened folder twice must give the same names, which shows that the opened
    // folder is not left at the end of its entries.
    EXPECT_EQ(testing::Names(files->ListOpenedFolder(*folder).ShortcutFiles()),
              std::vector<std::string>{"bottom.url"})
        << "a second listing reads the folder from its start";
    // A limit of 18 bytes gives exactly "[InternetShortcut]".
    EXPECT_EQ(files->ReadFileStartIn(*folder, "bottom.url", 18).bytes, "[InternetShortcut]");
    try {
      files->ReadFileStartIn(*folder, "missing.url", 100);
      FAIL() << "read a missing file";
    } catch (const PlatformError& failure) {
      EXPECT_EQ(std::string(failure.what()),
                "No such file or directory: " + ShownPath(bottom + "/missing.url"));
    }
    // A file cannot be opened as a subfolder.
    EXPECT_THROW(files->OpenSubfolder(*folder, "bottom.url"), PlatformError);
    EXPECT_THROW(files->OpenFolder(favourites / "missing"), PlatformError);
  }
}

// The failure names the path in a readable length, its end kept.
TEST_F(DeepTree, AFailureNamesTheDeepPathShortened) {
  try {
    platform.files.ListFolder(bottom + "/missing");
    FAIL() << "listed a missing folder";
  } catch (const PlatformError& failure) {
    const std::string text = failure.what();
    // The text keeps the start of the path (its first 20 characters are checked) and its end,
    // while the middle is dropped so the text stays under 300 characters.
    EXPECT_TRUE(text.starts_with("No such file or directory: " + favourites.Path().substr(0, 20))) << text;
    EXPECT_TRUE(text.ends_with(name.substr(0, 100) + "/missing")) << text;
    EXPECT_LT(text.size(), 300u);
  }
}

TEST_F(DeepTree, TheWalkGoesToTheBottom) {
  PageOptions options;
  // All four link types are switched on.
  options.linkTypes = LinkTypeSet{{true, true, true, true}};
  options.includeSubfolders = true;
  PageWriter writer(options);
  testing::RecordingHost host;
  const std::string root = favourites.Path();
  const std::string top = favourites.MakeFolder("Top");
  // The deep chain is moved under Top for the walk and moved back before the checks. The
  // destructor opens it from favourites, so it must be found there.
  ASSERT_EQ(::rename((favourites / name).c_str(), (top + "/" + name).c_str()), 0);
  FavouritesWalk(platform.files, host, options, root, writer).WalkFolderSection("Top");
  ASSERT_EQ(::rename((top + "/" + name).c_str(), (favourites / name).c_str()), 0);
  // The bottom link is expected Levels + 1 = 21 spaces in.
  EXPECT_NE(
      writer.Body().find(std::string(Levels + 1, ' ') + "<LI><A HREF=\"http://bottom.example/\">bottom</A>"),
      std::string::npos);
}

// The look-ahead tells reads that waited on the disk from reads that only
// waited for a turn on the processor by these counts.
TEST(ThreadWaits, GrowWhenTheThreadWaitsAndNotWhileItWorks) {
  NativeFiles files;
  const std::optional<std::uint64_t> start = files.ThreadWaits();
  ASSERT_TRUE(start.has_value());
  // Sleeping for 2 ms must raise the wait count.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  const std::optional<std::uint64_t> slept = files.ThreadWaits();
  ASSERT_TRUE(slept.has_value());
  EXPECT_GT(*slept, *start);
  // volatile keeps the busy loop from being optimised away. Pure computing must leave the count
  // where it was after the sleep.
  volatile std::uint64_t sum = 0;
  for (std::uint64_t i = 0; i < 1000000; ++i) sum = sum + i;
  EXPECT_EQ(files.ThreadWaits(), slept);
}

}  // namespace
}  // namespace linkmere
