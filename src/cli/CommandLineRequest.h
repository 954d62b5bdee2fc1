#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/OutputFormat.h"
#include "shared/PageOptions.h"

namespace linkmere {

// What the command line asks for.
enum class CommandLineMode {
  Window,       // no argument: the window, as ever
  Create,       // --create: the page, with no window
  ListFolders,  // --list-folders: the top-level folders and their ticks
  Help,         // --help
  Version,      // --version
};

// Where the page's links open, as --target gives it.
struct TargetChoice {
  LinkTarget place = LinkTarget::SamePlace;
  std::string frame;  // only for LinkTarget::NamedFrame; may be empty (the run refuses it)

  bool operator==(const TargetChoice&) const = default;
};

// The mode and the choices the command line overrides for one run. Whatever
// is unset (empty, false) was not given and leaves the stored choice as it is.
struct CommandLineRequest {
  CommandLineMode mode = CommandLineMode::Window;

  std::optional<std::string> favouritesFolder;  // --favourites; never stored
  std::optional<std::string> fileName;          // --output
  std::optional<std::string> pageTitle;         // --title
  std::vector<std::string> folders;             // --folder, in the order given
  bool allFolders = false;                      // --all-folders
  std::optional<bool> includeRoot;              // --root / --no-root
  std::optional<bool> includeSubfolders;        // --subfolders / --no-subfolders
  std::optional<LinkTypeSet> linkTypes;         // --types
  std::optional<TargetChoice> target;           // --target
  std::optional<bool> showUrls;                 // --show-addresses / --no-show-addresses
  bool openPage = false;                        // --open
  bool quiet = false;                           // --quiet
  bool save = false;                            // --save
  OutputFormat format = OutputFormat::Page;     // --format; never stored

  bool operator==(const CommandLineRequest&) const = default;
};

}  // namespace linkmere
