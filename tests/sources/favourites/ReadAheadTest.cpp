// The walk reading ahead on threads, with files that hold each operation at
// a gate until the test lets it go.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/CreateRun.h"
#include "sources/favourites/FavouritesWalk.h"
#include "support/FakePlatform.h"
#include "support/GatedFiles.h"
#include "support/RecordingHost.h"
#include "support/RecordingWriter.h"
#include "support/RunMessages.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::GatedFiles;
using testing::NativePath;
using testing::RecordingHost;
using testing::RecordingWriter;

// A host that notes in the files' log where the walk shows a folder after
// it has seen Cancel: the walk then has let the look-ahead know.
class CancellingHost : public RecordingHost {
 public:
  explicit CancellingHost(GatedFiles& files) : files_(files) {}
  void ShowCurrentFolder(const std::string& text) override {
    RecordingHost::ShowCurrentFolder(text);
    if (cancelRequested) files_.Note("Shown after Cancel");
  }

 private:
  GatedFiles& files_;
};

void WriteTree(GatedFiles& files) {
  files.WriteShortcut("r.url", "http://r/");
  files.WriteShortcut("Arts/x.url", "http://x/");
  for (const char* name : {"a", "b", "c"})
    files.WriteShortcut(std::string("News/") + name + ".url", "http://" + std::string(name) + "/");
  for (const char* name : {"s1", "s2", "s3"})
    files.WriteShortcut(std::string("News/Sport/") + name + ".url", "http://" + std::string(name) + "/");
  files.WriteShortcut("News/Sport/Deep/d.url", "http://d/");
  files.WriteShortcut("News/Weather/w.url", "http://w/");
  files.LinkFolder("News/Back", "News");
}

// Files that can hold a few folders open, counting those held; when
// `listingFails`, listing an opened folder fails, as when no descriptor is
// left for it.
class HoldingFiles : public GatedFiles {
 public:
  HoldingFiles(std::size_t mostHeld, bool listingFails)
      : GatedFiles(4), mostHeld_(mostHeld), listingFails_(listingFails) {}

  std::size_t FoldersToHoldOpen() const override { return mostHeld_; }
  std::unique_ptr<OpenedFolder> OpenFolder(const std::string& folder) override {
    const std::size_t held = ++held_;
    std::size_t most = mostSeen_;
    while (held > most && !mostSeen_.compare_exchange_weak(most, held)) {
    }
    return std::make_unique<Held>(folder, held_);
  }
  FolderListing ListOpenedFolder(const OpenedFolder& folder) override {
    if (listingFails_) throw PlatformError("Too many open files: " + folder.Path());
    return GatedFiles::ListOpenedFolder(folder);
  }

  std::size_t HeldNow() const { return held_; }
  std::size_t MostHeld() const { return mostSeen_; }

 private:
  struct Held : OpenedFolder {
    Held(const std::string& path, std::atomic<std::size_t>& held) : OpenedFolder(path), held_(held) {}
    ~Held() override { Close(); }
    void Close() override {
      if (open_) --held_;
      open_ = false;
    }
    std::atomic<std::size_t>& held_;
    bool open_ = true;
  };

  const std::size_t mostHeld_;
  const bool listingFails_;
  std::atomic<std::size_t> held_ = 0;
  std::atomic<std::size_t> mostSeen_ = 0;
};

class ReadAheadTest : public ::testing::Test {
 protected:
  ReadAheadTest() {
    options.linkTypes = LinkTypeSet{{true, true, true, true}};
    options.includeSubfolders = true;
  }

  // The walk of one section, as the writer heard it.
  std::vector<std::string> WalkNews(GatedFiles& files, RunHost& host) {
    RecordingWriter writer;
    FavouritesWalk(files, host, options, files.Root(), writer).WalkFolderSection("News");
    return writer.events;
  }

  // The walk of the tree with no threads, as the writer heard it.
  std::vector<std::string> WalkNewsOneByOne(RecordingHost& host) {
    GatedFiles files(0);
    WriteTree(files);
    return WalkNews(files, host);
  }

  // The walk on a thread of its own, its files' gates opened once `ready`
  // has returned.
  std::vector<std::string> WalkNewsOpeningGatesWhen(GatedFiles& files, RunHost& host,
                                                    const std::function<void()>& ready) {
    std::vector<std::string> events;
    std::thread walk([&] { events = WalkNews(files, host); });
    ready();
    files.OpenGates();
    walk.join();
    return events;
  }

  // The walk, whose first file waits until files deep in the folder's
  // subfolders are read: the look-ahead has gone through every folder.
  std::vector<std::string> WalkNewsFirstFileLast(GatedFiles& files, RunHost& host) {
    WriteTree(files);
    files.Hold("News/a.url");
    return WalkNewsOpeningGatesWhen(files, host, [&] {
      for (const char* name : {"News/Sport/Deep/d.url", "News/Weather/w.url"}) files.WaitUntilFinished(name);
    });
  }

  PageOptions options;
};

TEST_F(ReadAheadTest, GivesResultsInTheWalksOrderWhateverOrderTheReadsFinishIn) {
  RecordingHost inlineHost;
  const std::vector<std::string> oneByOne = WalkNewsOneByOne(inlineHost);

  GatedFiles files(4);
  RecordingHost host;
  const std::vector<std::string> events = WalkNewsFirstFileLast(files, host);

  const std::vector<std::string> log = files.Log();
  const auto finished = [&](const std::string& name) {
    return std::find(log.begin(), log.end(), "Finished ReadFileStart " + name) - log.begin();
  };
  EXPECT_LT(finished("News/Sport/Deep/d.url"), finished("News/a.url"));
  EXPECT_LT(finished("News/Weather/w.url"), finished("News/a.url"));
  EXPECT_EQ(events, oneByOne);
  EXPECT_EQ(host.calls, inlineHost.calls);
  // The subfolders listed ahead are examined once: the walk takes what the
  // look-ahead found out about them.
  for (const char* folder : {"News/Sport", "News/Sport/Deep", "News/Weather"}) {
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("IdentifyFolder ") + folder), 1) << folder;
  }
  ASSERT_GE(oneByOne.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(oneByOne.begin() + 1, oneByOne.begin() + 4),
            (std::vector<std::string>{"Link(a, http://a/)", "Link(b, http://b/)", "Link(c, http://c/)"}));
}

// A listing reads its folder's first files itself, but only once what lies
// in the folder has gone to the other threads: a deeper folder is listed,
// and the walk still the same, while the listing's first file waits.
TEST_F(ReadAheadTest, AListingHandsOnItsSubfoldersBeforeReadingItsFirstFiles) {
  RecordingHost inlineHost;
  const std::vector<std::string> oneByOne = WalkNewsOneByOne(inlineHost);

  GatedFiles files(4);
  WriteTree(files);
  files.Hold("News/Sport/s1.url");
  RecordingHost host;
  const std::vector<std::string> events =
      WalkNewsOpeningGatesWhen(files, host, [&] { files.WaitUntilFinished("News/Sport/Deep/d.url"); });

  const std::vector<std::string> log = files.Log();
  const auto position = [&](const std::string& line) {
    return std::find(log.begin(), log.end(), line) - log.begin();
  };
  EXPECT_LT(position("Finished ReadFileStart News/Sport/Deep/d.url"),
            position("Finished ReadFileStart News/Sport/s1.url"));
  EXPECT_EQ(events, oneByOne);
}

// Folders read relative to them are held open no more than the files allow,
// and all let go of by the walk's end; an opened folder that cannot be
// listed is listed by its path. The walk is the same either way.
TEST_F(ReadAheadTest, HoldsNoMoreFoldersOpenThanTheFilesAllow) {
  RecordingHost inlineHost;
  const std::vector<std::string> oneByOne = WalkNewsOneByOne(inlineHost);
  for (const bool listingFails : {false, true}) {
    HoldingFiles files(2, listingFails);
    RecordingHost host;
    EXPECT_EQ(WalkNewsFirstFileLast(files, host), oneByOne) << listingFails;
    EXPECT_GE(files.MostHeld(), 1u) << listingFails;
    EXPECT_LE(files.MostHeld(), 2u) << listingFails;
    EXPECT_EQ(files.HeldNow(), 0u) << listingFails;
  }
}

// A thread waits at Weather's gate when the walk sees Cancel at Sport; once
// it is let go, nothing further starts, neither its listing nor anything else.
TEST_F(ReadAheadTest, AfterCancelNothingFurtherIsListedOrRead) {
  GatedFiles files(2);
  WriteTree(files);
  files.Hold("News/Weather");
  CancellingHost host(files);
  host.onPump = [&] {
    if (host.ProgressTexts().back() != NativePath("News/Sport")) return;
    files.WaitUntilHeld(1);
    host.cancelRequested = true;
  };
  const std::vector<std::string> events =
      WalkNewsOpeningGatesWhen(files, host, [&] { files.WaitUntilStarted("Shown after Cancel"); });

  const std::vector<std::string> log = files.Log();
  const auto cancelSeen = std::find(log.begin(), log.end(), "Shown after Cancel");
  ASSERT_NE(cancelSeen, log.end());
  std::vector<std::string> startedAfter;
  std::copy_if(cancelSeen + 1, log.end(), std::back_inserter(startedAfter),
               [](const std::string& line) { return !line.starts_with("Finished "); });
  EXPECT_EQ(startedAfter, std::vector<std::string>{});
  EXPECT_EQ(events, (std::vector<std::string>{"Section(News)", "Link(a, http://a/)", "Link(b, http://b/)",
                                              "Link(c, http://c/)", "End(yes)"}));
  EXPECT_EQ(host.ProgressTexts(),
            (std::vector<std::string>{"News", NativePath("News/Back"), NativePath("News/Sport"),
                                      NativePath("News/Weather")}));
}

// The run's Retry walks the folder again: everything in it is listed and read
// afresh, also what had been read ahead of the failure, so that a shortcut
// changed meanwhile gives its new address.
TEST_F(ReadAheadTest, ARetryListsAndReadsAfresh) {
  GatedFiles files(4);
  WriteTree(files);
  files.Hold("News/Sport");
  files.FailNextListing("News/Sport");
  FakePlatform platform;
  platform.dialogs.beforeAnswer = [&](const std::string&) {
    files.WriteShortcut("News/Weather/w.url", "http://new/");
  };
  platform.dialogs.Answer(MessageAnswer::Retry);
  platform.dialogs.Answer(MessageAnswer::No);
  testing::TempFolder pages;
  options.folders = {{"News", true}};
  options.fileName = pages / "Favourites.htm";
  RecordingHost host;
  const Platform services{files, platform, platform, platform.dialogs, platform, platform, platform};
  CreateOutcome outcome = CreateOutcome::Failed;
  std::thread run([&] { outcome = RunCreate(services, host, files.Root(), options); });
  files.WaitUntilFinished("News/Weather/w.url");  // read ahead of the failure
  files.OpenGates();
  run.join();

  EXPECT_EQ(outcome, CreateOutcome::Written);
  EXPECT_EQ(platform.dialogs.MessageTexts(),
            (std::vector<std::string>{
                testing::FailureIntro + "Permission denied: " + files.Root() + NativePath("/News/Sport"),
                testing::CreatedAskToView}));
  const std::string page = testing::ReadFileBytes(options.fileName);
  EXPECT_NE(page.find("\"http://new/\">w<"), std::string::npos) << page;
  EXPECT_EQ(page.find("http://w/"), std::string::npos) << page;
  const std::vector<std::string> log = files.Log();
  for (const char* operation : {"ListFolder News", "ListFolder News/Sport", "ListFolder News/Weather",
                                "ReadFileStart News/a.url", "ReadFileStart News/Weather/w.url"}) {
    EXPECT_EQ(std::count(log.begin(), log.end(), operation), 2) << operation;
  }
}

// What the look-ahead may touch: the ticked folder, its subfolders only when
// they are included, and of a folder leading back up only its identity.
TEST_F(ReadAheadTest, ReadsNothingOutsideTheChosenFolders) {
  const std::set<std::string> news = {"IdentifyFolder ",          "IdentifyFolder News",
                                      "ListFolder News",          "ReadFileStart News/a.url",
                                      "ReadFileStart News/b.url", "ReadFileStart News/c.url"};
  std::set<std::string> newsAndBelow = news;
  newsAndBelow.insert({"IdentifyFolder News/Back", "IdentifyFolder News/Sport", "ListFolder News/Sport",
                       "ReadFileStart News/Sport/s1.url", "ReadFileStart News/Sport/s2.url",
                       "ReadFileStart News/Sport/s3.url", "IdentifyFolder News/Sport/Deep",
                       "ListFolder News/Sport/Deep", "ReadFileStart News/Sport/Deep/d.url",
                       "IdentifyFolder News/Weather", "ListFolder News/Weather",
                       "ReadFileStart News/Weather/w.url"});
  const struct {
    bool includeSubfolders;
    std::set<std::string> touched;
  } cases[] = {{true, newsAndBelow}, {false, news}};
  for (const auto& [includeSubfolders, touched] : cases) {
    GatedFiles files(4);
    WriteTree(files);
    FakePlatform platform;
    platform.dialogs.Answer(MessageAnswer::No);
    testing::TempFolder pages;
    options.includeRoot = false;
    options.includeSubfolders = includeSubfolders;
    options.folders = {{"Arts", false}, {"News", true}};
    options.fileName = pages / "Favourites.htm";
    RecordingHost host;
    const Platform services{files, platform, platform, platform.dialogs, platform, platform, platform};
    EXPECT_EQ(RunCreate(services, host, files.Root(), options), CreateOutcome::Written);
    std::set<std::string> started;
    for (const std::string& line : files.Log()) {
      if (!line.starts_with("Finished ")) started.insert(line);
    }
    EXPECT_EQ(started, touched) << "subfolders " << includeSubfolders;
  }
}

}  // namespace
}  // namespace linkmere
