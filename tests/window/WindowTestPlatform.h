#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/qt/DesktopPlatform.h"
#include "support/DialogScript.h"

namespace linkmere::testing {

// The program's own platform with the user taken out: message boxes and the
// prompt answered from a script, the end of the program thrown as
// ProgramEnded, the favourites and program folders chosen by the test. The
// settings store is the real one, kept in a folder the test gives; the
// default program is recorded unless the test asks for the real opener.
class WindowTestPlatform : public DesktopPlatform {
 public:
  DialogScript dialogs;
  std::string favouritesFolder;
  std::string programFolder;
  std::string homeFolder = "/home/ann";

  std::vector<std::string> opened;  // targets handed to the default program
  bool useRealOpener = false;

  int pumps = 0;
  std::function<void()> onPump;  // runs inside every event pump, before the events are processed

  MessageAnswer MessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override {
    return dialogs.MessageBox(text, icon, buttons);
  }
  std::string PromptText(const std::string& prompt) override { return dialogs.PromptText(prompt); }
  void PumpEvents() override {
    ++pumps;
    if (onPump) onPump();
    DesktopPlatform::PumpEvents();
  }
  [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

  void OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) override {
    opened.push_back(target);
    if (useRealOpener) DesktopPlatform::OpenWithDefaultProgram(target, std::move(onFailure));
  }
  std::string FavouritesFolder() override { return favouritesFolder; }
  std::string ProgramFolder() override { return programFolder; }
  std::string HomeFolder() override { return homeFolder; }
};

}  // namespace linkmere::testing
