#pragma once

#include "shared/PageOptions.h"

namespace linkmere::win::control {

// The identifiers of the main window's controls, by the controls' names.
// None is IDOK (1) or IDCANCEL (2): the dialog manager sends those for
// Enter and Esc, and the window decides what they do.
inline constexpr int shpTitle = 100;
inline constexpr int lblApp = 101;
constexpr int lblInfo(int index) { return 102 + index; }
inline constexpr int lblWeb = 104;

inline constexpr int fraTypes = 110;
constexpr int chkType(int index) { return 111 + index; }

inline constexpr int fraTarget = 120;
constexpr int optTarget(LinkTarget target) { return 121 + static_cast<int>(target); }
inline constexpr int txtTargetFrame = 125;

inline constexpr int fraSource = 130;
inline constexpr int lblFolders = 131;
inline constexpr int lstFolders = 132;
constexpr int cmdSelect(int index) { return 133 + index; }
inline constexpr int chkRoot = 135;
inline constexpr int chkSubfolders = 136;

inline constexpr int fraDestination = 140;
inline constexpr int lblFilename = 141;
inline constexpr int txtFilename = 142;
inline constexpr int lblTitle = 143;
inline constexpr int txtTitle = 144;
inline constexpr int chkShowURLs = 145;

inline constexpr int cmdCreate = 150;
inline constexpr int cmdExit = 151;
inline constexpr int cmdCancel = 152;
inline constexpr int lblCreating = 153;
inline constexpr int lblCurFolder = 154;

}  // namespace linkmere::win::control
