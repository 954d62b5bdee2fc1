// The options are read by CLI11; what they mean together, and every message,
// is ours.
#include "cli/CommandLine.h"

#include <CLI.hpp>  // CLI11: its own header folder only (cmake/LinkmereCli11.cmake)
#include <algorithm>
#include <array>
#include <utility>

#include "cli/EscapedNames.h"
#include "shared/PathForms.h"
#include "sources/browsers/BrowserProfiles.h"

namespace linkmere {

namespace {

// Wraps text in single quotes for messages: x becomes 'x'.
std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// One string per row, in the rows' order, made by `word`.
template <typename Rows, typename Word>
std::vector<std::string> WordsOf(const Rows& rows, Word word) {
  std::vector<std::string> words;
  for (const auto& row : rows) words.emplace_back(word(row));
  return words;
}

std::vector<std::string> LinkTypeWords() {
  return WordsOf(LinkTypeRows, [](const LinkTypeRow& row) { return row.word; });
}

std::vector<std::string> BrowserWords() {
  return WordsOf(Browsers(), [](const BrowserRow& row) { return row.word; });
}

std::vector<std::string> FormatNames() {
  return WordsOf(OutputFormatRows(), [](const OutputFormatRow& row) { return row.name; });
}

// The frame's place is named by a prefix before the frame's name.
std::string TargetWord(const TargetRow& row) {
  // The frame's prefix is shown as "frame:NAME" in lists of allowed values; other words stay as
  // they are.
  return std::string(row.word) + (row.target == LinkTarget::NamedFrame ? "NAME" : "");
}

using Applied = std::optional<UsageError>;

// The member pointer picks the text field; any text, empty included, is taken.
template <std::optional<std::string> CommandLineRequest::*Text>
Applied SetText(CommandLineRequest& request, const std::string& value) {
  request.*Text = value;
  return std::nullopt;
}

// A path, never one from a drive's current folder ("C:page.htm"), which
// the user cannot see.
template <OptionId Id, std::optional<std::string> CommandLineRequest::*Path>
Applied SetPath(CommandLineRequest& request, const std::string& value) {
  // A path such as "C:page.htm" is refused, and its first two characters, "C:", are named as the
  // drive.
  if (IsDriveRelative(value)) {
    return UsageError{OptionName(Id) + ": " + Quoted(value) + " is relative to the current folder of drive " +
                      value.substr(0, 2) + "; give the full path"};
  }
  request.*Path = value;
  return std::nullopt;
}

// Sets the field whatever the value, since Fill calls it only for a flag that was given.
template <bool CommandLineRequest::*Flag>
Applied SetFlag(CommandLineRequest& request, const std::string&) {
  request.*Flag = true;
  return std::nullopt;
}

template <std::optional<bool> CommandLineRequest::*Switch>
Applied SetSwitch(CommandLineRequest& request, const std::string& value) {
  // "n" comes from the negated name, so "--no-root" stores false and "--root" true; only the
  // flag's last state reaches here.
  request.*Switch = value == "y";
  return std::nullopt;
}

// The name as --list-folders prints it.
Applied AddFolder(CommandLineRequest& request, const std::string& name) {
  // Each --folder adds one name, unescaped from the --list-folders form, so order and repeats are
  // kept as given.
  request.folders.push_back(UnescapedName(name));
  return std::nullopt;
}

// "web,ftp": any of the link types' words, separated by commas. An empty
// list is no type at all, which the run refuses as the window does.
Applied SetLinkTypes(CommandLineRequest& request, const std::string& list) {
  LinkTypeSet types;
  // An empty list skips the loop and sets no type, leaving the refusal to the run. Example:
  // "web,ftp" gives "web" (start 0, comma 3), then "ftp" (start 4, comma clamped to 7), then
  // stops. A trailing comma gives an empty item, which no row matches.
  for (std::size_t start = 0; !list.empty();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view item = std::string_view(list).substr(start, comma - start);
    const auto* found = std::find_if(LinkTypeRows.begin(), LinkTypeRows.end(),
                                     [&](const LinkTypeRow& row) { return row.word == item; });
    if (found == LinkTypeRows.end()) {
      return UsageError{"--types: " + Quoted(item) + " is not a type of link (use " +
                        ListOf(LinkTypeWords(), ", ", " or ") + ")"};
    }
    // A type named twice is just set again.
    types[found->type] = true;
    if (comma == list.size()) break;
    start = comma + 1;
  }
  // The set is stored only after every item matched, so a refused list leaves the request's types
  // untouched.
  request.linkTypes = types;
  return std::nullopt;
}

// A place's word, or the frame's prefix and its name. An empty frame name
// is left to the run, which refuses it as the window does.
Applied SetTarget(CommandLineRequest& request, const std::string& value) {
  // The frame prefix is tried before whole-word equality, so "frame:main" gives frame "main" and
  // "frame:" alone an empty name; other words must match whole, so "sam" is refused.
  for (const TargetRow& row : TargetRows()) {
    if (row.target == LinkTarget::NamedFrame && value.starts_with(row.word)) {
      request.target = TargetChoice{row.target, value.substr(row.word.size())};
      return std::nullopt;
    }
    if (value == row.word) {
      request.target = TargetChoice{row.target, {}};
      return std::nullopt;
    }
  }
  return UsageError{"--target: " + Quoted(value) + " is not a place to open links (use " +
                    ListOf(WordsOf(TargetRows(), TargetWord), ", ", " or ") + ")"};
}

// Refuses any name ParseOutputFormat does not know, listing the table's names.
Applied SetFormat(CommandLineRequest& request, const std::string& name) {
  const std::optional<OutputFormat> format = ParseOutputFormat(name);
  if (!format)
    return UsageError{"--format: " + Quoted(name) + " is not a format (use " +
                      ListOf(FormatNames(), ", ", " or ") + ")"};
  request.format = *format;
  return std::nullopt;
}

using O = OptionId;
using S = OptionScope;
using V = ValueCompletion;

// In the order --help shows them and values are applied.
const auto Rows = std::to_array<OptionRow>({
    {O::Create, S::Mode, "-c", "--create", "", "", false, V::None,
     "make the page with no window, from the choices the window would show, and exit", nullptr},
    {O::ListFolders, S::Mode, "", "--list-folders", "", "", false, V::None,
     "print the top-level favourites folders in the window's order, one a line: y or n (ticked or not), "
     "a tab, and the name, with a backslash, a newline, a tab or another control character in it written "
     "as \\\\, \\n, \\t or \\xHH; write nothing",
     nullptr},
    {O::ListSources, S::Mode, "", "--list-sources", "", "", false, V::None,
     "print the browsers whose bookmarks were found here, one a line: the browser's word (for --from), a "
     "tab, the file, a tab, and how many links it holds (or \"cannot be read\", and why on standard "
     "error); write nothing",
     nullptr},
    {O::Help, S::Mode, "", "--help", "", "", false, V::None, "display this help and exit", nullptr},
    {O::Version, S::Mode, "", "--version", "", "", false, V::None, "output version information and exit",
     nullptr},
    {O::Favourites, S::ListOrCreate, "", "--favourites", "", "DIR", false, V::Directory,
     "read the favourites in DIR (also for --list-folders; never stored)",
     SetPath<O::Favourites, &CommandLineRequest::favouritesFolder>},
    {O::From, S::ListOrCreate, "", "--from", "", "SOURCE", false, V::Source,
     "read the favourites from SOURCE (also for --list-folders; never stored, so not with --save): a "
     "favourites folder, a bookmark "
     "file (HTML), a Chromium-family Bookmarks file or Firefox's places.sqlite, told apart by what they "
     "hold; or the bookmarks of the default profile of {} (./NAME for a file of that name). A browser's "
     "own folders (its bookmarks bar, menu, ...) are the top-level folders, their links in its order",
     SetPath<O::From, &CommandLineRequest::from>},
    {O::Output, S::Create, "-o", "--output", "", "FILE", false, V::File,
     "write the page to FILE (- for standard output); a name with no folder is in the current folder; an "
     "existing page is replaced",
     SetPath<O::Output, &CommandLineRequest::fileName>},
    {O::Other, S::Create, "", "--title", "", "TEXT", false, V::Text, "give the page the title TEXT",
     SetText<&CommandLineRequest::pageTitle>},
    {O::Folder, S::Create, "", "--folder", "", "NAME", true, V::TopFolder,
     "include the top-level folder NAME, written as --list-folders prints it; give it again for each "
     "folder: exactly these folders are included",
     AddFolder},
    {O::AllFolders, S::Create, "", "--all-folders", "", "", false, V::None, "include every top-level folder",
     SetFlag<&CommandLineRequest::allFolders>},
    {O::Other, S::Create, "", "--root", "--no-root", "", false, V::None,
     "include (or leave out) the links in the favourites folder itself",
     SetSwitch<&CommandLineRequest::includeRoot>},
    {O::Other, S::Create, "", "--subfolders", "--no-subfolders", "", false, V::None,
     "include (or leave out) the links in subfolders", SetSwitch<&CommandLineRequest::includeSubfolders>},
    {O::Other, S::Create, "", "--types", "", "LIST", false, V::LinkTypes,
     "include these types of link: any of {}, separated by commas", SetLinkTypes},
    {O::Other, S::Create, "", "--target", "", "WHERE", false, V::Target, "open the links in {}", SetTarget},
    {O::Other, S::Create, "", "--show-addresses", "--no-show-addresses", "", false, V::None,
     "show (or do not show) the web address of each link", SetSwitch<&CommandLineRequest::showUrls>},
    {O::Other, S::Create, "", "--open", "", "", false, V::None, "open the finished page in the browser",
     SetFlag<&CommandLineRequest::openPage>},
    {O::Other, S::Create, "", "--quiet", "", "", false, V::None, "show no progress",
     SetFlag<&CommandLineRequest::quiet>},
    {O::Other, S::Create, "", "--keep-going", "", "", false, V::None,
     "leave out a folder or shortcut that cannot be read, naming each, instead of stopping; never stored",
     SetFlag<&CommandLineRequest::keepGoing>},
    {O::Save, S::Create, "", "--save", "", "", false, V::None, "store these choices as the window's",
     SetFlag<&CommandLineRequest::save>},
    {O::Format, S::Create, "", "--format", "", "FORMAT", false, V::Format, "write {}; never stored",
     SetFormat},
});

// In this order --help lists the places and SetTarget tries them.
constexpr auto Targets = std::to_array<TargetRow>({
    {LinkTarget::SamePlace, "same", "the same place"},
    {LinkTarget::TopFrame, "top", "the top frame"},
    {LinkTarget::NewWindow, "new", "a new window"},
    {LinkTarget::NamedFrame, "frame:", "the frame called NAME"},
});

// The first argument CLI11 left over: an option it does not know, or an
// argument where none is taken. "--" ends the options; what follows it is
// never an option.
std::optional<UsageError> LeftOverError(const std::vector<std::string>& leftOver) {
  // Only the first argument other than the separator decides, since every later branch returns.
  // "--bogus=1" reports "unknown option '--bogus'"; a lone "-", anything after "--" (even "-x")
  // and a second "--" are unexpected arguments.
  bool afterSeparator = false;
  for (const std::string& argument : leftOver) {
    if (argument == "--" && !afterSeparator) {
      afterSeparator = true;
      continue;
    }
    if (!afterSeparator && argument.size() > 1 && argument.front() == '-') {
      return UsageError{"unknown option " + Quoted(argument.substr(0, argument.find('=')))};
    }
    return UsageError{"unexpected argument " + Quoted(argument)};
  }
  return std::nullopt;
}

// The options as CLI11 sees them, one for each row, and where it puts their values.
class Parser {
 public:
  // slots_ is sized before any option is added and never resized, since CLI11 keeps references to
  // each slot's fields.
  Parser() : slots_(Rows.size()) {
    // With no name, set_help_flag removes CLI11's own help flag, leaving --help to its row;
    // allow_extras keeps unknown arguments in remaining() for LeftOverError instead of throwing;
    // "/x" is not read as an option.
    app_.set_help_flag();
    app_.allow_extras();
    app_.allow_windows_style_options(false);
    // Slot i belongs to Rows[i]; SlotOf and RowOf rely on that pairing.
    for (std::size_t i = 0; i < Rows.size(); ++i) slots_[i].option = Add(Rows[i], slots_[i]);
  }

  ParsedCommandLine Parse(const std::vector<std::string>& arguments) {
    try {
      // CLI11 takes the arguments last first.
      app_.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::ArgumentMismatch& mismatch) {
      // ArgumentMismatch is caught before ParseError, its base, so a missing or unwanted value
      // gets this file's wording.
      return MismatchError(mismatch);
    } catch (const CLI::ParseError& error) {
      return UsageError{error.what()};
    }
    // Leftovers are checked before --help, so "--help --bogus" is still an error.
    if (auto error = LeftOverError(app_.remaining())) return *error;

    CommandLineRequest request;
    // --help, then --version, win over every other known option, even conflicting modes.
    if (Given(O::Help)) {
      request.mode = CommandLineMode::Help;
      return request;
    }
    if (Given(O::Version)) {
      request.mode = CommandLineMode::Version;
      return request;
    }
    // At most one mode option passes, so at most one of the assignments below runs; with none the
    // mode stays Window.
    if (auto error = TogetherError({O::Create, O::ListFolders, O::ListSources})) return *error;
    if (Given(O::Create)) request.mode = CommandLineMode::Create;
    if (Given(O::ListFolders)) request.mode = CommandLineMode::ListFolders;
    if (Given(O::ListSources)) request.mode = CommandLineMode::ListSources;
    // Scopes are checked once the mode is known, and before the pairs below, so an option outside
    // its mode is reported first.
    if (auto error = OutOfModeError(request.mode)) return *error;
    if (auto error = TogetherError({O::Folder, O::AllFolders})) return *error;
    if (auto error = TogetherError({O::Favourites, O::From})) return *error;
    return Fill(request);
  }

 private:
  // What CLI11 writes for one row: its option, the values given, or the flag's last state.
  struct Slot {
    CLI::Option* option = nullptr;
    std::vector<std::string> values;
    bool on = false;
  };

  CLI::Option* Add(const OptionRow& row, Slot& slot) {
    // Names are joined as "-o,--output"; the negated name gets CLI11's "!" mark, so "--no-root"
    // sets the flag false.
    std::string names =
        std::string(row.shortName) + (row.shortName.empty() ? "" : ",") + std::string(row.longName);
    if (!row.negatedName.empty()) names += ",!" + std::string(row.negatedName);
    if (row.argument.empty()) {
      // A flag and its "off" form: the last one given counts.
      return app_.add_flag(names, slot.on)->disable_flag_override();
    }
    // Each occurrence takes exactly one value, so "--folder a b" leaves "b" over as an unexpected
    // argument.
    CLI::Option* option = app_.add_option(names, slot.values)->expected(1)->allow_extra_args(false);
    // One value counts, the last one given, unless each one does.
    return option->multi_option_policy(row.repeatable ? CLI::MultiOptionPolicy::TakeAll
                                                      : CLI::MultiOptionPolicy::TakeLast);
  }

  // Finds the first row with that id, so it serves the named ids rather than Other, which several
  // rows share; the row's index is its slot's.
  const Slot& SlotOf(OptionId id) const {
    const auto row = std::find_if(Rows.begin(), Rows.end(), [&](const OptionRow& r) { return r.id == id; });
    return slots_[static_cast<std::size_t>(row - Rows.begin())];
  }

  // An option counts as given when CLI11 recorded it at least once.
  bool Given(OptionId id) const { return SlotOf(id).option->count() > 0; }

  // The first two of `options` that were both given.
  std::optional<UsageError> TogetherError(std::initializer_list<OptionId> options) const {
    // With both --folder and --all-folders given, the message names them in the list's order, not
    // the order typed.
    std::optional<OptionId> first;
    for (const OptionId option : options) {
      if (!Given(option)) continue;
      if (first) {
        return UsageError{"options " + Quoted(OptionName(*first)) + " and " + Quoted(OptionName(option)) +
                          " cannot be used together"};
      }
      first = option;
    }
    return std::nullopt;
  }

  // The first option, in the order typed, that the chosen mode does not take.
  std::optional<UsageError> OutOfModeError(CommandLineMode mode) const {
    // parse_order lists each occurrence as typed, so the first offending one is named. Mode
    // options pass in every mode, and help and version have returned before this.
    for (const CLI::Option* option : app_.parse_order()) {
      const OptionRow& row = RowOf(option);
      if (row.scope == OptionScope::Create && mode != CommandLineMode::Create) {
        return UsageError{"option " + Quoted(row.longName) + " needs " + OptionName(OptionId::Create)};
      }
      // Options for listing or creating are refused only in the window and --list-sources modes.
      if (row.scope == S::ListOrCreate &&
          (mode == CommandLineMode::Window || mode == CommandLineMode::ListSources)) {
        return UsageError{"option " + Quoted(row.longName) + " needs " + OptionName(OptionId::Create) +
                          " or " + OptionName(O::ListFolders)};
      }
    }
    return std::nullopt;
  }

  // Maps a CLI11 option back to its row through the slot holding the same pointer.
  const OptionRow& RowOf(const CLI::Option* option) const {
    const auto slot =
        std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.option == option; });
    return Rows[static_cast<std::size_t>(slot - slots_.begin())];
  }

  // CLI11 names the option first in its message: "--output: 1 required
  // TEXT missing" for a missing value, "root was given a disallowed flag
  // override" for a value given to a flag.
  UsageError MismatchError(const CLI::ArgumentMismatch& mismatch) const {
    const std::string text = mismatch.what();
    // The name runs to the first colon or space: "--output: 1 required ..." gives "--output",
    // "root was given ..." gives "root", which then gets "--" in front.
    std::string name = text.substr(0, text.find_first_of(": "));
    if (!name.starts_with("-")) name = "--" + name;
    const CLI::Option* option = app_.get_option_no_throw(name);
    // A message whose name matches no option is passed on as it is.
    if (option == nullptr) return UsageError{text};
    // A minimum of zero expected values marks a flag, so its mismatch is a value it was given.
    if (option->get_expected_min() == 0) return UsageError{"option " + Quoted(name) + " takes no value"};
    return UsageError{"option " + Quoted(name) + " needs a value"};
  }

  // Each option given puts its values into the request, in the table's order.
  ParsedCommandLine Fill(CommandLineRequest& request) const {
    // Rows are applied in table order, not typed order, so the first error reported is the first
    // in table order.
    for (std::size_t i = 0; i < Rows.size(); ++i) {
      const Slot& slot = slots_[i];
      // Mode rows have no apply; options not given are skipped, leaving the request's unset
      // defaults.
      if (Rows[i].apply == nullptr || slot.option->count() == 0) continue;
      const std::vector<std::string> values =
          Rows[i].argument.empty() ? std::vector<std::string>{slot.on ? "y" : "n"} : slot.values;
      for (const std::string& value : values) {
        if (auto error = Rows[i].apply(request, value)) return *error;
      }
    }
    // Qualified to reach the format table's RowOf, which the member RowOf hides here.
    const OutputFormatRow& format = linkmere::RowOf(request.format);
    // A format that writes only to --output is refused without it; the request's format is used,
    // so the default is checked too.
    if (format.needsOutput && !Given(O::Output)) {
      return UsageError{"option '" + OptionName(OptionId::Format) + " " + std::string(format.name) +
                        "' needs " + OptionName(O::Output)};
    }
    return request;
  }

  CLI::App app_;
  std::vector<Slot> slots_;
};

}  // namespace

// The table in --help order, as the help text and the bash completion read it.
std::span<const OptionRow> OptionRows() { return Rows; }

const OptionRow& OptionOf(OptionId id) {
  // The id must be in the table; for Other, which several rows share, this finds the first of
  // them.
  return *std::find_if(Rows.begin(), Rows.end(), [&](const OptionRow& row) { return row.id == id; });
}

std::string OptionName(OptionId id) { return std::string(OptionOf(id).longName); }

std::span<const TargetRow> TargetRows() { return Targets; }

std::string ListOf(const std::vector<std::string>& items, std::string_view between, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Example: {"a", "b", "c"} with ", " and " or " gives "a, b or c"; one item stands alone and
    // none gives an empty string.
    if (i > 0) text += i + 1 == items.size() ? last : between;
    text += items[i];
  }
  return text;
}

// Fills the "{}" of a row's description; completions with no listed values give an empty string.
std::string HelpOfValues(ValueCompletion completion) {
  switch (completion) {
    case V::LinkTypes:
      return ListOf(LinkTypeWords(), ", ", " and ");
    case V::Target:
      // Items are phrases, so the last is joined with ", or ": "the same place (same), ..., or the
      // frame called NAME (frame:NAME)".
      return ListOf(WordsOf(Targets,
                            [](const TargetRow& row) {
                              return std::string(row.description) + " (" + TargetWord(row) + ")";
                            }),
                    ", ", ", or ");
    case V::Source:
      return ListOf(BrowserWords(), ", ", " or ");
    case V::Format: {
      // The formats that go only where --output says are named once as such.
      std::vector<std::string> anywhere, onlyToOutput;
      for (const OutputFormatRow& row : OutputFormatRows()) {
        // The format table's first row, found by address, is marked as the default.
        const std::string note = &row == &OutputFormatRows().front() ? ", the default" : "";
        (row.needsOutput ? onlyToOutput : anywhere)
            .push_back(std::string(row.description) + " (" + std::string(row.name) + note + ")");
      }
      std::string help = ListOf(anywhere, ", ", " or ");
      // Formats that need --output follow ", or, with --output only, ", so that condition is said
      // once.
      if (!onlyToOutput.empty())
        help += ", or, with " + OptionName(O::Output) + " only, " + ListOf(onlyToOutput, ", ", " or ");
      return help;
    }
    default:
      return {};
  }
}

// A fresh Parser for each call, so no CLI11 state from an earlier parse carries over.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  return Parser().Parse(arguments);
}

}  // namespace linkmere
