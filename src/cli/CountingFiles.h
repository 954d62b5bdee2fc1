/*
 * Wraps another Files so that the progress line counts shortcut files as they are read. Every call
 * is passed to the wrapped object unchanged, and only ReadFileStart also calls the progress line's
 * CountShortcut. Both objects are held by reference and must outlive the wrapper.
 */
#pragma once

#include "cli/ProgressLine.h"
#include "platform/Files.h"

namespace linkmere {

// The system's files, with every shortcut file read counted on the progress line.
class CountingFiles : public Files {
 public:
  CountingFiles(Files& files, ProgressLine& progress) : files_(files), progress_(progress) {}

  // Listing folders counts nothing; only reading a file's start moves the count.
  std::vector<std::string> ListShortcutFiles(const std::string& folder) override {
    return files_.ListShortcutFiles(folder);
  }
  std::vector<std::string> ListSubfolders(const std::string& folder) override {
    return files_.ListSubfolders(folder);
  }
  FolderListing ListFolder(const std::string& folder) override { return files_.ListFolder(folder); }
  FolderIdentity IdentifyFolder(const std::string& path) override { return files_.IdentifyFolder(path); }
  // The count goes up only after the read returns, so a read that throws leaves it unchanged;
  // every read that returns counts once, whatever the file holds.
  FileStart ReadFileStart(const std::string& path, std::size_t limit) override {
    FileStart start = files_.ReadFileStart(path, limit);
    progress_.CountShortcut();
    return start;
  }
  bool FileExists(const std::string& path) override { return files_.FileExists(path); }
  bool EntryExists(const std::string& path) override { return files_.EntryExists(path); }
  bool CanCreateFilesIn(const std::string& folder) override { return files_.CanCreateFilesIn(folder); }
  std::optional<UnixSeconds> ModificationTime(const std::string& path) override {
    return files_.ModificationTime(path);
  }
  std::optional<std::string> DecodeUtf7(std::string_view encoded) override {
    return files_.DecodeUtf7(encoded);
  }
  std::string SystemTextAsUtf8(std::string_view text) override { return files_.SystemTextAsUtf8(text); }
  std::size_t ReadingThreads() const override { return files_.ReadingThreads(); }

 private:
  Files& files_;
  ProgressLine& progress_;
};

}  // namespace linkmere
