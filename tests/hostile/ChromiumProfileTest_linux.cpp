#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "hostile/RunProgram.h"
#include "platform/native/NativeFiles.h"
#include "sources/browsers/BookmarkSource.h"
#include "sources/browsers/NetscapeBookmarkReader.h"
#include "support/BookmarkOutline.h"
#include "support/TempFolder.h"

namespace linkmere::testing {
namespace {

constexpr const char* Chromium = "/usr/bin/chromium";
// Debian's Chromium imports these into every new profile's bookmarks bar.
constexpr const char* InitialBookmarks = "/usr/share/chromium/initial_bookmarks.html";

// What a folder holds, one level up: the lines below "1 `folder`" up to the
// next top-level line.
std::vector<std::string> FolderOutline(const BookmarkTree& tree, const std::string& folder) {
  std::vector<std::string> lines;
  bool inFolder = false;
  for (const std::string& line : Outline(tree)) {
    if (line.starts_with("1 ")) {
      inFolder = line == "1 " + folder;
    } else if (inFolder) {
      lines.push_back(std::to_string(std::stoul(line) - 1) + line.substr(line.find(' ')));
    }
  }
  return lines;
}

// Chromium, headless, starting on a fresh profile, until it has written the
// profile's Bookmarks file; nothing reaches out to the network.
std::string ChromiumBookmarks(const TempFolder& work) {
  const std::string profile = work / "profile";
  const std::string bookmarks = profile + "/Default/Bookmarks";
  std::vector<std::string> arguments = {Chromium,
                                        "--headless=new",
                                        "--user-data-dir=" + profile,
                                        "--force-first-run",
                                        "--disable-gpu",
                                        "--disable-background-networking",
                                        "--proxy-server=127.0.0.1:9",
                                        "about:blank"};
  // Its sandbox refuses to run as root, which the tests often are.
  if (::geteuid() == 0) arguments.insert(arguments.begin() + 1, "--no-sandbox");
  StartedProgram chromium(arguments, work / "chromium.out", work / "chromium.err");
  NativeFiles files;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < end && !chromium.HasEnded()) {
    try {
      if (files.FileExists(bookmarks) && ReadBookmarkFile(files, bookmarks).LinkCount() > 0) return bookmarks;
    } catch (const SourceError&) {
      // Not yet written whole.
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return {};
}

// A Bookmarks file as Chromium itself writes it: its roots are the top-level
// folders, and its bookmarks bar holds what Chromium imported into it.
TEST(ChromiumProfileTest, ReadsTheBookmarksFileChromiumWrites) {
  if (::access(Chromium, X_OK) != 0 || ::access(InitialBookmarks, R_OK) != 0) {
    GTEST_SKIP() << "Debian's chromium is not installed, so no Bookmarks file can be made by it";
  }
  TempFolder work;
  const std::string file = ChromiumBookmarks(work);
  ASSERT_FALSE(file.empty()) << "Chromium wrote no Bookmarks file: " << ReadFileBytes(work / "chromium.err");
  const std::string text = ReadFileBytes(file);
  EXPECT_NE(text.find("\"checksum\""), std::string::npos);

  NativeFiles files;
  const BookmarkTree tree = ReadBookmarkFile(files, file);
  EXPECT_EQ(tree.TopLevelFolderNames(),
            (std::vector<std::string>{"Bookmarks bar", "Other bookmarks", "Mobile bookmarks"}));
  const std::vector<std::string> imported =
      FolderOutline(ReadNetscapeBookmarks(ReadFileBytes(InitialBookmarks)), "Bookmarks Bar");
  ASSERT_FALSE(imported.empty());
  EXPECT_EQ(FolderOutline(tree, "Bookmarks bar"), imported);
}

}  // namespace
}  // namespace linkmere::testing
