#!/usr/bin/env bash
# The setup file in a fresh Wine prefix of its own: a silent install puts the
# programs into Program Files, the Start-menu shortcut and the entry of Add or Remove Programs in place; the installed
# linkmere-cli.exe starts and, with no --output, writes its page into the
# profile folder, never beside itself; a silent uninstall removes them all.
# Usage: installer.sh <wine> <setup.exe> <source folder> <version>
set -uo pipefail
wine=$1 setup=$2 source=$3 version=$4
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

timeout 120 "$wine" "$setup" /S
status=$?
[ "$status" -eq 0 ] || fail install "status $status"
for program in "${programs[@]}"; do
  [ -f "$folder/$program" ] || fail install "no $program in Program Files"
done
[ -f "$shortcut" ] || fail install "no Start-menu shortcut"
"$wine" reg query "$uninstall_key" /reg:64 >"$WINEPREFIX/entry" 2>&1 || fail install "no uninstall entry"
for value in "DisplayName *REG_SZ *Linkmere" "DisplayVersion *REG_SZ *$version" \
  'UninstallString *REG_SZ *"C:\\Program Files\\Linkmere\\Uninstall.exe"$' \
  'QuietUninstallString *REG_SZ *"C:\\Program Files\\Linkmere\\Uninstall.exe" /S' \
  'InstallLocation *REG_SZ *C:\\Program Files\\Linkmere' "Publisher *REG_SZ *[^ ]"; do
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

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
echo "setup: silent install, the installed program's page in the profile folder, silent uninstall"
