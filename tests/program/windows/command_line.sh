#!/usr/bin/env bash
# linkmere-cli.exe as a user runs it, under Wine: the page of the ASCII
# fixture tree with the same bytes as on Linux apart from the footer's time
# and date, the choices stored in the registry and used by the next run, the
# default page's folder, the exit statuses, and names beyond the code page in
# the arguments and the output, to a pipe and to a console. Uses the prefix in
# WINEPREFIX; its HKEY_CURRENT_USER\Software\Linkmere is emptied first.
# Usage: command_line.sh <wine> <linkmere-cli.exe> <source folder> <version text>
set -uo pipefail
wine=$1 program=$2 source=$3 version_text=$4
# Wine's own tools lie beside it.
winepath=$(dirname "$wine")/winepath

work=$(mktemp -d "${TMPDIR:-/tmp}/linkmere-cli.XXXXXX")
trap 'rm -rf "$work" "${beside:-}"' EXIT
failures=0
fail() { echo "FAIL ($1): $2" >&2; failures=$((failures + 1)); }

windows_path() { "$winepath" -w "$1"; }
favourites=$(windows_path "$source/tests/fixtures/favourites-ascii")
"$wine" reg delete 'HKCU\Software\Linkmere' /f >/dev/null 2>&1

# run <program> <arguments...>: sets status; standard output and error in
# $work/out and $work/err, with Windows' line ends.
run() {
  (cd "$work" && timeout 120 "$wine" "$@" >"$work/out" 2>"$work/err")
  status=$?
}
# expect <case> <status> [<standard error>]
expect() {
  [ "$status" -eq "$2" ] || fail "$1" "status $status, not $2; standard error: $(cat "$work/err")"
  if [ $# -ge 3 ] && [ -z "$3" ]; then
    [ -s "$work/err" ] && fail "$1" "standard error: $(cat "$work/err")"
  elif [ $# -ge 3 ]; then
    printf '%s\r\n' "$3" | cmp -s - "$work/err" || fail "$1" "standard error: $(cat "$work/err")"
  fi
}
# expect_written <case> <file name>: status 0, and on standard error only the
# line that tells the file was written.
expect_written() {
  expect "$1" 0
  { [ "$(wc -l <"$work/err")" -eq 1 ] &&
    grep -Eq "^linkmere-cli: wrote [0-9]+ links? in [0-9]+ folders? to .*\\\\$2"$'\r$' "$work/err"; } ||
    fail "$1" "standard error: $(cat "$work/err")"
}
without_moment() {
  sed -E 's| at [0-9]{2}:[0-9]{2} on [0-9]{1,2} [A-Z][a-z]+ [0-9]{4}</I><HR></P>| at {moment}</I><HR></P>|' "$1"
}
sed "s/{version}/$version_text/" "$source/tests/fixtures/favourites-ascii.htm" >"$work/kept.htm"
same_as_kept() { cmp -s <(without_moment "$work/kept.htm") <(without_moment "$1"); }

kept_choices=(--title "Ann's Links & More" --types web,ftp,file,other --target frame:main --root --subfolders
  --show-addresses --folder Computing --folder "news & sport" --folder Travel)

run "$program" --create --favourites "$favourites" -o page.htm "${kept_choices[@]}"
expect_written "the kept page" page.htm
[ -s "$work/out" ] && fail "the kept page" "standard output: $(cat "$work/out")"
same_as_kept "$work/page.htm" || fail "the kept page" "$(diff <(without_moment "$work/kept.htm") <(without_moment "$work/page.htm") | head -20)"
grep -q ' at {moment}</I>' <(without_moment "$work/page.htm") || fail "the kept page" "no time and date in the footer"

# "-o -": the page's bytes on standard output (CR LF as they are: binary
# mode), nothing on standard error, and no file.
run "$program" --create --favourites "$favourites" -o - "${kept_choices[@]}"
expect "-o -" 0 ""
same_as_kept "$work/out" || fail "-o -" "$(diff <(without_moment "$work/kept.htm") <(without_moment "$work/out") | head -5)"
[ -e "$work/-" ] || [ -e "$work/-.htm" ] && fail "-o -" "a file was written"

# --save keeps the choices in the registry; a run with none given uses them.
run "$program" --create --favourites "$favourites" -o stored.htm "${kept_choices[@]}" --save
expect_written "--save" stored.htm
"$wine" reg query 'HKCU\Software\Linkmere\Defaults' /v Title >"$work/reg" 2>&1
grep -q "Title *REG_SZ *Ann's Links & More" "$work/reg" || fail "--save" "the title in the registry: $(cat "$work/reg")"
"$wine" reg query 'HKCU\Software\Linkmere\Folders' /v Unticked >"$work/reg" 2>&1
grep -q "Unticked *REG_SZ *n" "$work/reg" || fail "--save" "the unticked folder in the registry: $(cat "$work/reg")"
rm -f "$work/stored.htm"
run "$program" --create --favourites "$favourites"
expect_written "the stored choices" stored.htm
same_as_kept "$work/stored.htm" || fail "the stored choices" "the page differs from the kept one"

run "$program" --list-folders --favourites "$favourites"
expect "--list-folders" 0 ""
printf 'y\tComputing\r\ny\tnews & sport\r\ny\tTravel\r\nn\tUnticked\r\n' | cmp -s - "$work/out" ||
  fail "--list-folders" "standard output: $(cat "$work/out")"

# The default page: beside the program only inside the profile folder,
# otherwise in the profile folder itself.
"$wine" reg delete 'HKCU\Software\Linkmere' /f >/dev/null 2>&1
profile=$("$wine" cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')
profile_unix=$("$winepath" -u "$profile" 2>/dev/null)
if [ -z "$profile_unix" ] || [ ! -d "$profile_unix" ]; then
  fail "default page" "no profile folder: '$profile'"
else
  rm -f "$profile_unix/Favourites.htm"
  run "$program" --create --favourites "$favourites" --quiet
  expect "default page outside the profile" 0 ""
  [ -s "$profile_unix/Favourites.htm" ] || fail "default page outside the profile" "no page in $profile"
  rm -f "$profile_unix/Favourites.htm"
  beside="$profile_unix/Linkmere test $$"
  mkdir -p "$beside" && cp "$program" "$beside/"
  run "$beside/$(basename "$program")" --create --favourites "$favourites"
  expect_written "default page inside the profile" Favourites.htm
  [ -s "$beside/Favourites.htm" ] || fail "default page inside the profile" "no page beside the program"
  [ -e "$profile_unix/Favourites.htm" ] && fail "default page inside the profile" "a page in $profile"
fi

# The exit statuses.
run "$program" --create --frobnicate
expect "usage error" 2 "linkmere-cli: unknown option '--frobnicate'"$'\r\n'"Try 'linkmere-cli --help' for more information."
run "$program"
expect "no option" 2 "linkmere-cli: nothing to do: give --create or --list-folders (Linkmere.exe opens the window)"$'\r\n'"Try 'linkmere-cli --help' for more information."
run "$program" --create --favourites "$favourites" -o refused.htm --title "   "
expect "refused title" 2 "linkmere-cli: You haven't specified a title for the page."
run "$program" --create --favourites "$(windows_path "$work/missing")"
expect "missing favourites" 2 "linkmere-cli: the favourites folder doesn't exist: $(windows_path "$work/missing")"
run "$program" --create --favourites "$favourites" -o none.htm --no-root --no-subfolders --folder Travel --types ftp
expect "nothing matched" 3 "linkmere-cli: No favourites were found matching the specified criteria."
mkdir "$work/folder.htm"
run "$program" --create --favourites "$favourites" -o folder.htm
expect "an existing folder" 2 "linkmere-cli: --output: 'folder.htm' is a folder"$'\r\n'"Try 'linkmere-cli --help' for more information."
# A page its owner made read-only (Wine shows it with the read-only attribute) is kept.
printf 'old' >"$work/readonly.htm"
chmod a-w "$work/readonly.htm"
run "$program" --create --favourites "$favourites" -o readonly.htm
expect "failed write" 1
grep -q "^linkmere-cli: The following error occurred while creating the favourites page:" "$work/err" ||
  fail "failed write" "standard error: $(cat "$work/err")"
[ "$(cat "$work/readonly.htm")" = old ] || fail "failed write" "the read-only page was replaced"
for page in refused.htm none.htm; do [ -e "$work/$page" ] && fail "$page" "a page was written"; done
leftovers=$(find "$work" -maxdepth 1 -newer "$work/kept.htm" ! -name out ! -name err ! -name reg ! -name folder.htm \
  ! -name readonly.htm ! -name page.htm ! -name stored.htm ! -path "$work")
[ -n "$leftovers" ] && fail "failed write" "left behind: $leftovers"

# Names beyond the code page (Greek, Japanese, an emoji outside the Basic
# Multilingual Plane) in the arguments, the listing, the page's path and
# the page itself, which holds them as references.
world="$work/world"
mkdir -p "$world/Ωmega" "$world/日本" "$world/😀 Fun"
printf '[InternetShortcut]\r\nURL=http://a.example/\r\n' >"$world/Ωmega/Ζωή.url"
printf '[InternetShortcut]\r\nURL=http://b.example/\r\n' >"$world/日本/東京.url"
printf '[InternetShortcut]\r\nURL=http://c.example/\r\n' >"$world/😀 Fun/😀.url"
run "$program" --list-folders --favourites "$(windows_path "$world")"
expect "names to a pipe" 0 ""
printf 'y\tΩmega\r\ny\t日本\r\ny\t😀 Fun\r\n' | cmp -s - "$work/out" ||
  fail "names to a pipe" "standard output: $(od -c "$work/out" | head -5)"
run "$program" --create --favourites "$(windows_path "$world")" -o "Σελίδα 😀.htm" --title "Ω Links" \
  --folder 日本 --folder "😀 Fun" --no-root
expect_written "names in the arguments" "Σελίδα 😀.htm"
page="$work/Σελίδα 😀.htm"
if [ ! -s "$page" ]; then
  fail "names in the arguments" "no page named Σελίδα 😀.htm: $(ls "$work")"
else
  for piece in '<TITLE>&#937; Links</TITLE>' '<H3>&#26085;&#26412;</H3>' '>&#26481;&#20140;</A>' \
    '<H3>&#128512; Fun</H3>' '>&#128512;</A>'; do
    grep -qF "$piece" "$page" || fail "names in the arguments" "no $piece in the page"
  done
  grep -qF '&#937;mega' "$page" && fail "names in the arguments" "the unticked folder is in the page"
fi
run "$program" --create --Ζωή
expect "a name in a usage error" 2 "linkmere-cli: unknown option '--Ζωή'"$'\r\n'"Try 'linkmere-cli --help' for more information."
# On a console (a terminal, through script), the text goes through the
# console's wide output, which Wine shows in the terminal's UTF-8. Wine's
# console shows a character outside the Basic Multilingual Plane as two
# replacement characters, so the emoji is not looked for there.
if command -v script >/dev/null; then
  (cd "$work" && LANG=C.UTF-8 timeout 120 script -qc \
    "'$wine' '$program' --list-folders --favourites '$(windows_path "$world")'" /dev/null >"$work/console")
  for name in Ωmega 日本; do
    grep -qF "$name" "$work/console" || fail "names on a console" "no $name in: $(od -c "$work/console" | head -5)"
  done
fi

# Names that Windows would otherwise read as devices, or shorten, are
# listed, ticked and read as they are, folders and shortcuts alike.
odd="$work/odd"
for name in aux CON com1 'Dot.' 'Space '; do
  mkdir -p "$odd/$name"
  printf '[InternetShortcut]\r\nURL=http://in.example/\r\n' >"$odd/$name/In $name.url"
done
for name in AUX CON NUL com1 LPT1; do printf '[InternetShortcut]\r\nURL=http://%s.example/\r\n' "$name" >"$odd/$name.url"; done
run "$program" --list-folders --favourites "$(windows_path "$odd")"
expect "names Windows keeps" 0 ""
printf 'y\taux\r\ny\tcom1\r\ny\tCON\r\ny\tDot.\r\ny\tSpace \r\n' | cmp -s - "$work/out" ||
  fail "names Windows keeps" "listed: $(od -c "$work/out" | head -5)"
run "$program" --create --favourites "$(windows_path "$odd")" -o odd.htm --root --subfolders --all-folders
expect_written "names Windows keeps" odd.htm
for piece in '<H3>aux</H3>' '<H3>CON</H3>' '<H3>com1</H3>' '<H3>Dot.</H3>' '<H3>Space </H3>' '>In Dot.</A>' \
  '>In Space </A>' '>AUX</A>' '>CON</A>' '>NUL</A>' '>com1</A>' '>LPT1</A>'; do
  grep -qF "$piece" "$work/odd.htm" || fail "names Windows keeps" "no $piece in the page"
done

# Devices are written as they are: no ".htm", no temporary file.
for device in NUL '\\.\NUL'; do
  run "$program" --create --favourites "$favourites" -o "$device"
  expect "-o $device" 0
  { [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF "to $device"$'\r' "$work/err"; } ||
    fail "-o $device" "standard error: $(cat "$work/err")"
done
leftovers=$(find "$work" -maxdepth 1 \( -iname 'nul*' -o -name '*.tmp' \))
[ -n "$leftovers" ] && fail "-o NUL" "left behind: $leftovers"

# Paths in the forms that take names as they are, and shares.
long_favourites='\\?\'"$favourites"
run "$program" --create --favourites "$long_favourites" -o '\\?\'"$(windows_path "$work")\\long form.htm" \
  "${kept_choices[@]}"
expect_written '\\?\ paths' "long form.htm"
same_as_kept "$work/long form.htm" || fail '\\?\ paths' "the page differs from the kept one"
run "$program" --list-folders --from "$long_favourites"
expect '--from \\?\' 0 ""
grep -q $'^y\tComputing\r$' "$work/out" || fail '--from \\?\' "standard output: $(cat "$work/out")"
# Wine keeps the shares of \\server\share in the prefix's dosdevices\unc.
shares="$WINEPREFIX/dosdevices/unc/localhost"
mkdir -p "$shares" && ln -sfn "$source/tests/fixtures" "$shares/fixtures" && ln -sfn "$work" "$shares/work"
run "$program" --create --favourites '\\localhost\fixtures\favourites-ascii' -o '\\?\UNC\localhost\work\share.htm' \
  "${kept_choices[@]}"
expect_written "shares" share.htm
same_as_kept "$work/share.htm" || fail "shares" "the page differs from the kept one"
rm -rf "$shares"

# A name Windows would take for something else is refused before any work.
for output in 'C:' 'C:page.htm'; do
  run "$program" --create --favourites "$favourites" -o "$output"
  expect "-o $output" 2 "linkmere-cli: --output: '$output' is relative to the current folder of drive C:; give the full path"$'\r\n'"Try 'linkmere-cli --help' for more information."
done
run "$program" --list-folders --favourites 'C:Favorites'
expect "--favourites C:Favorites" 2 "linkmere-cli: --favourites: 'C:Favorites' is relative to the current folder of drive C:; give the full path"$'\r\n'"Try 'linkmere-cli --help' for more information."
for output in 'page.htm:stream' 'pa?ge.htm' 'aux.htm' 'NUL.htm' 'links.'; do
  run "$program" --create --favourites "$favourites" -o "$output"
  expect "-o $output" 2 "linkmere-cli: The specified file name is not valid."
done
leftovers=$(find "$work" -maxdepth 1 \( -name 'C:*' -o -name '*stream*' -o -name 'pa\?ge*' -o -iname 'aux*' \
  -o -iname 'nul*' -o -name 'links*' \))
[ -n "$leftovers" ] && fail "refused names" "written: $leftovers"

# A folder is named as Windows matches names, letter case ignored, in a
# favourites folder and in a browser's bookmarks.
run "$program" --create --favourites "$favourites" -o cased.htm --folder computing --folder 'NEWS & SPORT'
expect_written "--folder in any case" cased.htm
grep -q '<H3>Computing</H3>' "$work/cased.htm" && grep -q '<H3>news &amp; sport</H3>' "$work/cased.htm" ||
  fail "--folder in any case" "the folders are not in the page"
local_app_data=$("$winepath" -u "$("$wine" cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")
chrome="$local_app_data/Google/Chrome/User Data/Default"
mkdir -p "$chrome"
printf '%s' '{"roots": {"bookmark_bar": {"children": [{"name": "A", "type": "url", "url": "http://a.example/"}],
  "name": "Bookmarks bar", "type": "folder"}, "other": {"children": [], "name": "Other bookmarks", "type": "folder"}},
  "version": 1}' >"$chrome/Bookmarks"
run "$program" --create --from chrome --folder 'bookmarks bar' -o chrome.htm
expect_written "--from chrome --folder in any case" chrome.htm
run "$program" --create --from chrome --folder Nowhere -o chrome.htm
expect "--from chrome --folder Nowhere" 2 "linkmere-cli: --folder: the browser's bookmarks have no folder 'Nowhere'"$'\r\n'"Try 'linkmere-cli --help' for more information."

# --list-sources keeps its three columns; why a file cannot be read goes to
# standard error, and nothing read at all is a refused input.
edge="$local_app_data/Microsoft/Edge/User Data/Default"
mkdir -p "$edge"
printf 'no bookmarks here' >"$edge/Bookmarks"
chrome_file=$(windows_path "$chrome/Bookmarks")
edge_file=$(windows_path "$edge/Bookmarks")
run "$program" --list-sources
expect "--list-sources" 0
printf 'chrome\t%s\t1 link\r\nedge\t%s\tcannot be read\r\n' "$chrome_file" "$edge_file" | cmp -s - "$work/out" ||
  fail "--list-sources" "standard output: $(cat "$work/out")"
{ [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF "linkmere-cli: \"$edge_file\" holds no favourites" "$work/err"; } ||
  fail "--list-sources" "standard error: $(cat "$work/err")"
rm -rf "$local_app_data/Google"
run "$program" --list-sources
expect "--list-sources, none read" 2
rm -rf "$local_app_data/Microsoft/Edge"

run "$program" --help
expect "--help" 0 ""
[ "$(head -n 1 "$work/out" | tr -d '\r')" = "Usage: linkmere-cli [--help | --version]" ] ||
  fail --help "first line: $(head -n 1 "$work/out")"
grep -q "Linkmere.exe opens the window" "$work/out" || fail --help "it does not say how the window is opened"
grep -q "With no argument" "$work/out" && fail --help "it offers the window with no argument"

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
echo "linkmere-cli.exe: the kept page, the stored choices, the default page, the exit statuses, names beyond the code page," \
  "names Windows keeps, devices, the forms of paths, folders in any case and the browsers' sources"
