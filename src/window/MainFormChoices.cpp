// The window's controls that hold the choices, set and read one by one.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <array>

#include "platform/qt/QtText.h"
#include "window/FolderItems.h"
#include "window/MainForm.h"

namespace linkmere {

// Connects the window's choice controls to the enum-based calls the rest of the program uses. Tick
// boxes and text boxes are looked up by the enum's value in fixed arrays, link-type boxes and
// target buttons through TypeBox and OptTarget, and the folder list through the FolderItems
// helpers. Each call reads or sets one control, with text converted by ToQt and ToStd.
void MainForm::ShowAppTitle(const std::string& text) { lblApp_->setText(ToQt(text)); }

void MainForm::ListFolders(const std::vector<FolderEntry>& folders) {
  for (const FolderEntry& folder : folders) AddFolderItem(*lstFolders_, folder.name, folder.selected);
  // The first row becomes current only when the list has rows, so an empty folder list is left
  // with no current row.
  if (lstFolders_->count() > 0) lstFolders_->setCurrentRow(0);
}

std::vector<FolderEntry> MainForm::ReadFolders() const { return ReadFolderEntries(*lstFolders_); }

void MainForm::TickAllFolders(bool ticked) { SetAllFolderTicks(*lstFolders_, ticked); }

// In the order of the roles.
QCheckBox* MainForm::Box(ChoiceBox box) const {
  // The array is indexed by the enum's value, so ChoiceBox must count 0, 1, 2 in the order root,
  // subfolders, show URLs; the same holds for ChoiceText below.
  return std::array{chkRoot_, chkSubfolders_, chkShowURLs_}[static_cast<std::size_t>(box)];
}

QLineEdit* MainForm::TextBox(ChoiceText box) const {
  return std::array{txtTargetFrame_, txtFilename_, txtTitle_}[static_cast<std::size_t>(box)];
}

bool MainForm::IsTicked(ChoiceBox box) const { return Box(box)->isChecked(); }

void MainForm::SetTicked(ChoiceBox box, bool ticked) { Box(box)->setChecked(ticked); }

bool MainForm::IsTypeTicked(LinkType type) const { return TypeBox(type)->isChecked(); }

void MainForm::SetTypeTicked(LinkType type, bool ticked) { TypeBox(type)->setChecked(ticked); }

LinkTarget MainForm::ChosenTarget() const {
  // Only targets 1 and up are checked, from the last down. Target 0 needs no test because it is
  // the result whenever none of the others is checked, even if no button is checked at all.
  for (int i = LinkTargetCount - 1; i > 0; --i) {
    if (OptTarget(static_cast<LinkTarget>(i))->isChecked()) return static_cast<LinkTarget>(i);
  }
  return LinkTarget::SamePlace;
}

void MainForm::ChooseTarget(LinkTarget target) { OptTarget(target)->setChecked(true); }

std::string MainForm::Text(ChoiceText box) const { return ToStd(TextBox(box)->text()); }

void MainForm::SetText(ChoiceText box, const std::string& text) { TextBox(box)->setText(ToQt(text)); }

}  // namespace linkmere
