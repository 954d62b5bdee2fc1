#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/PageOptionsPrinting.h"
#include "support/TempFolder.h"
#include "window/MainForm.h"
#include "window/WindowTestPlatform.h"

namespace linkmere::testing {

// A favourites folder (support/WindowFavourites.h), a program folder, a
// folder for pages and a settings store, all in one temporary folder, and
// the window over them.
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
