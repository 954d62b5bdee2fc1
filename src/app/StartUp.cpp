/*
 * Finds and lists the favourites folder when a front-end starts: the shell's answer is used unless
 * it is empty, in which case the user is asked, and each subfolder is paired with its stored tick.
 * Any exception while finding or listing ends the program after a message. The stored choices are
 * then loaded, with their folder list replaced by the one just listed.
 */
#include "app/StartUp.h"

#include <exception>

#include "app/FavouritesExample.h"
#include "settings/Choices.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

// The answer exactly as typed; nothing typed, or the box cancelled, ends the
// program at once with nothing saved.
std::string AskForFavouritesFolder(const Platform& platform) {
  const std::string example = FavouritesFolderExample(platform.shell);
  std::string answer = platform.dialogs.PromptText(
      "Cannot find the favourites folder. Please enter the name of the folder containing the favourites list "
      "(for example, " +
      example + "):");
  if (answer.empty()) platform.events.EndProgram();
  return answer;
}

}  // namespace

std::vector<FolderEntry> ListFavouritesFolders(const Platform& platform, const std::string& favouritesRoot) {
  std::vector<FolderEntry> folders;
  for (const std::string& path : platform.files.ListSubfolders(favouritesRoot)) {
    std::string name(LastPathComponent(path));
    // Looked up by the folder's last path component, so ticks follow folder names rather than full
    // paths.
    const bool ticked = IsFolderSelected(platform.store, name);
    folders.push_back({std::move(name), ticked});
  }
  return folders;
}

StartUpState StartUp(const Platform& platform) {
  StartUpState state;
  std::vector<FolderEntry> folders;
  try {
    state.favouritesRoot = platform.shell.FavouritesFolder();
    if (state.favouritesRoot.empty()) state.favouritesRoot = AskForFavouritesFolder(platform);
    folders = ListFavouritesFolders(platform, state.favouritesRoot);
  } catch (const std::exception&) {
    platform.dialogs.MessageBox(ListFailureMessage, MessageIcon::Critical, MessageButtons::Ok);
    platform.events.EndProgram();
  }
  state.choices = LoadChoices(platform);
  // Overrides whatever folder list the store held.
  state.choices.folders = std::move(folders);
  return state;
}

}  // namespace linkmere
