#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/native/NativePlatform.h"
#include "support/DialogScript.h"

namespace linkmere::testing {

// The system's real file operations, for real temporary folders, with
// scripted dialogs, an in-memory settings store, a fixed clock, a recorded
// default program, and failures that a test can inject before any file
// operation.
class FakePlatform : public NativePlatform {
 public:
  DialogScript dialogs;

  // section -> key -> value, for the application "Linkmere" only.
  std::map<std::string, std::map<std::string, std::string>> store;
  bool storeFails = false;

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

  std::vector<std::string> ListShortcutFiles(const std::string& folder) override;
  std::vector<std::string> ListSubfolders(const std::string& folder) override;
  FolderListing ListFolder(const std::string& folder) override;
  FolderIdentity IdentifyFolder(const std::string& path) override;
  std::string ReadWholeFile(const std::string& path) override;
  void DeleteFile(const std::string& path) override;
  void OpenOutput(const std::string& path) override;
  void WriteOutput(std::string_view text) override;
  void CloseOutput() override;
  void ReplaceWithOutput() override;

  std::string StoreGet(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& fallback) override;
  void StorePut(const std::string& app, const std::string& section, const std::string& key,
                const std::string& value) override;
  void StoreDeleteSection(const std::string& app, const std::string& section) override;

  std::string FavouritesFolder() override { return favouritesFolder; }
  std::string HomeFolder() override { return homeFolder; }
  void OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) override;

  MessageAnswer MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override {
    return dialogs.MessageBox(text, icon, buttons);
  }
  std::string PromptText(const std::string& prompt) override { return dialogs.PromptText(prompt); }
  void PumpEvents() override;

  Moment CurrentMoment() override { return now; }
  std::string ProgramFolder() override { return programFolder; }
  [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

 private:
  void Before(const std::string& operation, const std::string& path);
  std::string outputPath_;
};

}  // namespace linkmere::testing
