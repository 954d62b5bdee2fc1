#!/usr/bin/env bash
# The bash completion parses, offers exactly the options that --help shows,
# and completes the values of --types, --target and --format, as
# bash-completion loads it for an interactive shell.
# Usage: check_completion.sh <completion file> <program>
set -uo pipefail
script=$1 program=$2
helpers=/usr/share/bash-completion/bash_completion

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
failures=0

bash -n "$script" || { echo "FAIL: $script does not parse" >&2; exit 1; }
[ -f "$helpers" ] || { echo "FAIL: bash-completion is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }

# What the completion offers at the end of a command line, sorted, one a line.
# The line is split into words as readline splits it: at blanks, and around
# "=" and ":", which stand as words of their own.
offered() {
  bash --norc --noprofile -c '
    source "$1" && source "$2" || exit 1
    COMP_LINE=$3 COMP_POINT=${#3} COMP_WORDS=()
    for token in $COMP_LINE; do
      while [[ $token =~ ^([^=:]*)([=:])(.*)$ ]]; do
        [ -n "${BASH_REMATCH[1]}" ] && COMP_WORDS+=("${BASH_REMATCH[1]}")
        COMP_WORDS+=("${BASH_REMATCH[2]}")
        token=${BASH_REMATCH[3]}
      done
      [ -n "$token" ] && COMP_WORDS+=("$token")
    done
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _linkmere linkmere "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
    printf "%s\n" "${COMPREPLY[@]}"' _ "$helpers" "$script" "$1" | LC_ALL=C sort
}

expect() {
  local line=$1; shift
  local want got
  want=$(printf '%s\n' "$@" | LC_ALL=C sort)
  got=$(offered "$line")
  [ "$got" = "$want" ] || fail "'$line' offers [$(echo $got)], not [$(echo $want)]"
}

# Every option of --help, and no other.
options=$("$program" --help | grep -oE '(^|[ ,[])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z-]+' | LC_ALL=C sort -u)
[ -n "$options" ] || fail "no option found in --help"
# shellcheck disable=SC2086
expect "linkmere -" $options

expect "linkmere --ty" --types
expect "linkmere -c --no-s" --no-show-addresses --no-subfolders
expect "linkmere -c --types " web ftp file other
expect "linkmere -c --types web,f" web,ftp web,file
expect "linkmere -c --types=o" other
expect "linkmere -c --target " same top new frame:
expect "linkmere -c --target=fr" frame:
expect "linkmere -c --title " ""
expect "linkmere -c --format " page bookmarks web csv json markdown urls
expect "linkmere -c --format=m" markdown

# --folder: the folders that the program lists, for the favourites folder on
# the line or else its own (none here: the home folder is empty).
work=$(mktemp -d "${TMPDIR:-/tmp}/linkmere-completion.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home" "$work/fav/Reading" "$work/fav/News & Weather" "$work/fav/Software" \
  "$work/fav/Two"$'\n'"Lines" "$work/fav/Tab"$'\t'"bed"
ln -s "$program" "$work/bin/linkmere"
export PATH="$work/bin:$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
unset WINEPREFIX
# A name with a newline or a tab is offered once, as --list-folders escapes it.
expect "linkmere -c --favourites $work/fav --folder " Reading 'News\ \&\ Weather' Software 'Two\\nLines' \
  'Tab\\tbed'
expect "linkmere -c --favourites $work/fav --folder Tw" 'Two\\nLines'
expect "linkmere -c --favourites=$work/fav --folder N" 'News\ \&\ Weather'
expect "linkmere -c --favourites $work/fav --folder News" 'News\ \&\ Weather'
expect "linkmere -c --folder " ""

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
echo "the completion offers every option of --help, the values of --types, --target and --format, and the folders"
