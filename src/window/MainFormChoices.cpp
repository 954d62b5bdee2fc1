// The window's controls to and from one choices value, and start-up, which
// fills them before the window is first shown.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "app/StartUp.h"
#include "platform/qt/QtText.h"
#include "shared/AppIdentity.h"
#include "window/FolderItems.h"
#include "window/MainForm.h"

namespace linkmere {

void MainForm::StartUp() {
  lblApp_->setText(ToQt(AppTitleWithVersion()));
  const StartUpState state = linkmere::StartUp(platform_);
  favouritesRoot_ = state.favouritesRoot;
  for (const FolderEntry& folder : state.choices.folders)
    AddFolderItem(*lstFolders_, folder.name, folder.selected);
  if (lstFolders_->count() > 0) lstFolders_->setCurrentRow(0);
  EnableSelectButtons(true);
  ApplyChoices(state.choices);
}

// In the order the choices are read: the frame name selects "In the frame:"
// when it changes the box, and the stored target, applied after it, wins.
void MainForm::ApplyChoices(const PageOptions& choices) {
  chkRoot_->setChecked(choices.includeRoot);
  chkSubfolders_->setChecked(choices.includeSubfolders);
  for (int i = 0; i < LinkTypeCount; ++i) {
    chkType_[static_cast<std::size_t>(i)]->setChecked(choices.linkTypes.Includes(static_cast<LinkType>(i)));
  }
  txtTargetFrame_->setText(ToQt(choices.targetFrame));
  optTarget_[static_cast<std::size_t>(choices.target)]->setChecked(true);
  txtFilename_->setText(ToQt(choices.fileName));
  txtTitle_->setText(ToQt(choices.pageTitle));
  chkShowURLs_->setChecked(choices.showUrls);
}

PageOptions MainForm::ReadOptions() const {
  PageOptions options;
  for (int i = 0; i < LinkTypeCount; ++i) {
    options.linkTypes[static_cast<LinkType>(i)] = chkType_[static_cast<std::size_t>(i)]->isChecked();
  }
  for (int i = 0; i < LinkTargetCount; ++i) {
    if (optTarget_[static_cast<std::size_t>(i)]->isChecked()) options.target = static_cast<LinkTarget>(i);
  }
  options.targetFrame = ToStd(txtTargetFrame_->text());
  options.includeRoot = chkRoot_->isChecked();
  options.includeSubfolders = chkSubfolders_->isChecked();
  options.showUrls = chkShowURLs_->isChecked();
  options.fileName = ToStd(txtFilename_->text());
  options.pageTitle = ToStd(txtTitle_->text());
  options.folders = ReadFolderEntries(*lstFolders_);
  return options;
}

}  // namespace linkmere
