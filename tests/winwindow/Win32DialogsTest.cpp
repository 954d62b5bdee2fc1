// The real message boxes and prompt, answered by a timer that finds the
// box on the screen, reads it and presses a button, as a user would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/native/Win32_windows.h"
#include "platform/win32/PromptDialog.h"
#include "platform/win32/Win32Dialogs.h"
#include "platform/win32/WindowText.h"
#include "winwindow/ThreadWindows.h"

namespace linkmere {
namespace {

// What a box showed.
struct SeenBox {
  std::string title;
  std::vector<std::string> texts;   // its labels' texts
  bool textsShowAmpersands = true;  // every label shows "&" as itself
  HICON icon = nullptr;
  std::vector<int> buttons;  // the identifiers of its buttons
};

// Runs `act` on the first box of this thread that appears while the box's
// own loop runs, then lets the box go on.
class BoxWatcher {
 public:
  // The static pointer lets the thread timer, which has no window or user data, reach this
  // watcher, so only one watcher can be active at a time. The timer has no window, so its WM_TIMER
  // messages go through the thread queue, and the box's own modal loop dispatches them every 50
  // ms.
  explicit BoxWatcher(std::function<void(HWND box)> act) : act_(std::move(act)) {
    current_ = this;
    timer_ = ::SetTimer(nullptr, 0, 50, &BoxWatcher::Tick);
  }
  // Killing the timer and clearing the pointer ensures that a later box in another case is not
  // handled by a destroyed watcher.
  ~BoxWatcher() {
    ::KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  BoxWatcher(const BoxWatcher&) = delete;
  BoxWatcher& operator=(const BoxWatcher&) = delete;

  // Tests assert this after the modal call, because a box never seen would leave the captured
  // fields empty.
  bool acted = false;

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (current_ == nullptr || current_->acted) return;
    for (const HWND box : testing::ThreadWindows("#32770")) {
      // A dialog can already exist before it is shown, and reading it then could miss its final
      // contents.
      if (!::IsWindowVisible(box)) continue;
      // This is set before act_ runs, so a tick dispatched while act_ is working cannot act a
      // second time.
      current_->acted = true;
      current_->act_(box);
      return;
    }
  }

  static inline BoxWatcher* current_ = nullptr;
  std::function<void(HWND)> act_;
  UINT_PTR timer_ = 0;
};

SeenBox Look(HWND box) {
  SeenBox seen;
  seen.title = WindowText(box);
  // This walks the box's direct children in z-order, so buttons are recorded in the order the box
  // holds them.
  for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    // Class names are cut to 15 characters, which is enough for the short names compared below.
    char name[16] = {};
    ::GetClassNameA(child, name, sizeof name);
    const auto style = static_cast<DWORD>(::GetWindowLongPtrA(child, GWL_STYLE));
    if (std::string_view(name) == "Button") {
      seen.buttons.push_back(::GetDlgCtrlID(child));
    } else if (std::string_view(name) == "Static" && (style & SS_TYPEMASK) == SS_ICON) {
      seen.icon = reinterpret_cast<HICON>(::SendMessageA(child, STM_GETICON, 0, 0));
    } else if (std::string_view(name) == "Static" && !WindowText(child).empty()) {
      seen.texts.push_back(WindowText(child));
      // A single label that interprets "&" as a mnemonic prefix makes the whole box fail the
      // check.
      if (!(style & SS_NOPREFIX)) seen.textsShowAmpersands = false;
    }
  }
  return seen;
}

// The click is posted rather than sent, so act returns and the box's own loop handles it. As with
// a real click, lParam carries the button's handle.
void Press(HWND box, int button) {
  ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(box, button)));
}

TEST(Win32Dialogs, MessageBoxesShowTheTextIconAndButtonsAndGiveTheAnswer) {
  const struct {
    MessageIcon icon;
    const char* systemIcon;
    MessageButtons buttons;
    std::vector<int> shown;
    int pressed;
    MessageAnswer answer;
  } cases[] = {
      {MessageIcon::Exclamation, IDI_EXCLAMATION, MessageButtons::Ok, {IDOK}, IDOK, MessageAnswer::Ok},
      {MessageIcon::Critical, IDI_HAND, MessageButtons::Ok, {IDOK}, IDOK, MessageAnswer::Ok},
      {MessageIcon::Information, IDI_ASTERISK, MessageButtons::Ok, {IDOK}, IDOK, MessageAnswer::Ok},
      {MessageIcon::Question, IDI_QUESTION, MessageButtons::YesNo, {IDYES, IDNO}, IDNO, MessageAnswer::No},
      {MessageIcon::Question, IDI_QUESTION, MessageButtons::YesNo, {IDYES, IDNO}, IDYES, MessageAnswer::Yes},
      {MessageIcon::Exclamation,
       IDI_EXCLAMATION,
       MessageButtons::RetryCancel,
       {IDRETRY, IDCANCEL},
       IDRETRY,
       MessageAnswer::Retry},
      {MessageIcon::Exclamation,
       IDI_EXCLAMATION,
       MessageButtons::RetryCancel,
       {IDRETRY, IDCANCEL},
       IDCANCEL,
       MessageAnswer::Cancel},
  };
  // Each case answers with a different button, and SCOPED_TRACE labels failures with the
  // identifier pressed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pressed);
    SeenBox seen;
    // The watcher must exist before the blocking call, because the modal loop is the only thing
    // that dispatches its timer.
    BoxWatcher watcher([&](HWND box) {
      seen = Look(box);
      Press(box, c.pressed);
    });
    Win32Dialogs dialogs;
    // The text holds "&" and CRLF to check that both are shown literally, with no mnemonic
    // underline, and that the text ends up in one label.
    EXPECT_EQ(dialogs.MessageBox("News & Weather\r\nR&D", c.icon, c.buttons), c.answer);
    ASSERT_TRUE(watcher.acted);
    EXPECT_EQ(seen.title, "Linkmere");
    EXPECT_EQ(seen.texts, (std::vector<std::string>{"News & Weather\r\nR&D"}));
    EXPECT_TRUE(seen.textsShowAmpersands);
    // LoadIconA with a null instance returns the shared system icon, so the handles can be
    // compared directly.
    EXPECT_EQ(seen.icon, ::LoadIconA(nullptr, c.systemIcon));
    EXPECT_EQ(seen.buttons, c.shown);
  }
}

TEST(Win32Dialogs, ThePromptGivesWhatWasTypedOrNothingWhenCancelled) {
  const std::string prompt = "Where are the favourites of Tom & Jerry (for example, C:\\Windows\\Favorites):";
  // The same typed text is used in both runs, so the cancelled run shows that cancelling discards
  // what was typed.
  for (const bool cancel : {false, true}) {
    SeenBox seen;
    bool answerFocused = false;
    BoxWatcher watcher([&](HWND box) {
      seen = Look(box);
      // Focus is read on the first tick, before anything is typed, to check that the answer box
      // starts focused.
      answerFocused = ::GetFocus() == ::GetDlgItem(box, PromptAnswerId);
      ::SetDlgItemTextA(box, PromptAnswerId, "C:\\Favourites & more");
      Press(box, cancel ? IDCANCEL : IDOK);
    });
    Win32Dialogs dialogs;
    EXPECT_EQ(dialogs.PromptText(prompt), cancel ? "" : "C:\\Favourites & more");
    ASSERT_TRUE(watcher.acted);
    EXPECT_EQ(seen.title, "Linkmere");
    EXPECT_EQ(seen.texts, (std::vector<std::string>{prompt}));
    EXPECT_TRUE(seen.textsShowAmpersands);
    EXPECT_EQ(seen.buttons, (std::vector<int>{IDOK, IDCANCEL}));
    EXPECT_TRUE(answerFocused);
  }
}

}  // namespace
}  // namespace linkmere
