#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/Win32_windows.h"
#include "platform/win32/RegistryStore.h"
#include "platform/win32/Win32EventPump.h"
#include "support/FakePlatform.h"
#include "support/PageOptionsPrinting.h"
#include "support/TempFolder.h"
#include "winwindow/ControlIds.h"
#include "winwindow/MainForm.h"

namespace linkmere::testing {

namespace control = win::control;

// The thread's real message queue, with the end of the program thrown as
// ProgramEnded and a hook that runs inside every event pump before the
// waiting messages are handled.
class TestEvents : public EventPump {
 public:
  void PumpEvents() override {
    ++pumps;
    if (onPump) onPump();
    queue_.PumpEvents();
  }
  [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

  int pumps = 0;
  std::function<void()> onPump;

 private:
  Win32EventPump queue_;
};

// A favourites folder (support/WindowFavourites.h), a program folder and a
// folder for pages in one temporary folder, the settings store in a
// registry key of the test's own (removed afterwards), and the window over
// them, driven as a user would: clicks, typed characters and keys through
// its message queue. The fake platform's clock stands at 5 June 2002,
// 14:05; its dialogs are scripted.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // A window over the platform, started up and shown, as the program does it.
  win::MainForm& Start();
  // Another window over the same store and folders: the program started again.
  win::MainForm& Restart();
  // Handles the messages waiting in the queue, as the program's loop would.
  void HandleMessages() const;

  HWND Get(int id) const;
  void Click(int id) const;                        // BM_CLICK
  void Type(int id, std::string_view text) const;  // one WM_CHAR for each character
  // A key pressed and let go on the focused control, through the queue.
  void PressKey(WPARAM key) const;
  void SetText(int id, const std::string& text) const;
  std::string Text(int id) const;
  bool IsTicked(int id) const;
  bool IsShown(int id) const;
  bool IsEnabled(int id) const;
  // The folder list's entries as it shows them.
  std::vector<std::string> ListedFolders() const;
  bool IsFolderTicked(int row) const;

  TempFolder temp;
  std::string favourites;
  std::string pages;  // an existing folder for pages
  FakePlatform fake;
  RegistryStore store;
  TestEvents events;
  const Platform platform{fake, fake, store, fake.dialogs, fake, fake, events};
  std::unique_ptr<win::MainForm> form;
};

}  // namespace linkmere::testing
