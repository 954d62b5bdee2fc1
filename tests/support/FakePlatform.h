#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/NativeOutput.h"
#include "support/DialogScript.h"

namespace linkmere::testing {

// The system's real file operations, for real temporary folders, with
// scripted dialogs, an in-memory settings store, a fixed clock, a recorded
// default program, and failures that a test can inject before any file
// operation. It serves every concern itself and passes as the platform.
class FakePlatform : public Files,
                     public PageOutput,
                     public SettingsStore,
                     public Shell,
                     public Clock,
                     public EventPump {
 public:
  FakePlatform() = default;
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  operator const Platform&() const { return services_; }
  const Platform& Services() const { return services_; }

  DialogScript dialogs;

  // section -> key -> value.
  std::map<std::string, std::map<std::string, std::string>> store;
  bool storeFails = false;
  int storeSaves = 0;  // writes of the store

  Moment now{2002, 6, 5, 14, 5};
  std::string favouritesFolder;
  std::string programFolder = "/opt/linkmere";
  std::string homeFolder = "/home/ann";

  std::vector<std::string> opened;  // every target handed to the default program
  bool openFails = false;

  int pumps = 0;
  std::function<void()> onPump;  // runs inside every PumpEvents

  // Called with the operation's name ("ListShortcutFiles", "OpenOutput", ...)
  // and its path before every file operation; throw from it to make the
  // operation fail.
  std::function<void(const std::string& operation, const std::string& path)> beforeFileOperation;
  // A failure that reads like the system's own.
  static void Fail(const std::string& reason, const std::string& path);

  // Files
  std::vector<std::string> ListShortcutFiles(const std::string& folder) override;
  std::vector<std::string> ListSubfolders(const std::string& folder) override;
  FolderListing ListFolder(const std::string& folder) override;
  FolderIdentity IdentifyFolder(const std::string& path) override;
  FileStart ReadFileStart(const std::string& path, std::size_t limit) override;
  bool FileExists(const std::string& path) override { return files_.FileExists(path); }
  std::optional<FileFacts> LookAtFile(const std::string& path) override;
  bool EntryExists(const std::string& path) override { return files_.EntryExists(path); }
  bool CanCreateFilesIn(const std::string& folder) override { return files_.CanCreateFilesIn(folder); }
  std::optional<UnixSeconds> ModificationTime(const std::string& path) override;
  std::optional<std::string> DecodeUtf7(std::string_view encoded) override {
    return files_.DecodeUtf7(encoded);
  }
  std::string SystemTextAsUtf8(std::string_view text) override { return files_.SystemTextAsUtf8(text); }
  std::string SystemPageText(std::string text) override { return files_.SystemPageText(std::move(text)); }
  // The scripted hooks run on the walk's own thread, in its order.
  std::size_t ReadingThreads() const override { return 0; }

  // PageOutput
  void OpenOutput(const std::string& path) override;
  void WriteOutput(std::string_view text) override;
  void CloseOutput() override;
  void ReplaceWithOutput() override;
  void DiscardOutput() noexcept override { output_.DiscardOutput(); }
  // Writes to the page file as the system would, with no injected failure:
  // what a write that then fails may have stored.
  void WriteOutputWithoutInjection(std::string_view text) { output_.WriteOutput(text); }

  // SettingsStore
  std::string StoreGet(const std::string& section, const std::string& key,
                       const std::string& fallback) override;
  void StoreSave(const StoreUpdate& update) override;

  // Shell
  std::string FavouritesFolder() override { return favouritesFolder; }
  std::string HomeFolder() override { return homeFolder; }
  std::string ProgramFolder() override { return programFolder; }
  void OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) override;

  // Clock
  Moment CurrentMoment() override { return now; }

  // EventPump
  void PumpEvents() override;
  [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

 private:
  void Before(const std::string& operation, const std::string& path);
  // Before, for an operation that fails by telling nothing: false where it fails.
  bool Passes(const std::string& operation, const std::string& path);

  NativeFiles files_;
  NativeOutput output_;
  std::string outputPath_;
  const Platform services_{*this, *this, *this, dialogs, *this, *this, *this};
};

}  // namespace linkmere::testing
