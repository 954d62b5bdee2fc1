/*
 * Checks ParseCommandLine without running anything: the arguments turn into either a
 * CommandLineRequest or a UsageError, and the tests compare whole requests or the exact message.
 * Request builds an expected value from a default request, a mode and an optional setter. Parsed
 * fails the test on any usage error, and ErrorOf turns a success into a fixed text, so that both
 * outcomes compare as strings. Further tests hold the option and format tables to their own rules
 * and try every option that the help text names against the parser.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <regex>
#include <set>

#include "cli/CommandLine.h"
#include "cli/CommandLineTexts.h"

namespace linkmere {

// Readable failures for comparisons of requests.
void PrintTo(const CommandLineRequest& r, std::ostream* out) {
  // Absent optionals print as -, texts in quotes, and three-state flags as y, n or -.
  const auto text = [](const std::optional<std::string>& value) {
    return value ? "\"" + *value + "\"" : "-";
  };
  const auto flag = [](const std::optional<bool>& value) { return value ? (*value ? "y" : "n") : "-"; };
  *out << "{mode " << static_cast<int>(r.mode) << ", favourites " << text(r.favouritesFolder) << ", file "
       << text(r.fileName) << ", title " << text(r.pageTitle) << ", folders";
  // Folders are printed in the request's order, since that order is part of what is compared.
  for (const std::string& folder : r.folders) *out << " \"" << folder << "\"";
  *out << ", all " << r.allFolders << ", root " << flag(r.includeRoot) << ", subfolders "
       << flag(r.includeSubfolders) << ", types ";
  if (r.linkTypes) {
    // One y or n per entry of included, in the set's own order.
    for (const bool included : r.linkTypes->included) *out << (included ? 'y' : 'n');
  } else {
    *out << "-";
  }
  *out << ", target ";
  // The place is printed as its number, followed by the frame name in quotes.
  if (r.target) {
    *out << static_cast<int>(r.target->place) << " \"" << r.target->frame << "\"";
  } else {
    *out << "-";
  }
  *out << ", addresses " << flag(r.showUrls) << ", open " << r.openPage << ", quiet " << r.quiet
       << ", keep going " << r.keepGoing << ", save " << r.save << "}";
}

namespace {

using Arguments = std::vector<std::string>;

// On a usage error the failure is recorded and a default request returned, so the loop goes on to
// the other cases.
CommandLineRequest Parsed(const Arguments& arguments) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    ADD_FAILURE() << "usage error: " << error->message;
    return {};
  }
  return std::get<CommandLineRequest>(parsed);
}

// A successful parse gives the fixed text "(no usage error)", which the tests compare against
// directly.
std::string ErrorOf(const Arguments& arguments) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) return error->message;
  return "(no usage error)";
}

// Starts from a default-constructed request, so only the mode and the fields the setter touches
// differ from the defaults.
CommandLineRequest Request(CommandLineMode mode, const std::function<void(CommandLineRequest&)>& set = {}) {
  CommandLineRequest request;
  request.mode = mode;
  if (set) set(request);
  return request;
}

// A type named twice just sets the same entry again.
LinkTypeSet Types(std::initializer_list<LinkType> types) {
  LinkTypeSet set;
  for (const LinkType type : types) set[type] = true;
  return set;
}

constexpr auto Create = CommandLineMode::Create;

TEST(ParseCommandLine, ReadsTheModeAndEveryOverride) {
  const struct {
    Arguments arguments;
    CommandLineRequest expected;
  } cases[] = {
      {{}, Request(CommandLineMode::Window)},
      {{"--create"}, Request(Create)},
      {{"-c"}, Request(Create)},
      {{"--list-folders"}, Request(CommandLineMode::ListFolders)},
      {{"--list-folders", "--favourites", "/f"},
       Request(CommandLineMode::ListFolders, [](auto& r) { r.favouritesFolder = "/f"; })},
      {{"--list-folders", "--from", "chrome"},
       Request(CommandLineMode::ListFolders, [](auto& r) { r.from = "chrome"; })},
      {{"-c", "--from=./places.sqlite"}, Request(Create, [](auto& r) { r.from = "./places.sqlite"; })},
      {{"--list-sources"}, Request(CommandLineMode::ListSources)},
      {{"--version"}, Request(CommandLineMode::Version)},
      {{"--help"}, Request(CommandLineMode::Help)},
      // Help wins over options that would otherwise be refused together.
      {{"--title", "T", "--list-folders", "--help", "--version"}, Request(CommandLineMode::Help)},
      {{"-c",         "--favourites=/f",  "-o",        "p.htm",        "--title",      "My links", "--folder",
        "Beta",       "--folder=Alpha",   "--no-root", "--subfolders", "--types",      "ftp,web",  "--target",
        "frame:main", "--show-addresses", "--open",    "--quiet",      "--keep-going", "--save"},
       Request(Create,
               [](auto& r) {
                 // Every override in one command line: each field the parser can set differs from
                 // its default here.
                 r.favouritesFolder = "/f";
                 r.fileName = "p.htm";
                 r.pageTitle = "My links";
                 // Folders keep the order typed, Beta before Alpha, and a repeated --folder adds
                 // to the list rather than replacing it.
                 r.folders = {"Beta", "Alpha"};
                 r.includeRoot = false;
                 r.includeSubfolders = true;
                 // "ftp,web" equals this set whatever the order typed, since the set records only
                 // which types are included.
                 r.linkTypes = Types({LinkType::WebSites, LinkType::FtpSites});
                 r.target = TargetChoice{LinkTarget::NamedFrame, "main"};
                 r.showUrls = true;
                 r.openPage = r.quiet = r.keepGoing = r.save = true;
               })},
      {{"-c", "--format", "bookmarks", "-o", "b.html"},
       Request(Create,
               [](auto& r) {
                 r.format = OutputFormat::Bookmarks;
                 r.fileName = "b.html";
               })},
      {{"-c", "--format=page"}, Request(Create)},
      // The last of a switch and its "--no-" form counts, and the last value.
      {{"-c", "--root", "--no-root", "--no-subfolders", "--subfolders", "--no-show-addresses", "-o", "a",
        "-o", "b"},
       Request(Create,
               [](auto& r) {
                 r.includeRoot = false;
                 r.includeSubfolders = true;
                 r.showUrls = false;
                 r.fileName = "b";
               })},
      {{"-co", "page"}, Request(Create, [](auto& r) { r.fileName = "page"; })},
      {{"-c", "--all-folders"}, Request(Create, [](auto& r) { r.allFolders = true; })},
      // Empty texts and an empty type list reach the run, which refuses them as the window does.
      {{"-c", "--title", "", "--types", ""},
       Request(Create,
               [](auto& r) {
                 r.pageTitle = "";
                 // An empty --types gives a set with nothing included, which differs from the
                 // absent set of a request without --types.
                 r.linkTypes = LinkTypeSet{};
               })},
      {{"-c", "--types=other,file,other"},
       Request(Create,
               [](auto& r) {
                 // "other,file,other" names Others twice, yet the set holds just Others and
                 // LocalFiles.
                 r.linkTypes = Types({LinkType::Others, LinkType::LocalFiles});
               })},
      {{"-c", "--target", "same"},
       Request(Create,
               [](auto& r) {
                 r.target = TargetChoice{LinkTarget::SamePlace, ""};
               })},
      {{"-c", "--target", "top"},
       Request(Create,
               [](auto& r) {
                 r.target = TargetChoice{LinkTarget::TopFrame, ""};
               })},
      {{"-c", "--target", "new"},
       Request(Create,
               [](auto& r) {
                 r.target = TargetChoice{LinkTarget::NewWindow, ""};
               })},
      {{"-c", "--target", "frame:"},
       Request(Create,
               [](auto& r) {
                 // A frame with an empty name is accepted by the parser.
                 r.target = TargetChoice{LinkTarget::NamedFrame, ""};
               })},
      {{"-c", "--target=frame:a b:c"},
       Request(Create,
               [](auto& r) {
                 // Everything after the first "frame:" is the name, spaces and later colons
                 // included.
                 r.target = TargetChoice{LinkTarget::NamedFrame, "a b:c"};
               })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    EXPECT_EQ(Parsed(c.arguments), c.expected);
  }
}

// Each message is compared whole, so the order of the checks decides which problem is named: "-c
// --format bookmarks" is refused for lacking --output, while "-c --format rss -o x" gets as far as
// the value check.
TEST(ParseCommandLine, RefusesWithAMessageThatNamesTheProblem) {
  const struct {
    Arguments arguments;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-c", "--bogus=1"}, "unknown option '--bogus'"},
      {{"-c", "--fold", "A"}, "unknown option '--fold'"},
      // The toolkit's own options are not the program's.
      {{"-platform", "xcb"}, "unknown option '-platform'"},
      {{"-c", "page.htm"}, "unexpected argument 'page.htm'"},
      {{"-c", "--", "--root"}, "unexpected argument '--root'"},
      {{"--title", "T"}, "option '--title' needs --create"},
      {{"--format", "page"}, "option '--format' needs --create"},
      {{"-c", "--format", "bookmarks"}, "option '--format bookmarks' needs --output"},
      {{"-c", "--format", "rss", "-o", "x"},
       "--format: 'rss' is not a format (use page, bookmarks, web, csv, json, markdown or urls)"},
      {{"-o", "p"}, "option '--output' needs --create"},
      {{"--no-root"}, "option '--root' needs --create"},
      // The first one typed is named.
      {{"--quiet", "--title", "T"}, "option '--quiet' needs --create"},
      {{"--list-folders", "--folder", "A"}, "option '--folder' needs --create"},
      {{"--favourites", "/f"}, "option '--favourites' needs --create or --list-folders"},
      {{"-c", "--list-folders"}, "options '--create' and '--list-folders' cannot be used together"},
      {{"-c", "--folder", "A", "--all-folders"},
       "options '--folder' and '--all-folders' cannot be used together"},
      {{"-c", "--favourites", "/f", "--from", "firefox"},
       "options '--favourites' and '--from' cannot be used together"},
      {{"--from", "firefox"}, "option '--from' needs --create or --list-folders"},
      {{"--list-sources", "--from", "firefox"}, "option '--from' needs --create or --list-folders"},
      {{"--list-sources", "--list-folders"},
       "options '--list-folders' and '--list-sources' cannot be used together"},
      {{"-c", "-o"}, "option '--output' needs a value"},
      {{"-c", "--title="}, "option '--title' needs a value"},
      {{"-c", "--folder"}, "option '--folder' needs a value"},
      {{"-c", "--root=no"}, "option '--root' takes no value"},
      {{"-c", "--types", "web,mail"}, "--types: 'mail' is not a type of link (use web, ftp, file or other)"},
      {{"-c", "--types", "web,"}, "--types: '' is not a type of link (use web, ftp, file or other)"},
      {{"-c", "--types", "Web"}, "--types: 'Web' is not a type of link (use web, ftp, file or other)"},
      {{"-c", "--target", "frame"},
       "--target: 'frame' is not a place to open links (use same, top, new or frame:NAME)"},
      {{"-c", "--target", "_blank"},
       "--target: '_blank' is not a place to open links (use same, top, new or frame:NAME)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    EXPECT_EQ(ErrorOf(c.arguments), c.message);
  }
}

// A row added for a new option cannot take a name that is taken, nor a
// value without saying what the shell completes for it.
// Only the page may take the place of the window's page: every other format
// goes only where it is told.
TEST(ParseCommandLine, WritesEveryFormatButThePageOnlyToTheOutputGiven) {
  for (const OutputFormatRow& row : OutputFormatRows()) {
    // row.name is copied to a string so the expected message can be built with +.
    const std::string name(row.name);
    EXPECT_EQ(ErrorOf({"-c", "--format", name}),
              row.needsOutput ? "option '--format " + name + "' needs --output" : "(no usage error)")
        << name;
    EXPECT_EQ(row.needsOutput, row.format != OutputFormat::Page) << name;
  }
}

// Short, long and negated names share one set, so a name used twice in any of the three slots
// fails; empty slots are skipped.
TEST(OptionRows, NameEachOptionOnceAndCompleteEveryValue) {
  std::set<std::string_view> names;
  for (const OptionRow& row : OptionRows()) {
    for (const std::string_view name : {row.shortName, row.longName, row.negatedName}) {
      if (!name.empty()) {
        EXPECT_TRUE(names.insert(name).second) << name;
      }
    }
    // A row takes a value exactly when it says what the shell completes for it.
    EXPECT_EQ(row.argument.empty(), row.completion == ValueCompletion::None) << row.longName;
    // Rows that choose the mode carry no apply function, and every other row must have one.
    EXPECT_EQ(row.apply == nullptr, row.scope == OptionScope::Mode) << row.longName;
  }
}

// The help cannot offer an option the parser does not know.
TEST(ParseCommandLine, KnowsEveryOptionTheHelpShows) {
  const std::string help = HelpText();
  // An option is one or two dashes, then a lowercase letter and more lowercase letters or dashes,
  // at the start of the text or after a space, a comma or [; group 2 is the option itself.
  const std::regex option("(^|[ ,\\[])(--?[a-z][a-z-]*)");
  std::set<std::string> shown;
  for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it) {
    shown.insert((*it)[2]);
  }
  // At least 20 names, so a pattern that stopped matching cannot pass with an empty set.
  EXPECT_GE(shown.size(), 20u);
  for (const std::string& name : shown) {
    // Each name is tried after -c with a value behind it, and only an unknown-option refusal
    // counts as a failure, since other refusals concern the arguments around it.
    EXPECT_FALSE(ErrorOf({"-c", name, "x"}).starts_with("unknown option")) << name;
  }
}

}  // namespace
}  // namespace linkmere
