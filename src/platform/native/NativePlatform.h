#pragma once

#include <memory>

#include "platform/Platform.h"

namespace linkmere {

// The operations that need nothing but the system itself: files, the page
// file, text conversion, the clock, the favourites and program folders.
// Each system has its own files (*_linux.cpp, *_windows.cpp). The dialogs,
// the event pump, the settings store and the default program come from a
// subclass (Qt's, or a test's).
class NativePlatform : public Platform {
 public:
  NativePlatform();
  ~NativePlatform() override;
  NativePlatform(const NativePlatform&) = delete;
  NativePlatform& operator=(const NativePlatform&) = delete;

  std::vector<std::string> ListShortcutFiles(const std::string& folder) override;
  std::vector<std::string> ListSubfolders(const std::string& folder) override;
  FolderListing ListFolder(const std::string& folder) override;
  FolderIdentity IdentifyFolder(const std::string& path) override;
  std::string ReadWholeFile(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  bool EntryExists(const std::string& path) override;
  void DeleteFile(const std::string& path) override;
  bool CanCreateFilesIn(const std::string& folder) override;

  void OpenOutput(const std::string& path) override;
  void WriteOutput(std::string_view text) override;
  void CloseOutput() override;
  void ReplaceWithOutput() override;
  void DiscardOutput() noexcept override;

  std::optional<std::string> DecodeUtf7(std::string_view encoded) override;

  std::string FavouritesFolder() override;
  std::string HomeFolder() override;

  Moment CurrentMoment() override;
  std::string FormatTime(const Moment& moment) override;
  std::string FormatDate(const Moment& moment) override;

  std::string ErrorDescription(const std::exception& failure) override;
  std::string ProgramFolder() override;

 private:
  struct Output;  // the temporary page file, per system
  std::unique_ptr<Output> output_;
};

}  // namespace linkmere
