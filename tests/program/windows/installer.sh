#!/usr/bin/env bash
# The setup file in a fresh Wine prefix of its own, on a display: a silent
# install puts the programs into Program Files, the Start-menu shortcut, the
# entry of Add or Remove Programs (with its size, version, publisher and
# icon) and the folder on the user's PATH in place; the installed
# linkmere-cli.exe starts and, with no --output, writes its page into the
# profile folder, never beside itself. An upgrade while Linkmere runs closes
# its window (which keeps its choices) and replaces the programs; one that
# will not close, or a program still in use, stops it with a failure status
# and nothing changed. A silent uninstall removes it all, the PATH's entry
# too; /NOPATH leaves the PATH alone.
# Usage: installer.sh <wine> <setup.exe> <source folder> <version> <Linkmere.exe> <stand_in.exe>
set -uo pipefail
wine=$1 setup=$2 source=$3 version=$4 window_program=$5 stand_in=$6
# Wine's own tools lie beside it.
winepath=$(dirname "$wine")/winepath
wineserver=$(dirname "$wine")/wineserver

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/linkmere-setup.XXXXXX")
# Wine's menu builder would put the Start-menu shortcut into this machine's own menus.
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
export WINEPREFIX WINEDLLOVERRIDES
cleanup() {
  "$wineserver" -k 2>/dev/null || true  # this prefix's server only
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL ($1): $2" >&2; failures=$((failures + 1)); }

"$wine" cmd /c exit >/dev/null 2>&1
drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/Linkmere"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Linkmere.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Linkmere'
programs=(Linkmere.exe linkmere-cli.exe Uninstall.exe)

# The user's own PATH, which the setup adds its folder to and takes it off again.
user_path='C:\Tools'
"$wine" reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$user_path" /f >/dev/null 2>&1
path_is() {
  local found
  found=$("$wine" reg query 'HKCU\Environment' /v Path 2>/dev/null | tr -d '\r' | sed -n 's/^ *Path *REG_[A-Z_]* *//p')
  [ "$found" = "$1" ] || fail "$2" "the user's PATH is '$found', not '$1'"
}
installed_path="$user_path;C:\Program Files\Linkmere"

# run_setup <arguments...>: runs the setup file; sets status.
run_setup() {
  timeout 120 "$wine" "$setup" "$@"
  status=$?
}

run_setup /S
[ "$status" -eq 0 ] || fail install "status $status"
for program in "${programs[@]}"; do
  [ -f "$folder/$program" ] || fail install "no $program in Program Files"
done
[ -f "$shortcut" ] || fail install "no Start-menu shortcut"
"$wine" reg query "$uninstall_key" /reg:64 >"$WINEPREFIX/entry" 2>&1 || fail install "no uninstall entry"
for value in "DisplayName *REG_SZ *Linkmere" "DisplayVersion *REG_SZ *$version" \
  'UninstallString *REG_SZ *"C:\\Program Files\\Linkmere\\Uninstall.exe"$' \
  'QuietUninstallString *REG_SZ *"C:\\Program Files\\Linkmere\\Uninstall.exe" /S' \
  'InstallLocation *REG_SZ *C:\\Program Files\\Linkmere' "Publisher *REG_SZ *[^ ]" \
  'DisplayIcon *REG_SZ *C:\\Program Files\\Linkmere\\Linkmere.exe,0$' 'EstimatedSize *REG_DWORD *0x[0-9a-f]*[1-9a-f]' \
  "VersionMajor *REG_DWORD *0x${version%%.*}\$"; do
  tr -d '\r' <"$WINEPREFIX/entry" | grep -Eq "^ +$value" || fail "uninstall entry" "no '$value' in: $(cat "$WINEPREFIX/entry")"
done

profile=$("$wine" cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')
profile_unix=$("$winepath" -u "$profile" 2>/dev/null)
favourites=$("$winepath" -w "$source/tests/fixtures/favourites-ascii")
timeout 120 "$wine" 'C:\Program Files\Linkmere\linkmere-cli.exe' --create --favourites "$favourites" \
  >"$WINEPREFIX/out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "installed program" "status $status: $(cat "$WINEPREFIX/out")"
[ -n "$profile_unix" ] && [ -s "$profile_unix/Favourites.htm" ] || fail "installed program" "no page in '$profile'"
[ -e "$folder/Favourites.htm" ] && fail "installed program" "a page beside the program"

path_is "$installed_path" install

# run_in_background <program> <arguments...>: started under Wine; sets pid.
run_in_background() {
  "$wine" "$@" >/dev/null 2>&1 &
  pid=$!
}
# Waits up to 30 s for it to end, then ends every program of the prefix.
end_background() {
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && "$wineserver" -k 2>/dev/null
  wait "$pid" 2>/dev/null
}
wait_for_window() {
  timeout 120 "$wine" "$stand_in" wait-window 60 || fail "$1" "no window of Linkmere came"
}
# Marks an installed program, so that its replacement shows.
mark() { printf 'old' >>"$folder/$1"; }
replaced() { cmp -s "$folder/$1" "$2"; }

# An upgrade while the window runs: the window is asked to close, keeps the
# user's choices as it goes, and the programs are replaced.
"$wine" reg delete 'HKCU\Software\Linkmere' /f >/dev/null 2>&1
mark Linkmere.exe
run_in_background 'C:\Program Files\Linkmere\Linkmere.exe'
wait_for_window "upgrade while running"
run_setup /S
[ "$status" -eq 0 ] || fail "upgrade while running" "status $status"
timeout 60 "$wine" "$stand_in" has-window && fail "upgrade while running" "the window is still there"
replaced Linkmere.exe "$window_program" || fail "upgrade while running" "Linkmere.exe was not replaced"
"$wine" reg query 'HKCU\Software\Linkmere\Defaults' /v Title >/dev/null 2>&1 ||
  fail "upgrade while running" "the window's choices were not kept"
end_background

# A window that will not close, and a program that is still in use (with
# no window), stop the setup with a failure status before it changes anything.
mark linkmere-cli.exe
cp "$folder/linkmere-cli.exe" "$WINEPREFIX/marked-cli.exe"
run_in_background "$stand_in" stubborn 300
wait_for_window "a window that will not close"
run_setup /S
[ "$status" -ne 0 ] || fail "a window that will not close" "status 0"
cmp -s "$folder/linkmere-cli.exe" "$WINEPREFIX/marked-cli.exe" ||
  fail "a window that will not close" "the programs were replaced"
"$wineserver" -k 2>/dev/null
end_background
cp "$stand_in" "$folder/linkmere-cli.exe"
run_in_background 'C:\Program Files\Linkmere\linkmere-cli.exe' busy 300
sleep 5  # it has started
mark Linkmere.exe
cp "$folder/Linkmere.exe" "$WINEPREFIX/marked-window.exe"
run_setup /S
[ "$status" -ne 0 ] || fail "a program still in use" "status 0"
cmp -s "$folder/Linkmere.exe" "$WINEPREFIX/marked-window.exe" || fail "a program still in use" "the programs were replaced"
"$wineserver" -k 2>/dev/null
end_background
run_setup /S
[ "$status" -eq 0 ] || fail "install again" "status $status"

# With _?= the uninstaller runs where it is and is waited for (otherwise it
# copies itself away and returns at once); it cannot remove itself then, so
# the caller removes it and the folder, as any caller of _?= does.
printf '@"C:\\Program Files\\Linkmere\\Uninstall.exe" /S _?=C:\\Program Files\\Linkmere\r\n' >"$drive_c/uninstall.cmd"
timeout 120 "$wine" cmd /c 'C:\uninstall.cmd' >/dev/null 2>&1
status=$?
[ "$status" -eq 0 ] || fail uninstall "status $status"
for program in "${programs[@]}"; do
  [ "$program" = Uninstall.exe ] && continue
  [ -e "$folder/$program" ] && fail uninstall "$program is still there"
done
[ -e "$shortcut" ] && fail uninstall "the Start-menu shortcut is still there"
"$wine" reg query "$uninstall_key" /reg:64 >/dev/null 2>&1 && fail uninstall "the uninstall entry is still there"
rm -f "$folder/Uninstall.exe"
rmdir "$folder" 2>/dev/null || fail uninstall "the folder holds more: $(ls -A "$folder")"
path_is "$user_path" uninstall

run_setup /S /NOPATH
[ "$status" -eq 0 ] || fail "/NOPATH" "status $status"
path_is "$user_path" "/NOPATH"

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
echo "setup: silent install, the PATH, the installed program's page in the profile folder, upgrades while Linkmere runs, silent uninstall"
