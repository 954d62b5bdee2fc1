#pragma once

namespace linkmere::win {

// The class of the program's window. The setup finds a running Linkmere by
// it, to ask it to close before its files are replaced
// (installer/linkmere.nsi), so it stays the same from version to version.
inline constexpr const wchar_t* WindowClassName = L"LinkmereMainForm";

}  // namespace linkmere::win
