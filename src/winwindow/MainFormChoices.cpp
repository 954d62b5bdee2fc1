// The window's controls to and from one choices value, and start-up, which
// fills them before the window is first shown.
#include "app/StartUp.h"
#include "platform/win32/WindowText.h"
#include "shared/AppIdentity.h"
#include "winwindow/ControlIds.h"
#include "winwindow/FolderList.h"
#include "winwindow/MainForm.h"

namespace linkmere::win {

void MainForm::StartUp() {
  SetText(control::lblApp, AppTitleWithVersion());
  const StartUpState state = linkmere::StartUp(platform_);
  favouritesRoot_ = state.favouritesRoot;
  const HWND list = Control(control::lstFolders);
  for (const FolderEntry& folder : state.choices.folders) {
    AddFolderItem(list, folder.name, folder.selected);
    folderNames_.push_back(folder.name);
  }
  if (FolderCount(list) > 0) MakeCurrentFolder(list, 0);
  EnableSelectButtons(true);
  ApplyChoices(state.choices);
}

// In the order the choices are read: the frame name selects "In the frame:"
// when it changes the box, and the stored target, applied after it, wins.
void MainForm::ApplyChoices(const PageOptions& choices) {
  SetTicked(control::chkRoot, choices.includeRoot);
  SetTicked(control::chkSubfolders, choices.includeSubfolders);
  for (int i = 0; i < LinkTypeCount; ++i)
    SetTicked(control::chkType(i), choices.linkTypes.Includes(static_cast<LinkType>(i)));
  SetText(control::txtTargetFrame, choices.targetFrame);
  ::CheckRadioButton(window_, control::optTarget(0), control::optTarget(LinkTargetCount - 1),
                     control::optTarget(static_cast<int>(choices.target)));
  SetText(control::txtFilename, choices.fileName);
  SetText(control::txtTitle, choices.pageTitle);
  SetTicked(control::chkShowURLs, choices.showUrls);
}

PageOptions MainForm::ReadOptions() const {
  PageOptions options;
  for (int i = 0; i < LinkTypeCount; ++i)
    options.linkTypes[static_cast<LinkType>(i)] = IsTicked(control::chkType(i));
  for (int i = 0; i < LinkTargetCount; ++i) {
    if (IsTicked(control::optTarget(i))) options.target = static_cast<LinkTarget>(i);
  }
  options.targetFrame = Text(control::txtTargetFrame);
  options.includeRoot = IsTicked(control::chkRoot);
  options.includeSubfolders = IsTicked(control::chkSubfolders);
  options.showUrls = IsTicked(control::chkShowURLs);
  options.fileName = Text(control::txtFilename);
  options.pageTitle = Text(control::txtTitle);
  const HWND list = Control(control::lstFolders);
  for (std::size_t row = 0; row < folderNames_.size(); ++row)
    options.folders.push_back({folderNames_[row], IsFolderTicked(list, static_cast<int>(row))});
  return options;
}

std::string MainForm::Text(int id) const { return WindowText(Control(id)); }

void MainForm::SetText(int id, const std::string& text) const { ::SetWindowTextA(Control(id), text.c_str()); }

bool MainForm::IsTicked(int id) const {
  return ::SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void MainForm::SetTicked(int id, bool ticked) const {
  ::SendMessageA(Control(id), BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace linkmere::win
