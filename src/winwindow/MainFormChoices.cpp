// The window's controls that hold the choices, set and read one by one.
#include <array>

#include "platform/native/WideText_windows.h"
#include "platform/win32/WindowText.h"
#include "winwindow/ControlIds.h"
#include "winwindow/FolderList.h"
#include "winwindow/MainForm.h"

namespace linkmere::win {

namespace {

// In the order of the roles.
int BoxId(ChoiceBox box) {
  // The position in this array is the ChoiceBox's value, so the ids must follow the enum's order.
  return std::array{control::chkRoot, control::chkSubfolders,
                    control::chkShowURLs}[static_cast<std::size_t>(box)];
}

// As in BoxId, the position is the ChoiceText's value, so the list follows the enum: the target
// frame's name, the file name, then the page title.
int TextBoxId(ChoiceText box) {
  return std::array{control::txtTargetFrame, control::txtFilename,
                    control::txtTitle}[static_cast<std::size_t>(box)];
}

// The types frame makes its boxes as chkType(0) to chkType(3) for WebSites, FtpSites, LocalFiles
// and Others, so the type's value picks its box.
int TypeBoxId(LinkType type) { return control::chkType(static_cast<int>(type)); }

}  // namespace

void MainForm::ShowAppTitle(const std::string& text) { SetControlText(control::lblApp, text); }

// Each entry adds a row and appends its name, so row n and folderNames_[n] stay paired for
// ReadFolders.
void MainForm::ListFolders(const std::vector<FolderEntry>& folders) {
  const HWND list = Control(control::lstFolders);
  for (const FolderEntry& folder : folders) {
    AddFolderItem(list, folder.name, folder.selected);
    folderNames_.push_back(folder.name);
  }
  // An empty list is left with no current row.
  if (FolderCount(list) > 0) MakeCurrentFolder(list, 0);
}

// Names come from folderNames_, not from the list's text; only the ticks are read from the list,
// row by row.
std::vector<FolderEntry> MainForm::ReadFolders() const {
  std::vector<FolderEntry> folders;
  const HWND list = Control(control::lstFolders);
  for (std::size_t row = 0; row < folderNames_.size(); ++row)
    folders.push_back({folderNames_[row], IsFolderTicked(list, static_cast<int>(row))});
  return folders;
}

void MainForm::TickAllFolders(bool ticked) {
  const HWND list = Control(control::lstFolders);
  // The row count comes from the list itself, not from folderNames_.
  for (int row = 0; row < FolderCount(list); ++row) SetFolderTicked(list, row, ticked);
}

bool MainForm::IsTicked(ChoiceBox box) const { return IsControlTicked(BoxId(box)); }

void MainForm::SetTicked(ChoiceBox box, bool ticked) { SetControlTicked(BoxId(box), ticked); }

bool MainForm::IsTypeTicked(LinkType type) const { return IsControlTicked(TypeBoxId(type)); }

void MainForm::SetTypeTicked(LinkType type, bool ticked) { SetControlTicked(TypeBoxId(type), ticked); }

LinkTarget MainForm::ChosenTarget() const {
  // Counts down and stops before 0, so when no later button is ticked, even when none is ticked at
  // all, the answer is SamePlace.
  for (int i = LinkTargetCount - 1; i > 0; --i) {
    if (IsControlTicked(control::optTarget(static_cast<LinkTarget>(i)))) return static_cast<LinkTarget>(i);
  }
  return LinkTarget::SamePlace;
}

// CheckRadioButton ticks the target and unticks every id from SamePlace's to NamedFrame's.
void MainForm::ChooseTarget(LinkTarget target) {
  ::CheckRadioButton(window_, control::optTarget(LinkTarget::SamePlace),
                     control::optTarget(LinkTarget::NamedFrame), control::optTarget(target));
}

std::string MainForm::Text(ChoiceText box) const { return ControlText(TextBoxId(box)); }

void MainForm::SetText(ChoiceText box, const std::string& text) { SetControlText(TextBoxId(box), text); }

std::string MainForm::ControlText(int id) const { return WindowText(Control(id)); }

void MainForm::SetControlText(int id, const std::string& text) const {
  ::SetWindowTextW(Control(id), WideText(text).c_str());
}

bool MainForm::IsControlTicked(int id) const {
  // Only BST_CHECKED counts; an indeterminate box reads as unticked.
  return ::SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Sets the state by message, without a click, so no BN_CLICKED comes back for it.
void MainForm::SetControlTicked(int id, bool ticked) const {
  ::SendMessageW(Control(id), BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace linkmere::win
