// The bash completion, made from the option table at build time
// (cmake/LinkmereCompletion.cmake), so that it offers exactly the options
// the parser takes and the values each one takes.
#include <string_view>

#include "cli/CommandLineTexts.h"
#include "cli/System.h"
#include "shared/Text.h"
#include "sources/browsers/BrowserProfiles.h"

namespace linkmere {

namespace {

// The top-level folders that --list-folders prints for the favourites
// folder on the line (--favourites DIR or --favourites=DIR), or else for the
// one the program finds, quoted for the shell.
std::string FoldersFunction() {
  // The favourites option's long name is matched both as a word of its own and in its joined
  // "--favourites=DIR" form.
  const std::string favourites = OptionName(OptionId::Favourites);
  // The generated function scans only the words before the one being completed and hands each
  // --favourites found on to --list-folders; the program keeps the last, as it would for the real
  // command. A failed listing offers nothing. Each line loses its one-character tick and the tab,
  // so "y<TAB>Links" offers "Links", still in the escaped form --folder takes, quoted with printf
  // %q.
  return Concatenated(
      {"_", CommandName, "_folders() {\n",
       "    local i folder listing favourites=()\n"
       "    for ((i = 1; i < cword; i++)); do\n"
       "        case ${words[i]} in\n"
       "            ",
       favourites, ") folder=${words[i + 1]} ;;\n", "            ", favourites,
       "=*) folder=${words[i]#*=} ;;\n",
       "            *) continue ;;\n"
       "        esac\n"
       "        __expand_tilde_by_ref folder\n"
       "        favourites=(",
       favourites, " \"$(dequote \"$folder\")\")\n", "    done\n", "    listing=$(\"$1\" ",
       OptionName(OptionId::ListFolders), " \"${favourites[@]}\" 2>/dev/null) || return\n",
       "    local typed\n"
       "    typed=$(dequote \"$cur\")\n"
       "    while IFS= read -r folder; do\n"
       "        folder=${folder#?$'\\t'}\n"
       "        [[ -n $folder && $folder == \"$typed\"* ]] && COMPREPLY+=(\"$(printf '%q' \"$folder\")\")\n"
       "    done <<<\"$listing\"\n"
       "}\n"});
}

// Joins each row's word with single spaces, the form compgen -W splits again; no rows give an
// empty string.
template <typename Rows, typename Word>
std::string Words(const Rows& rows, Word word) {
  std::string words;
  for (const auto& row : rows) {
    if (!words.empty()) words += ' ';
    words += word(row);
  }
  return words;
}

// The named frame's prefix, compared below with a lone match; empty when no row is a named frame.
std::string_view FramePrefix() {
  for (const TargetRow& row : TargetRows()) {
    if (row.target == LinkTarget::NamedFrame) return row.word;
  }
  return {};
}

// What the shell does for the value of an option of that completion.
std::string ValueLines(ValueCompletion completion) {
  // Twelve spaces place these lines inside a case arm, whose pattern ValueCases indents by eight.
  constexpr std::string_view Indent = "            ";
  switch (completion) {
    case ValueCompletion::Directory:
      return Concatenated({Indent, "_filedir -d\n"});
    case ValueCompletion::File:
      return Concatenated({Indent, "_filedir\n"});
    case ValueCompletion::TopFolder:
      return Concatenated({Indent, "_", CommandName, "_folders \"$1\"\n"});
    // For cur "web,f", before becomes "web," and only "f" is completed, each word offered with
    // that prefix; nospace leaves room for another comma.
    case ValueCompletion::LinkTypes:
      return Concatenated({Indent, "# Any of them, separated by commas: complete the last one.\n", Indent,
                           "local before=\n", Indent, "[[ $cur == *,* ]] && before=${cur%,*},\n", Indent,
                           "COMPREPLY=($(compgen -P \"$before\" -W '",
                           Words(LinkTypeRows, [](const LinkTypeRow& row) { return row.word; }),
                           "' -- \"${cur##*,}\"))\n", Indent, "compopt -o nospace\n"});
    case ValueCompletion::Format:
      return Concatenated({Indent, "COMPREPLY=($(compgen -W '",
                           Words(OutputFormatRows(), [](const OutputFormatRow& row) { return row.name; }),
                           "' -- \"$cur\"))\n"});
    // When the single match is the frame prefix, no space follows, so the frame's name can be
    // typed after it; the colon stays in the word because _init_completion runs with -n :, and the
    // trim fits the offered words to what bash replaces.
    case ValueCompletion::Target:
      return Concatenated({Indent, "COMPREPLY=($(compgen -W '",
                           Words(TargetRows(), [](const TargetRow& row) { return row.word; }),
                           "' -- \"$cur\"))\n", Indent,
                           "[[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == ", FramePrefix(),
                           " ]] && compopt -o nospace\n", Indent, "__ltrim_colon_completions \"$cur\"\n"});
    // Files and browser words are offered together, as --from takes either.
    case ValueCompletion::Source:
      return Concatenated({Indent, "_filedir\n", Indent, "COMPREPLY+=($(compgen -W '",
                           Words(Browsers(), [](const BrowserRow& row) { return row.word; }),
                           "' -- \"$cur\"))\n"});
    // A text value offers nothing and a flag takes none, so neither adds lines.
    case ValueCompletion::None:
    case ValueCompletion::Text:
      break;
  }
  return {};
}

// One case arm per option that takes a value, matched on the previous word: the output row gives
// "-o | --output)". Each arm returns, so after such an option no option names are offered.
std::string ValueCases() {
  std::string cases;
  for (const OptionRow& row : OptionRows()) {
    if (row.argument.empty()) continue;
    cases += Concatenated({"        ", row.shortName, row.shortName.empty() ? "" : " | ", row.longName, ")\n",
                           ValueLines(row.completion), "            return\n", "            ;;\n"});
  }
  return cases;
}

// Every spelling of each option, negated forms included, as the word list for the final compgen.
std::string AllNames() {
  std::string names;
  for (const OptionRow& row : OptionRows()) {
    for (const std::string_view name : {row.shortName, row.longName, row.negatedName}) {
      if (name.empty()) continue;
      if (!names.empty()) names += ' ';
      names += name;
    }
  }
  return names;
}

}  // namespace

// With -s, _init_completion splits "--output=x" into prev "--output" and cur "x", so the same arms
// serve the joined form; a split word with no arm gets nothing. The complete line runs only if the
// function was defined.
std::string BashCompletion() {
  return Concatenated({"# Bash completion for ", CommandName,
                       ": its options, and the values of those that take a\n"
                       "# list of choices, a file or a favourites folder's folder. Uses\n"
                       "# bash-completion's helpers; installed as share/bash-completion/completions/",
                       CommandName,
                       ",\n"
                       "# where they are at hand. Made from the program's option table.\n\n",
                       FoldersFunction(), "\n_", CommandName,
                       "() {\n"
                       "    local cur prev words cword split\n"
                       "    _init_completion -s -n : || return\n"
                       "\n"
                       "    case $prev in\n",
                       ValueCases(),
                       "    esac\n"
                       "    $split && return\n"
                       "\n"
                       "    COMPREPLY=($(compgen -W '",
                       AllNames(), "' -- \"$cur\"))\n", "} &&\n", "    complete -F _", CommandName, " ",
                       CommandName, "\n"});
}

}  // namespace linkmere
