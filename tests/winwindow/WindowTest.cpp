/*
 * Builds the window-test fixture and the helpers that drive the real main window through Win32
 * messages and read its controls back. The members are initialised in declaration order, so the
 * store's key and the platform exist before any form. Start and Restart create the form, and the
 * helpers find controls by identifier on it. The destructor tears everything down in a fixed
 * order.
 */
#include "winwindow/WindowTest.h"

#include <random>

#include "platform/native/WideText_windows.h"
#include "platform/win32/WindowText.h"
#include "support/WindowFavourites.h"
#include "winwindow/FolderList.h"
// After <windows.h>:
#include <commctrl.h>

namespace linkmere::testing {

namespace {

// A key of its own for each test, below one that only the tests use.
std::string TestStoreKey() {
  // The generator is seeded once per process, and each call takes the next number, so each test
  // gets its own store key.
  static std::mt19937 generator{std::random_device{}()};
  return "Software\\Linkmere window tests\\" + std::to_string(generator());
}

}  // namespace

WindowTest::WindowTest() : store(TestStoreKey()) {
  favourites = MakeWindowFavourites(temp);
  pages = temp.MakeFolder("pages");

  fake.favouritesFolder = favourites;
  // A program in the user's profile folder: the default page goes beside it.
  fake.homeFolder = temp.Path();
  fake.programFolder = temp.MakeFolder("program");
}

WindowTest::~WindowTest() {
  // The hook is cleared first, because it may capture a test's locals, and the pump below would
  // otherwise run it.
  events.onPump = nullptr;
  form.reset();
  // Messages left behind by the destroyed window are handled before its registry key is deleted.
  HandleMessages();
  ::RegDeleteTreeA(HKEY_CURRENT_USER, store.KeyPath().c_str());
  EXPECT_TRUE(fake.dialogs.AllAnswered()) << "a scripted answer was never asked for";
}

win::MainForm& WindowTest::Start() {
  form = std::make_unique<win::MainForm>(platform);
  // StartUp runs before Show, and the queue is pumped, so queued painting and notifications are
  // handled before the test reads the controls.
  form->StartUp();
  form->Show();
  HandleMessages();
  return *form;
}

win::MainForm& WindowTest::Restart() {
  // The old window is destroyed before the new one is built over the same store and folders.
  form.reset();
  return Start();
}

// A fresh pump is used rather than events, so the onPump hook and the pumps count are left
// untouched.
void WindowTest::HandleMessages() const { Win32EventPump().PumpEvents(); }

HWND WindowTest::Get(int id) const {
  const HWND control = ::GetDlgItem(form->Handle(), id);
  // ADD_FAILURE does not stop the test, so callers go on with a null handle.
  if (control == nullptr) ADD_FAILURE() << "no control with the identifier " << id;
  return control;
}

void WindowTest::Click(int id) const { ::SendMessageW(Get(id), BM_CLICK, 0, 0); }

void WindowTest::Type(int id, std::string_view text) const {
  // WM_CHAR is sent synchronously, one per UTF-16 unit. lParam 1 is a repeat count of one.
  for (const wchar_t unit : WideText(text)) ::SendMessageW(Get(id), WM_CHAR, unit, 1);
}

void WindowTest::PressKey(WPARAM key) const {
  const HWND focus = ::GetFocus();
  // When nothing has focus, the keys go to the main window.
  const HWND target = focus != nullptr ? focus : form->Handle();
  ::PostMessageW(target, WM_KEYDOWN, key, 1);
  ::PostMessageW(target, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

void WindowTest::SetText(int id, const std::string& text) const {
  ::SetWindowTextW(Get(id), WideText(text).c_str());
}

std::string WindowTest::Text(int id) const { return WindowText(Get(id)); }

// Only BST_CHECKED counts as ticked; an indeterminate state reads as false.
bool WindowTest::IsTicked(int id) const { return ::SendMessageW(Get(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

bool WindowTest::IsShown(int id) const { return ::IsWindowVisible(Get(id)) != FALSE; }

bool WindowTest::IsEnabled(int id) const { return ::IsWindowEnabled(Get(id)) != FALSE; }

std::vector<std::string> WindowTest::ListedFolders() const {
  const HWND list = Get(control::lstFolders);
  std::vector<std::string> names;
  for (int row = 0; row < win::FolderCount(list); ++row) {
    // Texts longer than MAX_PATH units are cut short. The zeroed LVITEMW asks for column 0.
    wchar_t text[MAX_PATH] = {};
    LVITEMW item{};
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    names.push_back(Utf8Text(text));
  }
  return names;
}

bool WindowTest::IsFolderTicked(int row) const { return win::IsFolderTicked(Get(control::lstFolders), row); }

}  // namespace linkmere::testing
