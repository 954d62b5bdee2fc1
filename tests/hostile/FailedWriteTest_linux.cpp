#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/CreateRun.h"
#include "shared/Text.h"
#include "support/FakePlatform.h"
#include "support/RecordingHost.h"
#include "support/RunMessages.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace linkmere::testing {
namespace {

namespace fs = std::filesystem;

const std::string OldPage = "<HTML>the page of an earlier run, which must survive</HTML>";

// A run that gets as far as writing the page, over an old one.
class FailedWriteTest : public ::testing::Test {
 protected:
  FailedWriteTest() {
    favourites.WriteShortcut("News/n.url", "http://news.example/");
    options.linkTypes = LinkTypeSet{{true, true, true, true}};
    options.includeSubfolders = true;
    options.pageTitle = "My Links";
    options.folders = {{"News", true}};
  }

  void WriteOldPageIn(const std::string& folder) {
    options.fileName = JoinPath(folder, "Favourites.htm");
    std::ofstream(options.fileName, std::ios::binary) << OldPage;
  }

  void Run() { RunCreate(platform, host, favourites.Path(), options); }

  static std::vector<std::string> Listing(const std::string& folder) { return testing::NamesIn(folder); }

  TempFolder favourites;
  TempFolder pages;
  FakePlatform platform;
  RecordingHost host;
  PageOptions options;
};

// The user had every right to write there when the run began.
TEST_F(FailedWriteTest, AFolderMadeReadOnlyAfterTheChecksKeepsTheOldPageAndNoTemporaryFile) {
  OpenToEveryone(favourites.Path());
  OpenToEveryone(pages.Path());
  // A folder inside the temporary one, which gives every folder inside it
  // back its rights before it goes.
  const std::string site = pages.MakeFolder("site");
  GiveToUnprivilegedUser(site);
  WriteOldPageIn(site);
  platform.beforeFileOperation = [&](const std::string& operation, const std::string&) {
    if (operation == "OpenOutput") ::chmod(site.c_str(), 0555);
  };
  platform.dialogs.Answer(MessageAnswer::Retry);
  platform.dialogs.Answer(MessageAnswer::Cancel);
  {
    AsUnprivilegedUser unprivileged;
    ASSERT_TRUE(platform.CanCreateFilesIn(site));
    Run();
  }
  // The folder that refuses the new page is named, not the page.
  const std::string failure = FailureIntro + "Permission denied: " + site;
  EXPECT_EQ(platform.dialogs.MessageTexts(), (std::vector<std::string>{failure, failure}));
  EXPECT_EQ(ReadFileBytes(options.fileName), OldPage);
  EXPECT_EQ(Listing(site), std::vector<std::string>{"Favourites.htm"});
  EXPECT_EQ(host.calls.back(), "SetEditing(true)");
}

// A file system of its own, 64 KiB in size, mounted over a folder in a mount
// namespace of this process only, so that nothing outlives the process.
class TinyFileSystem {
 public:
  explicit TinyFileSystem(std::string folder) : folder_(std::move(folder)) {
    if (::unshare(CLONE_NEWNS) != 0) {
      whyNot_ = std::string("unshare: ") + std::strerror(errno);
    } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      whyNot_ = std::string("private mounts: ") + std::strerror(errno);
    } else if (::mount("linkmere-test", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
      whyNot_ = std::string("tmpfs: ") + std::strerror(errno);
    }
  }
  ~TinyFileSystem() {
    if (whyNot_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  TinyFileSystem(const TinyFileSystem&) = delete;
  TinyFileSystem& operator=(const TinyFileSystem&) = delete;

  // Empty when mounted; otherwise why not.
  const std::string& WhyNot() const { return whyNot_; }

 private:
  std::string folder_;
  std::string whyNot_;
};

// Writes a file as large as the file system can hold.
void FillFileSystem(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  const std::string block(4096, 'f');
  while (std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
  }
  std::fclose(file);
}

TEST_F(FailedWriteTest, AFullFileSystemKeepsTheOldPageAndNoTemporaryFile) {
  const std::string full = pages.MakeFolder("full");
  const TinyFileSystem fileSystem(full);
  std::vector<std::string> expectedListing = {"Favourites.htm"};
  if (fileSystem.WhyNot().empty()) {
    WriteOldPageIn(full);
    FillFileSystem(JoinPath(full, "filler"));
    expectedListing.push_back("filler");
  } else {
    // Without the right to mount, the system's answer is injected instead.
    std::cout << "No file system could be mounted (" << fileSystem.WhyNot()
              << "): the failure is injected.\n";
    WriteOldPageIn(full);
    platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
      if (operation != "WriteOutput") return;
      platform.WriteOutputWithoutInjection("<HTML>as much as fitted");
      FakePlatform::Fail("No space left on device", path);
    };
  }
  platform.dialogs.Answer(MessageAnswer::Retry);
  platform.dialogs.Answer(MessageAnswer::Cancel);
  Run();

  const std::string failure = FailureIntro + "No space left on device: " + options.fileName;
  EXPECT_EQ(platform.dialogs.MessageTexts(), (std::vector<std::string>{failure, failure}));
  EXPECT_EQ(ReadFileBytes(options.fileName), OldPage);
  EXPECT_EQ(Listing(full), expectedListing);
}

}  // namespace
}  // namespace linkmere::testing
