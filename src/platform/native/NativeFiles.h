#pragma once

#include "platform/Files.h"

namespace linkmere {

// The system's own file operations (NativeFiles_<system>.cpp) and its
// decoding of shortcut text (NativeSystem_<system>.cpp).
class NativeFiles : public Files {
 public:
  std::vector<std::string> ListShortcutFiles(const std::string& folder) override;
  std::vector<std::string> ListSubfolders(const std::string& folder) override;
  FolderListing ListFolder(const std::string& folder) override;
  FolderIdentity IdentifyFolder(const std::string& path) override;
  FileStart ReadFileStart(const std::string& path, std::size_t limit) override;
  bool FileExists(const std::string& path) override;
  std::optional<FileFacts> LookAtFile(const std::string& path) override;
  bool EntryExists(const std::string& path) override;
  bool CanCreateFilesIn(const std::string& folder) override;
  std::optional<UnixSeconds> ModificationTime(const std::string& path) override;
  std::unique_ptr<OpenedFolder> OpenFolder(const std::string& folder) override;
  void OpenFolderInto(const std::string& folder, std::unique_ptr<OpenedFolder>& opened) override;
  std::unique_ptr<OpenedFolder> OpenSubfolder(const OpenedFolder& parent, std::string_view name) override;
  FolderIdentity IdentifyOpenedFolder(const OpenedFolder& folder) override;
  FolderListing ListOpenedFolder(const OpenedFolder& folder) override;
  void ListOpenedFolderInto(const OpenedFolder& folder, FolderListing& listing) override;
  std::size_t FoldersToHoldOpen() const override;
  FileStart ReadFileStartIn(const OpenedFolder& folder, std::string_view name, std::size_t limit) override;
  void ReadFileStartInto(const OpenedFolder& folder, std::string_view name, std::size_t limit,
                         FileStartInRoom& start) override;
  std::optional<std::string> DecodeUtf7(std::string_view encoded) override;
  std::string SystemTextAsUtf8(std::string_view text) override;
  std::string SystemPageText(std::string text) override;
  // Reading is mostly waiting for the disk or the network, so more threads
  // than cores pay: with an empty page cache 16 read about a third faster
  // than 8, and with a full one they cost no more than a few per cent.
  std::size_t ReadingThreads() const override { return 16; }
  std::optional<std::uint64_t> ThreadWaits() const override;
};

}  // namespace linkmere
