#pragma once

#include <optional>
#include <string>

namespace linkmere {

// The control identifiers of the prompt dialog; OK and Cancel are the
// system's IDOK and IDCANCEL, so that Enter and Esc press them.
inline constexpr int PromptTextId = 100;
inline constexpr int PromptAnswerId = 101;

// A small modal dialog titled `title` that shows `prompt` (an "&" as
// itself) over one empty text field, with OK and Cancel. The text typed, or
// nothing when the dialog is cancelled or cannot be shown. `owner` is an
// HWND or null.
std::optional<std::string> ShowPromptDialog(void* owner, const std::string& title, const std::string& prompt);

}  // namespace linkmere
