#pragma once

#include <functional>
#include <string>

#include "FavouritesTree.h"
#include "platform/native/NativePlatform.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"

namespace linkmere::bench {

// Nobody at the screen: every question is answered No, so that a finished
// page is never opened; a failure's Retry or Cancel is answered Cancel and
// counted, since a measured run must have none.
MessageAnswer AnswerUnattended(MessageButtons buttons, int& failures);

// A platform with nobody at the screen: no dialog is shown, nothing is
// stored or read from the user's settings, nothing is opened.
template <typename Base>
class Unattended : public Base {
 public:
  std::string StoreGet(const std::string&, const std::string&, const std::string&,
                       const std::string& fallback) override {
    return fallback;
  }
  void StorePut(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void StoreDeleteSection(const std::string&, const std::string&) override {}
  void OpenWithDefaultProgram(const std::string&, std::function<void()>) override {}
  MessageAnswer MessageBox(const std::string&, MessageIcon, MessageButtons buttons) override {
    return AnswerUnattended(buttons, failures);
  }
  std::string PromptText(const std::string&) override { return {}; }

  int failures = 0;  // Retry/Cancel boxes seen: a measured run must have none
};

// The system's own operations alone, with an event pump that does nothing.
class HeadlessPlatform : public Unattended<NativePlatform> {
 public:
  void PumpEvents() override {}
  [[noreturn]] void EndProgram() override;
};

// A host whose event pump does nothing.
class HeadlessHost : public RunHost {
 public:
  void SetEditing(bool) override {}
  void ShowCurrentFolder(const std::string&) override {}
  void PumpEvents() override {}
  bool IsCancelRequested() override { return false; }
  void ClearCancelRequest() override {}
  void SetCancelEnabled(bool) override {}
  void OpenPage(const std::string&) override {}
};

// Every link type, the root and all subfolders, every top-level folder ticked.
PageOptions OptionsForWholeTree(const TreeSummary& tree, const std::string& pageFile);

}  // namespace linkmere::bench
