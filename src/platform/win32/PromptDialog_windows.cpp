/*
 * Shows a text prompt as a Win32 modal dialog built from a template in memory, so no dialog
 * resource is needed. ShowPromptDialog lays out a label, an edit field and OK and Cancel buttons
 * in a DialogTemplate, then runs DialogBoxIndirectParamW with the address of a PromptState.
 * PromptProcedure keeps that address in the dialog's user data. It fills in the prompt text when
 * the dialog starts and, on OK, copies the field's text into the state before ending the dialog.
 * The answer therefore stays empty on Cancel, on close, or when the dialog cannot be shown.
 */
#include <string_view>
#include <vector>

#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"
#include "platform/win32/PromptDialog.h"
#include "platform/win32/WindowText.h"

namespace linkmere {

namespace {

// The system's classes of dialog controls, by atom.
constexpr WORD ButtonClass = 0x0080;
constexpr WORD EditClass = 0x0081;
constexpr WORD StaticClass = 0x0082;

// A dialog template in memory, as the dialog manager reads it: the texts in
// UTF-16, every item on a four-byte boundary. Places are in dialog units.
class DialogTemplate {
 public:
  // The header fields are written in the order DLGTEMPLATE expects. DS_SETFONT is always added
  // because the constructor always appends a font size and face at the end.
  DialogTemplate(DWORD style, short width, short height, std::string_view title) {
    AddDword(style | DS_SETFONT);
    AddDword(0);  // extended style
    // Records where the item count sits, so each AddItem can raise it and the header always
    // matches the items added.
    itemCountAt_ = words_.size();
    words_.push_back(0);
    // Position 0,0, then the width and height.
    for (const short value : {short{0}, short{0}, width, height}) words_.push_back(static_cast<WORD>(value));
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    AddText(title);
    words_.push_back(8);  // point size of the dialog's font
    AddText("MS Shell Dlg");
  }

  void AddItem(WORD systemClass, int id, DWORD style, short x, short y, short width, short height,
               std::string_view text = {}) {
    // Each item must start on a four-byte boundary, and words are two bytes, so an odd word count
    // gets one zero word of padding.
    if (words_.size() % 2 != 0) words_.push_back(0);
    AddDword(style | WS_CHILD | WS_VISIBLE);
    AddDword(0);  // extended style
    for (const short value : {x, y, width, height}) words_.push_back(static_cast<WORD>(value));
    words_.push_back(static_cast<WORD>(id));
    // 0xFFFF followed by an atom names a system class instead of a class-name string.
    words_.push_back(0xFFFF);
    words_.push_back(systemClass);
    AddText(text);
    words_.push_back(0);  // no creation data
    ++words_[itemCountAt_];
  }

  // Valid only until the next AddItem, which may reallocate the words.
  const DLGTEMPLATE* Data() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void AddDword(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
  }
  void AddText(std::string_view text) {
    // Each UTF-16 unit becomes one word, followed by a terminating zero.
    for (const wchar_t unit : WideText(text)) words_.push_back(static_cast<WORD>(unit));
    words_.push_back(0);
  }

  std::vector<WORD> words_;
  std::size_t itemCountAt_ = 0;
};

// Shared between ShowPromptDialog and the procedure through DWLP_USER. It lives on the caller's
// stack for the whole modal loop.
struct PromptState {
  const std::string* prompt;
  std::optional<std::string> answer;
};

INT_PTR CALLBACK PromptProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* state = reinterpret_cast<PromptState*>(lParam);
      ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      ::SetDlgItemTextW(dialog, PromptTextId, WideText(*state->prompt).c_str());
      return TRUE;  // the focus goes to the text field, the first that takes it
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // Other commands, such as the edit field's notifications, are left to the dialog's default
      // handling.
      if (id != IDOK && id != IDCANCEL) return FALSE;
      auto* state = reinterpret_cast<PromptState*>(::GetWindowLongPtrW(dialog, DWLP_USER));
      // Only OK sets the answer; Cancel, Esc and the close box leave it empty.
      if (id == IDOK) state->answer = WindowText(::GetDlgItem(dialog, PromptAnswerId));
      ::EndDialog(dialog, id);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

std::optional<std::string> ShowPromptDialog(void* owner, const std::string& title,
                                            const std::string& prompt) {
  DialogTemplate layout(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 260, 92, title);
  // SS_NOPREFIX shows an "&" as itself. A height of 40 units leaves room for a prompt that wraps
  // onto several lines.
  layout.AddItem(StaticClass, PromptTextId, SS_LEFT | SS_NOPREFIX, 7, 7, 246, 40);
  layout.AddItem(EditClass, PromptAnswerId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 7, 51, 246,
                 14);
  // With the id IDOK and BS_DEFPUSHBUTTON, this button is the one Enter presses.
  layout.AddItem(ButtonClass, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 149, 71, 50, 14, "OK");
  layout.AddItem(ButtonClass, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 203, 71, 50, 14, "Cancel");
  PromptState state{&prompt, std::nullopt};
  ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), layout.Data(), static_cast<HWND>(owner),
                            PromptProcedure, reinterpret_cast<LPARAM>(&state));
  // The answer was set only on OK, so a failed DialogBoxIndirectParamW returns nothing.
  return state.answer;
}

}  // namespace linkmere
