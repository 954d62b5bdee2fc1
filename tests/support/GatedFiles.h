#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace linkmere::testing {

// A favourites tree in memory whose operations may be called from several
// threads, and held at a gate until the test lets them go: to see what a
// walk reading ahead on threads starts, and in which order, whatever order
// the operations finish in. Paths in and out of the test are relative to the
// favourites folder ("News/Sport/s.url"); the folder itself is "".
class GatedFiles : public Files {
 public:
  explicit GatedFiles(std::size_t readingThreads) : readingThreads_(readingThreads) {}

  // The favourites folder's full path.
  std::string Root() const { return RootPath; }

  // A shortcut file whose URL is `address`, with its folders.
  void WriteShortcut(const std::string& relative, const std::string& address);
  // A subfolder that leads to `target`, a folder of the tree (its identity is
  // the target's); listing it lists nothing.
  void LinkFolder(const std::string& relative, const std::string& target);
  // The next listing of `relative` fails.
  void FailNextListing(const std::string& relative);

  // Operations on `relative`, or on anything whose path starts with it, wait
  // at the gate from now until it is opened.
  void Hold(const std::string& prefix);
  void Open(const std::string& prefix);
  void OpenGates();
  // Waits until that many operations wait at a gate, or an operation on
  // `relative` has started (or that note was made) or finished. Fails the
  // test after a long time.
  void WaitUntilHeld(std::size_t count);
  void WaitUntilStarted(const std::string& relative);
  void WaitUntilFinished(const std::string& relative);

  // Adds a line to the log, between the operations started before and after.
  void Note(const std::string& line);
  // "ListFolder News", "ReadFileStart News/a.url", ... in the order they
  // started, and the notes; "Finished ..." in the order operations finished.
  std::vector<std::string> Log() const;

  std::vector<std::string> ListShortcutFiles(const std::string& folder) override;
  std::vector<std::string> ListSubfolders(const std::string& folder) override;
  FolderListing ListFolder(const std::string& folder) override;
  FolderIdentity IdentifyFolder(const std::string& path) override;
  FileStart ReadFileStart(const std::string& path, std::size_t limit) override;
  bool FileExists(const std::string& path) override;
  // The tree holds shortcuts, which no run looks at this way.
  std::optional<FileFacts> LookAtFile(const std::string&) override { return std::nullopt; }
  bool EntryExists(const std::string& path) override;
  bool CanCreateFilesIn(const std::string&) override { return false; }
  std::optional<UnixSeconds> ModificationTime(const std::string& path) override;
  std::optional<std::string> DecodeUtf7(std::string_view) override { return std::nullopt; }
  std::string SystemTextAsUtf8(std::string_view text) override { return std::string(text); }
  std::string SystemPageText(std::string text) override { return text; }
  std::size_t ReadingThreads() const override { return readingThreads_; }

 private:
  static constexpr const char* RootPath = "fav";

  struct Folder {
    FolderIdentity identity;
    std::set<std::string> shortcutFiles;
    std::set<std::string> subfolders;
  };

  std::string Relative(const std::string& path) const;
  std::string FullPath(const std::string& relative) const;
  Folder& AddFolder(const std::string& relative);
  // Logs the operation's start, waits at its gate, and returns once it may go on.
  void Begin(const char* operation, const std::string& relative);
  void Finish(const char* operation, const std::string& relative);
  const Folder& FolderAt(const std::string& relative) const;
  template <typename Condition>
  void WaitFor(std::unique_lock<std::mutex>& lock, Condition condition, const std::string& what);

  const std::size_t readingThreads_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Folder> folders_;
  std::map<std::string, std::string> addresses_;
  std::set<std::string> failingListings_;
  std::vector<std::string> held_;
  std::size_t waitingAtGates_ = 0;
  std::vector<std::string> log_;
  std::set<std::string> started_;
  std::set<std::string> finished_;
};

}  // namespace linkmere::testing
