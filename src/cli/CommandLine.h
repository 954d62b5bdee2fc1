#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formats/OutputFormat.h"
#include "shared/PageOptions.h"

namespace linkmere {

// The command line's exit statuses, as --help lists them.
inline constexpr int ExitWritten = 0;
inline constexpr int ExitFailed = 1;  // nothing written
// A usage error, an input refused as the window refuses it, or no favourites folder.
inline constexpr int ExitRefused = 2;
inline constexpr int ExitNothingMatched = 3;  // no page written
inline constexpr int ExitLeftOut = 4;         // written without some folders or files (--keep-going)
constexpr int ExitForSignal(int signalNumber) { return 128 + signalNumber; }

// What the command line asks for.
enum class CommandLineMode {
  Window,       // no argument: the window, as ever
  Create,       // --create: the page, with no window
  ListFolders,  // --list-folders: the top-level folders and their ticks
  ListSources,  // --list-sources: the browsers whose bookmarks are here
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

  std::optional<std::string> favouritesFolder;  // never stored
  std::optional<std::string> from;              // a folder, a file or a browser's word; never stored
  std::optional<std::string> fileName;
  std::optional<std::string> pageTitle;
  std::vector<std::string> folders;  // in the order given
  bool allFolders = false;
  std::optional<bool> includeRoot;
  std::optional<bool> includeSubfolders;
  std::optional<LinkTypeSet> linkTypes;
  std::optional<TargetChoice> target;
  std::optional<bool> showUrls;
  bool openPage = false;
  bool quiet = false;
  bool keepGoing = false;  // never stored
  bool save = false;
  OutputFormat format = OutputFormat::Page;  // never stored

  bool operator==(const CommandLineRequest&) const = default;
};

// A command line that cannot be carried out. The message names the problem,
// without the program's name or the advice to try --help (UsageErrorText
// adds them).
struct UsageError {
  std::string message;

  bool operator==(const UsageError&) const = default;
};

// The options that the code itself must name: the modes, and those that
// other options or messages refer to.
enum class OptionId {
  Create,
  ListFolders,
  ListSources,
  Help,
  Version,
  Favourites,
  From,
  Output,
  Folder,
  AllFolders,
  Format,
  Save,
  Other,  // named by nothing but its own row
};

// Who may give an option.
enum class OptionScope {
  Mode,          // chooses what the program does
  ListOrCreate,  // --list-folders and --create
  Create,        // --create only
};

// What the shell completes after an option that takes a value.
enum class ValueCompletion {
  None,  // a flag: takes no value
  Text,  // anything: nothing is offered
  Directory,
  File,
  TopFolder,  // a top-level folder of the favourites folder on the line
  LinkTypes,  // a list of link types' words, separated by commas
  Target,     // a place to open links
  Format,     // an output format's name
  Source,     // a browser's word, or a file or folder
};

// One option of the command line: the only place its names are spelled.
// The table drives the parser, --help (and so the manual page) and the bash
// completion.
struct OptionRow {
  OptionId id;
  OptionScope scope;
  std::string_view shortName;    // "-c", or empty
  std::string_view longName;     // "--create"
  std::string_view negatedName;  // "--no-root": the flag's "off" form, or empty
  std::string_view argument;     // "FILE" for an option that takes a value; empty for a flag
  bool repeatable;               // each value given counts, in order; otherwise the last counts
  ValueCompletion completion;
  // As --help says it, on one line; "{}" stands for the values the option
  // takes, as HelpOfValues gives them.
  std::string_view description;
  // Puts what was given into the request: `value` is the value, or "y" or
  // "n" for a flag ("n" for its negated name). May refuse it. Nothing for a
  // mode, which the parser decides.
  std::optional<UsageError> (*apply)(CommandLineRequest& request, const std::string& value);
};

std::span<const OptionRow> OptionRows();
const OptionRow& OptionOf(OptionId id);
// "--create".
std::string OptionName(OptionId id);

// Where links open, as --target takes it: a word, or a prefix before a
// frame's name.
struct TargetRow {
  LinkTarget target;
  std::string_view word;         // "same", or "frame:" before the name
  std::string_view description;  // as --help says it
};
std::span<const TargetRow> TargetRows();

// The values an option of that completion takes, as its help says them:
// "web, ftp, file and other" for the link types.
std::string HelpOfValues(ValueCompletion completion);

// "a, b or c": the items with `between` between the first ones and `last`
// before the last.
std::string ListOf(const std::vector<std::string>& items, std::string_view between, std::string_view last);

using ParsedCommandLine = std::variant<CommandLineRequest, UsageError>;

// Reads the arguments that follow the program's name. No argument asks for
// the window. --help and --version win over every other option that is
// known; an option given in a mode that does not take it, --create together
// with --list-folders, --folder together with --all-folders, and a value
// that is not one of those listed are usage errors. Whether a --folder name
// exists is left to the run, which has the favourites folder's listing.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace linkmere
