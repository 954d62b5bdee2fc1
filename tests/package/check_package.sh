#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a temporary
# folder and checks the files it holds and what it depends on.
# Usage: check_package.sh <build folder> <source folder> <version> <with PNG icon: 0|1> <desktop id>
set -euo pipefail
build=$1 source=$2 version=$3 with_png=$4 id=$5

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in cpack dpkg dpkg-deb dpkg-shlibdeps appstreamcli readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/linkmere-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

# CPack builds whatever is out of date before it installs into its staging folder.
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack could not build the package"
fi

arch=$(dpkg --print-architecture)
deb="$work/out/linkmere_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(cd "$work/out" && echo *.deb)"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# Exactly these files: nothing missing, nothing of the build's leaking in.
expected=(
  usr/bin/linkmere
  usr/bin/linkmere-window
  "usr/share/applications/$id.desktop"
  usr/share/bash-completion/completions/linkmere
  usr/share/doc/linkmere/README.md
  usr/share/doc/linkmere/copyright
  usr/share/icons/hicolor/scalable/apps/linkmere.svg
  usr/share/man/man1/linkmere.1.gz
  "usr/share/metainfo/$id.metainfo.xml"
)
if [ "$with_png" = 1 ]; then
  expected+=(usr/share/icons/hicolor/48x48/apps/linkmere.png)
fi
actual=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
  fail "the package's files differ from the expected list (< expected, > found)"
fi

program="$root/usr/bin/linkmere"
[ -x "$program" ] || fail "usr/bin/linkmere is not executable"
[ "$(head -c 4 "$program" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "usr/bin/linkmere is not a program"

# The command line starts without the window's libraries: those are the
# window program's alone.
readelf -d "$program" | grep -Eq 'NEEDED.*libQt6(Gui|Widgets)' && fail "usr/bin/linkmere loads the window's libraries"
readelf -d "$root/usr/bin/linkmere-window" | grep -Eq 'NEEDED.*libQt6Widgets' ||
  fail "usr/bin/linkmere-window is not the window's program"

# The packaged program answers the command line with no display at all.
first_line=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version | head -n 1)
[ "$first_line" = "linkmere $version" ] || fail "usr/bin/linkmere --version says '$first_line'"

# ... and makes a page with no display, from the favourites in the home
# folder, as a timer or an SSH session would.
home="$work/home"
mkdir -p "$home"
ln -s "$source/examples/Favorites" "$home/Favorites"
if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  "$program" --create -o "$home/fav.htm" >"$work/create.out" 2>"$work/create.err"; then
  cat "$work/create.err" >&2
  fail "usr/bin/linkmere --create failed with no display"
fi
[ -s "$work/create.out" ] && fail "usr/bin/linkmere --create printed on standard output: $(cat "$work/create.out")"
grep -qx "linkmere: wrote [0-9]* links in [0-9]* folders to $home/fav.htm" "$work/create.err" ||
  fail "usr/bin/linkmere --create did not say what it wrote: $(cat "$work/create.err")"
[ "$(head -c 6 "$home/fav.htm")" = '<HTML>' ] && [ "$(tail -c 7 "$home/fav.htm")" = '</HTML>' ] ||
  fail "usr/bin/linkmere --create wrote no whole page"
grep -q '<H3>' "$home/fav.htm" || fail "the page made by usr/bin/linkmere --create has no folder"

same() { cmp -s "$1" "$2" || fail "$3 differs from $(basename "$1")"; }
same "$source/data/$id.desktop" "$root/usr/share/applications/$id.desktop" "the desktop entry"
same "$source/data/$id.metainfo.xml" "$root/usr/share/metainfo/$id.metainfo.xml" "the AppStream data"
same "$build/linkmere.bash-completion" "$root/usr/share/bash-completion/completions/linkmere" \
  "the bash completion"
same "$source/data/linkmere.svg" "$root/usr/share/icons/hicolor/scalable/apps/linkmere.svg" "the scalable icon"
same "$source/README.md" "$root/usr/share/doc/linkmere/README.md" "the README"
same "$source/LICENSE" "$root/usr/share/doc/linkmere/copyright" "the copyright file"

# The menu entry starts the program it installs and shows the icon it installs.
entry="$root/usr/share/applications/$id.desktop"
exec_command=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_command" = linkmere ] || fail "Exec is '$exec_command', not linkmere"
[ -x "$root/usr/bin/$exec_command" ] || fail "Exec=$exec_command is not in usr/bin"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon has no scalable icon"

if [ "$with_png" = 1 ]; then
  png="$root/usr/share/icons/hicolor/48x48/apps/$icon.png"
  # The signature, then the header chunk's width and height (big-endian).
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon.png is not a PNG"
  size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
  [ "$size" = 48x48 ] || fail "$icon.png is $size, not 48x48"
fi

# The manual page: gzipped, made from --help (its options and exit statuses),
# with the description and the files added.
man_page="$root/usr/share/man/man1/linkmere.1.gz"
gzip -t "$man_page" 2>/dev/null || fail "linkmere.1.gz is not gzipped"
man_text=$(gzip -dc "$man_page")
for wanted in '^\.SH NAME' '^\.SH SYNOPSIS' '^\.SH DESCRIPTION' '^\.SH FILES' '^\.SH COPYRIGHT' \
  'opens its window' '\\-\\-create' '\\-\\-types' 'Exit status' 'Linkmere\.conf' 'Favourites\.htm'; do
  grep -q -- "$wanted" <<<"$man_text" || fail "the manual page lacks $wanted"
done

# The AppStream data as installed: its id and launchable match the desktop
# entry beside it (offline: no address is fetched).
if ! appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1; then
  cat "$work/appstream.log" >&2
  fail "appstreamcli validate-tree refuses the installed AppStream data"
fi

# The control data as dpkg-deb -I shows it.
info=$(dpkg-deb -I "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[ "$(field Package)" = linkmere ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
for package in libqt6core6 libqt6widgets6 libqt6svg6 fonts-liberation libsqlite3-0; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

echo "linkmere_${version}_${arch}.deb holds ${#expected[@]} files; Depends: $depends"
