/*
 * Lays the command line's values over the stored page options: the folder ticks first, then each
 * value the request gives. Every value the request leaves out stays as stored.
 */
#include "cli/Overrides.h"

#include <algorithm>

namespace linkmere {

namespace {

bool Named(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Every --folder name is checked before any tick changes, so on an unknown name the folders, and
// every other option, stay as they were. Names must match exactly.
std::optional<UsageError> TickFolders(const CommandLineRequest& request, std::vector<FolderEntry>& folders) {
  for (const std::string& name : request.folders) {
    const bool listed = std::any_of(folders.begin(), folders.end(),
                                    [&](const FolderEntry& folder) { return folder.name == name; });
    if (!listed) return UsageError{"--folder: the favourites folder has no folder '" + name + "'"};
  }
  for (FolderEntry& folder : folders) {
    if (request.allFolders) folder.selected = true;
    // This runs after the --all-folders step, so when both options are given only the named
    // folders stay ticked.
    if (!request.folders.empty()) folder.selected = Named(request.folders, folder.name);
  }
  return std::nullopt;
}

// A value the request leaves out keeps the stored choice.
template <typename Value>
void Override(const std::optional<Value>& given, Value& choice) {
  if (given) choice = *given;
}

}  // namespace

std::optional<UsageError> ApplyOverrides(const CommandLineRequest& request, PageOptions& options) {
  if (auto error = TickFolders(request, options.folders)) return error;
  Override(request.fileName, options.fileName);
  Override(request.pageTitle, options.pageTitle);
  Override(request.includeRoot, options.includeRoot);
  Override(request.includeSubfolders, options.includeSubfolders);
  Override(request.linkTypes, options.linkTypes);
  Override(request.showUrls, options.showUrls);
  if (request.target) {
    options.target = request.target->place;
    // Another place keeps the stored frame name, as the window does.
    if (request.target->place == LinkTarget::NamedFrame) options.targetFrame = request.target->frame;
  }
  return std::nullopt;
}

}  // namespace linkmere
