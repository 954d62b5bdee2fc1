// Start-up: the title, the favourites folder and its list, and the stored
// choices, all before the window is first shown.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "settings/Choices.h"
#include "shared/AppIdentity.h"
#include "shared/Text.h"
#include "window/FolderItems.h"
#include "window/MainForm.h"
#include "window/QtText.h"

namespace linkmere {

void MainForm::StartUp() {
  lblApp_->setText(ToQt(AppTitleWithVersion()));
  LoadFavouritesList();
  EnableSelectButtons(true);
  ApplyChoices(LoadChoices(platform_));
}

void MainForm::LoadFavouritesList() {
  try {
    favouritesRoot_ = platform_.FavouritesFolder();
    if (favouritesRoot_.empty()) favouritesRoot_ = AskForFavouritesFolder();
    for (const std::string& path : platform_.ListSubfolders(favouritesRoot_)) {
      const std::string name(LastPathComponent(path));
      AddFolderItem(*lstFolders_, name, IsFolderSelected(platform_, name));
    }
    if (lstFolders_->count() > 0) lstFolders_->setCurrentRow(0);
  } catch (const std::exception&) {
    platform_.MessageBox("Sorry, an error occurred while loading the list of favourites.",
                         MessageIcon::Critical, MessageButtons::Ok);
    platform_.EndProgram();
  }
}

// The answer exactly as typed; nothing typed, or the box cancelled, ends the
// program at once with nothing saved.
std::string MainForm::AskForFavouritesFolder() {
  const std::string example = JoinPath(platform_.HomeFolder(), "Favorites");
  std::string answer = platform_.PromptText(
      "Cannot find the favourites folder. Please enter the name of the folder containing the favourites list "
      "(for example, " +
      example + "):");
  if (answer.empty()) platform_.EndProgram();
  return answer;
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

}  // namespace linkmere
