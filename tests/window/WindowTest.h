#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "support/TempFolder.h"
#include "window/MainForm.h"
#include "window/WindowTestPlatform.h"

namespace linkmere {

// Readable failures for comparisons of the window's choices.
inline void PrintTo(const PageOptions& options, std::ostream* out) {
  *out << "{types ";
  for (const bool included : options.linkTypes.included) *out << (included ? 'y' : 'n');
  *out << ", target " << static_cast<int>(options.target) << " \"" << options.targetFrame << "\", root "
       << options.includeRoot << ", subfolders " << options.includeSubfolders << ", URLs " << options.showUrls
       << ", file \"" << options.fileName << "\", title \"" << options.pageTitle << "\", folders";
  for (const FolderEntry& folder : options.folders) *out << " \"" << folder.name << "\"=" << folder.selected;
  *out << "}";
}

}  // namespace linkmere

namespace linkmere::testing {

// A favourites folder, a program folder, a folder for pages and a settings
// store, all in one temporary folder, and the window over them.
//
// The favourites (addresses as the shortcuts hold them):
//   Root link.url            http://root.example/
//   Alpha/Web.url            https://alpha.example/?a=1&b=2
//   Alpha/Inner/Deep.url     ftp://deep.example/pub/
//   beta & co/Local.url      file:///tmp/notes.txt
//   beta & co/Mail.url       mailto:me@example.org
//   Gamma/                   (empty)
class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // A window over the platform, started up and shown, as the program does it.
  MainForm& Start();
  // Another window over the same store and folders: the program started again.
  MainForm& Restart();

  template <typename Control>
  Control& Get(const char* name) const {
    auto* control = form->findChild<Control*>(name);
    if (control == nullptr) throw std::runtime_error(std::string("no control named ") + name);
    return *control;
  }

  void Click(const char* buttonName) const;
  void SetText(const char* boxName, const std::string& text) const;

  TempFolder temp;
  std::string favourites;
  std::string pages;  // an existing folder for pages
  WindowTestPlatform platform;
  std::unique_ptr<MainForm> form;
};

}  // namespace linkmere::testing
