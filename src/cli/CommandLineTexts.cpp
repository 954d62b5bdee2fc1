/*
 * Builds every text the command line prints: the --help page, laid out from the option table with
 * names in column 2 and descriptions wrapped to 79 characters, the --version text, and the
 * one-line messages of a run, each led by the command's name and a colon. OptionNames,
 * Description, AppendWrapped and OptionHelp lay out one option row, OptionsHelp gathers the rows
 * of one scope, and HelpText puts them between the usage lines and the fixed paragraphs. Every
 * function builds a new string from its arguments and the option table, and none keeps state.
 */
#include "cli/CommandLineTexts.h"

#include <sstream>

#include "cli/System.h"
#include "shared/AppIdentity.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

// Ends in a space rather than a newline, because HelpText puts WindowHelp straight after it in the
// same paragraph.
constexpr const char* Introduction =
    "Turn your Internet Favorites, a folder tree of Internet Shortcut files (*.url),\n"
    "into one HTML page of links. ";

// Ends at status 4; HelpText follows it with InterruptedStatusHelp to finish the list.
constexpr const char* ExitStatusHelp =
    "Exit status:\n"
    " 0  if the page was written,\n"
    " 1  if the page could not be written (nothing was written),\n"
    " 2  if the command line is wrong, an input is refused, or there is no\n"
    "    favourites folder,\n"
    " 3  if nothing matched (no page was written),\n"
    " 4  if the page was written without some folders or files (--keep-going),\n";

// The option's names start in column 2 (a long name alone in column 6), its
// description in column 26, on the next line when the names reach that far;
// further lines of the description start in column 28. No line is longer
// than 79 characters.
constexpr std::size_t DescriptionColumn = 26;
constexpr std::size_t ContinuationColumn = 28;
constexpr std::size_t LineWidth = 79;

// With no short name, four spaces take the place of the short name and its ", ", so the long name
// starts in column 6. For example, a row with short name "-x", long name "--example", argument
// "VALUE" and no negated name gives "-x, --example=VALUE".
std::string OptionNames(const OptionRow& row) {
  std::string names = row.shortName.empty() ? "    " : Concatenated({row.shortName, ", "});
  names += row.longName;
  if (!row.argument.empty()) names += Concatenated({"=", row.argument});
  if (!row.negatedName.empty()) names += Concatenated({", ", row.negatedName});
  return names;
}

// Only the first "{}" in the description is replaced, by the help of the row's completion values;
// a description without one is used unchanged.
std::string Description(const OptionRow& row) {
  const std::string text(row.description);
  const auto values = text.find("{}");
  if (values == std::string::npos) return text;
  return text.substr(0, values) + HelpOfValues(row.completion) + text.substr(values + 2);
}

// The words of `text`, as many on a line as fit.
void AppendWrapped(std::string& out, const std::string& text, std::size_t column) {
  // Splitting on whitespace collapses runs of spaces and line breaks in the description into
  // single spaces.
  std::istringstream words(text);
  std::string line;
  for (std::string word; words >> word;) {
    // `column` is where `line` starts. A word goes to a new line, indented to column 28, when the
    // line plus a space plus the word would pass column 79. For example, at column 26 with 50
    // characters already on the line, a 5-letter word gives 26 + 50 + 1 + 5 = 82 and starts a new
    // line. The first word of a line is always kept, so a word longer than a line is never split.
    if (!line.empty() && column + line.size() + 1 + word.size() > LineWidth) {
      out += line + "\n" + std::string(ContinuationColumn, ' ');
      column = ContinuationColumn;
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  // The last line is always ended, so each row's help finishes with a newline, even when the
  // description is empty.
  out += line + "\n";
}

std::string OptionHelp(const OptionRow& row) {
  std::string out = Concatenated({"  ", OptionNames(row)});
  // The two extra characters keep at least two spaces before the description. Names ending before
  // column 24 are padded out to column 26; longer ones put the description on the next line. For
  // example, "  -x, --example=VALUE" is 21 characters, 23 with the gap, and is padded.
  if (out.size() + 2 > DescriptionColumn) {
    out += '\n';
    out.append(DescriptionColumn, ' ');
  } else {
    out.resize(DescriptionColumn, ' ');
  }
  AppendWrapped(out, Description(row), DescriptionColumn);
  return out;
}

// `modes` true lists only the rows of Mode scope, and false lists every other row, each in the
// order OptionRows gives.
std::string OptionsHelp(bool modes) {
  std::string out;
  for (const OptionRow& row : OptionRows()) {
    if ((row.scope == OptionScope::Mode) == modes) out += OptionHelp(row);
  }
  return out;
}

}  // namespace

// The usage lines take every option's name from the table through OptionName and OptionOf, so
// renaming an option there changes the help too. The --list-folders line also takes the arguments
// of --favourites and --from from their rows.
std::string HelpText() {
  const std::string_view command = CommandName;
  const OptionRow& favourites = OptionOf(OptionId::Favourites);
  return Concatenated({"Usage: ",
                       command,
                       " [",
                       OptionName(OptionId::Help),
                       " | ",
                       OptionName(OptionId::Version),
                       "]\n",
                       "  or:  ",
                       command,
                       " ",
                       OptionName(OptionId::Create),
                       " [OPTION]...\n",
                       "  or:  ",
                       command,
                       " ",
                       OptionName(OptionId::ListFolders),
                       " [",
                       favourites.longName,
                       "=",
                       favourites.argument,
                       " | ",
                       OptionName(OptionId::From),
                       "=",
                       OptionOf(OptionId::From).argument,
                       "]\n",
                       "  or:  ",
                       command,
                       " ",
                       OptionName(OptionId::ListSources),
                       "\n",
                       Introduction,
                       WindowHelp,
                       "\n\n",
                       OptionsHelp(true),
                       "\n",
                       "Options of ",
                       OptionName(OptionId::Create),
                       ", for this run only (with ",
                       OptionName(OptionId::Save),
                       ", for the window too):\n",
                       OptionsHelp(false),
                       "\n",
                       FavouritesFolderHelp,
                       "\n",
                       ExitStatusHelp,
                       InterruptedStatusHelp,
                       "\n",
                       AppTitle,
                       " home page: <",
                       HomePageUrl,
                       ">\n"});
}

std::string VersionText() {
  return std::string(CommandName) + " " + FullVersion() + "\n" +
         "Copyright (C) 2026 the Linkmere developers.\n"
         "License MIT: <https://opensource.org/license/mit>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Two lines: the program's name with the message, then the hint to run --help.
std::string UsageErrorText(const UsageError& error) {
  return Concatenated({CommandName, ": ", error.message, "\n", "Try '", CommandName, " ",
                       OptionName(OptionId::Help), "' for more information.\n"});
}

// Used when the arguments name no action; NoArgumentHint is appended directly after the
// --list-folders name.
UsageError NoActionError() {
  return {Concatenated({"nothing to do: give ", OptionName(OptionId::Create), " or ",
                        OptionName(OptionId::ListFolders), NoArgumentHint})};
}

// The window's text ends its lines with CR LF; each such pair becomes a single newline here, and
// one more newline ends the message.
std::string MessageText(const std::string& text) {
  return std::string(CommandName) + ": " + ReplaceAll(text, CrLf, "\n") + "\n";
}

std::string NoFavouritesFolderText() {
  const OptionRow& favourites = OptionOf(OptionId::Favourites);
  return Concatenated({CommandName, ": no favourites folder was found (", FavouritesNotFoundReason,
                       "); give it with ", favourites.longName, " ", favourites.argument, "\n"});
}

std::string MissingFavouritesFolderText(const std::string& folder) {
  return Concatenated({CommandName, ": the favourites folder doesn't exist: ", folder, "\n"});
}

// An empty missingFolder means some other refusal, shown with the window's own message; otherwise
// the missing folder is named instead.
std::string RefusalText(const CreateDecision& decision) {
  if (decision.missingFolder.empty()) return MessageText(decision.refusal);
  return Concatenated(
      {CommandName, ": the folder for the output file doesn't exist: ", decision.missingFolder, "\n"});
}

std::string ProfileFolderText(const std::string& folder, const std::string& bookmarks) {
  return Concatenated({CommandName, ": ", folder, " is a browser's profile folder, not a favourites folder: ",
                       "its bookmarks are read from ", bookmarks, "\n"});
}

std::string OutputIsSourceText(const std::string& output, const std::string& source) {
  return Concatenated({CommandName, ": the output file ", output, " would write over ", source,
                       ", which the favourites are read from; nothing was written\n"});
}

namespace {

// "1 link", "2 links": plain digits whatever the locale, as to_string uses none.
std::string Counted(std::size_t count, std::string_view noun) {
  return Concatenated({std::to_string(count), " ", noun, count == 1 ? "" : "s"});
}

}  // namespace

// Both counts go through Counted, so a count of 1 gives the singular noun and any other count, 0
// included, the plural.
std::string WroteText(const DocumentCounts& counts, const std::string& fileName) {
  return Concatenated({CommandName, ": wrote ", Counted(counts.links, "link"), " in ",
                       Counted(counts.folders, "folder"), " to ", fileName, "\n"});
}

std::string LeftOutText(const std::string& failure) {
  return std::string(CommandName) + ": left out: " + failure + "\n";
}

std::string SettingsSetAsideText(const StoreSetAside& setAside) {
  return Concatenated({CommandName, ": the settings file could not be read cleanly; it was kept as ",
                       setAside.damaged, ", and the choices were stored in a new ", setAside.fresh, "\n"});
}

std::string ChoicesNotStoredText(const std::string& reason) {
  return std::string(CommandName) + ": the choices were not stored (" + reason + ")\n";
}

}  // namespace linkmere
