// The options are read by CLI11; what they mean together, and every message,
// is ours.
#include "cli/CommandLine.h"

#include <CLI.hpp>  // CLI11: its own header folder only (cmake/LinkmereCli11.cmake)
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace linkmere {

namespace {

constexpr std::string_view FramePrefix = "frame:";

constexpr std::array<std::pair<std::string_view, LinkTarget>, 3> PlainTargetNames = {{
    {"same", LinkTarget::SamePlace},
    {"top", LinkTarget::TopFrame},
    {"new", LinkTarget::NewWindow},
}};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// "a, b or c".
template <typename Rows, typename Word>
std::string Alternatives(const Rows& rows, Word word) {
  std::string text;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    if (i > 0) text += i + 1 == std::size(rows) ? " or " : ", ";
    text += word(rows[i]);
  }
  return text;
}

// "web,ftp": any of the link types' names, separated by commas. An empty
// list is no type at all, which the run refuses as the window does.
std::variant<LinkTypeSet, UsageError> ParseLinkTypes(const std::string& list) {
  LinkTypeSet types;
  if (list.empty()) return types;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view item = std::string_view(list).substr(start, comma - start);
    const auto* found = std::find_if(LinkTypeRows.begin(), LinkTypeRows.end(),
                                     [&](const LinkTypeRow& row) { return row.word == item; });
    if (found == LinkTypeRows.end()) {
      return UsageError{"--types: " + Quoted(item) + " is not a type of link (use " +
                        Alternatives(LinkTypeRows, [](const LinkTypeRow& row) { return row.word; }) + ")"};
    }
    types[found->type] = true;
    if (comma == list.size()) return types;
    start = comma + 1;
  }
}

// "same", "top", "new" or "frame:NAME". An empty frame name is left to the
// run, which refuses it as the window does.
std::variant<TargetChoice, UsageError> ParseTarget(const std::string& value) {
  if (value.starts_with(FramePrefix))
    return TargetChoice{LinkTarget::NamedFrame, value.substr(FramePrefix.size())};
  for (const auto& [name, place] : PlainTargetNames) {
    if (value == name) return TargetChoice{place, {}};
  }
  return UsageError{"--target: " + Quoted(value) +
                    " is not a place to open links (use same, top, new or frame:NAME)"};
}

// The first argument CLI11 left over: an option it does not know, or an
// argument where none is taken. "--" ends the options; what follows it is
// never an option.
std::optional<UsageError> LeftOverError(const std::vector<std::string>& leftOver) {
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

// The options as CLI11 sees them, and where it puts their values.
class Parser {
 public:
  Parser() {
    app_.set_help_flag();
    app_.allow_extras();
    app_.allow_windows_style_options(false);

    create_ = Flag("-c,--create");
    listFolders_ = Flag("--list-folders");
    help_ = Flag("--help");
    version_ = Flag("--version");
    favourites_ = Value("--favourites", values_.favourites);
    output_ = Value("-o,--output", values_.output);
    title_ = Value("--title", values_.title);
    folder_ = app_.add_option("--folder", values_.folders)
                  ->expected(1)
                  ->allow_extra_args(false)
                  ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    allFolders_ = Flag("--all-folders");
    root_ = Switch("--root,!--no-root", values_.root);
    subfolders_ = Switch("--subfolders,!--no-subfolders", values_.subfolders);
    types_ = Value("--types", values_.types);
    target_ = Value("--target", values_.target);
    showAddresses_ = Switch("--show-addresses,!--no-show-addresses", values_.showAddresses);
    open_ = Flag("--open");
    quiet_ = Flag("--quiet");
    save_ = Flag("--save");
    format_ = Value("--format", values_.format);
  }

  ParsedCommandLine Parse(const std::vector<std::string>& arguments) {
    try {
      // CLI11 takes the arguments last first.
      app_.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::ArgumentMismatch& mismatch) {
      return MismatchError(mismatch);
    } catch (const CLI::ParseError& error) {
      return UsageError{error.what()};
    }
    if (auto error = LeftOverError(app_.remaining())) return *error;

    CommandLineRequest request;
    if (Given(help_)) {
      request.mode = CommandLineMode::Help;
      return request;
    }
    if (Given(version_)) {
      request.mode = CommandLineMode::Version;
      return request;
    }
    if (Given(create_) && Given(listFolders_)) return Together(create_, listFolders_);
    if (Given(create_)) request.mode = CommandLineMode::Create;
    if (Given(listFolders_)) request.mode = CommandLineMode::ListFolders;
    if (auto error = OutOfModeError(request.mode)) return *error;
    if (Given(folder_) && Given(allFolders_)) return Together(folder_, allFolders_);
    return Fill(request);
  }

 private:
  CLI::Option* Flag(const std::string& names) { return app_.add_flag(names)->disable_flag_override(); }

  // A flag and its "--no-" form: the last one given counts.
  CLI::Option* Switch(const std::string& names, bool& value) {
    return app_.add_flag(names, value)->disable_flag_override();
  }

  // An option with one value: the last one given counts.
  CLI::Option* Value(const std::string& names, std::string& value) {
    return app_.add_option(names, value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }

  static bool Given(const CLI::Option* option) { return option->count() > 0; }

  static UsageError Together(const CLI::Option* first, const CLI::Option* second) {
    return UsageError{"options " + Quoted(first->get_name()) + " and " + Quoted(second->get_name()) +
                      " cannot be used together"};
  }

  // The first option, in the order typed, that the chosen mode does not take.
  std::optional<UsageError> OutOfModeError(CommandLineMode mode) const {
    const std::array createOnly = {output_, title_,         folder_, allFolders_, root_, subfolders_, types_,
                                   target_, showAddresses_, open_,   quiet_,      save_, format_};
    for (const CLI::Option* option : app_.parse_order()) {
      const bool ofCreate = std::find(createOnly.begin(), createOnly.end(), option) != createOnly.end();
      if (ofCreate && mode != CommandLineMode::Create) {
        return UsageError{"option " + Quoted(option->get_name()) + " needs --create"};
      }
      if (option == favourites_ && mode == CommandLineMode::Window) {
        return UsageError{"option " + Quoted(option->get_name()) + " needs --create or --list-folders"};
      }
    }
    return std::nullopt;
  }

  // CLI11 names the option first in its message: "--output: 1 required
  // TEXT missing" for a missing value, "root was given a disallowed flag
  // override" for a value given to a flag.
  UsageError MismatchError(const CLI::ArgumentMismatch& mismatch) const {
    const std::string text = mismatch.what();
    std::string name = text.substr(0, text.find_first_of(": "));
    if (!name.starts_with("-")) name = "--" + name;
    const CLI::Option* option = app_.get_option_no_throw(name);
    if (option == nullptr) return UsageError{text};
    if (option->get_expected_min() == 0) return UsageError{"option " + Quoted(name) + " takes no value"};
    return UsageError{"option " + Quoted(name) + " needs a value"};
  }

  ParsedCommandLine Fill(CommandLineRequest& request) const {
    if (Given(favourites_)) request.favouritesFolder = values_.favourites;
    if (Given(output_)) request.fileName = values_.output;
    if (Given(title_)) request.pageTitle = values_.title;
    request.folders = values_.folders;
    request.allFolders = Given(allFolders_);
    if (Given(root_)) request.includeRoot = values_.root;
    if (Given(subfolders_)) request.includeSubfolders = values_.subfolders;
    if (Given(types_)) {
      auto types = ParseLinkTypes(values_.types);
      if (const auto* error = std::get_if<UsageError>(&types)) return *error;
      request.linkTypes = std::get<LinkTypeSet>(types);
    }
    if (Given(target_)) {
      auto target = ParseTarget(values_.target);
      if (const auto* error = std::get_if<UsageError>(&target)) return *error;
      request.target = std::get<TargetChoice>(target);
    }
    if (Given(showAddresses_)) request.showUrls = values_.showAddresses;
    request.openPage = Given(open_);
    request.quiet = Given(quiet_);
    request.save = Given(save_);
    if (Given(format_)) {
      const std::optional<OutputFormat> format = ParseOutputFormat(values_.format);
      if (!format) {
        return UsageError{
            "--format: " + Quoted(values_.format) + " is not a format (use " +
            Alternatives(OutputFormatRows(), [](const OutputFormatRow& row) { return row.name; }) + ")"};
      }
      request.format = *format;
    }
    if (RowOf(request.format).needsOutput && !Given(output_)) {
      return UsageError{"option '--format " + std::string(RowOf(request.format).name) + "' needs --output"};
    }
    return request;
  }

  struct Values {
    std::string favourites, output, title, types, target, format;
    std::vector<std::string> folders;
    bool root = false, subfolders = false, showAddresses = false;
  };

  CLI::App app_;
  Values values_;
  CLI::Option *create_, *listFolders_, *help_, *version_, *favourites_, *output_, *title_, *folder_,
      *allFolders_, *root_, *subfolders_, *types_, *target_, *showAddresses_, *open_, *quiet_, *save_,
      *format_;
};

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  return Parser().Parse(arguments);
}

}  // namespace linkmere
