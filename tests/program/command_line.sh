#!/usr/bin/env bash
# The command line is answered with no display at all: --help and --version
# on standard output with status 0, a usage error on standard error with
# status 2.
# Usage: command_line.sh <program> <version>
set -uo pipefail
program=$1 version=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/linkmere-command-line.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL ($1): $2" >&2; failures=$((failures + 1)); }

# run <arguments...>: sets status; standard output and error in $work/out, $work/err.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_CONFIG_HOME="$work/config" \
    timeout 60 "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
}

run --help
[ "$status" -eq 0 ] || fail --help "status $status"
[ "$(head -n 1 "$work/out")" = "Usage: linkmere [--help | --version]" ] || fail --help "first line: $(head -n 1 "$work/out")"
[ -s "$work/err" ] && fail --help "standard error: $(cat "$work/err")"

run --version
[ "$status" -eq 0 ] || fail --version "status $status"
[ "$(head -n 1 "$work/out")" = "linkmere $version" ] || fail --version "first line: $(head -n 1 "$work/out")"
[ -s "$work/err" ] && fail --version "standard error: $(cat "$work/err")"

run --create --frobnicate
printf '%s\n' "linkmere: unknown option '--frobnicate'" "Try 'linkmere --help' for more information." >"$work/want"
[ "$status" -eq 2 ] || fail "usage error" "status $status"
cmp -s "$work/want" "$work/err" || fail "usage error" "standard error: $(cat "$work/err")"
[ -s "$work/out" ] && fail "usage error" "standard output: $(cat "$work/out")"

[ -e "$work/config" ] && fail "any case" "a settings folder was made"

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
echo "--help, --version and a usage error answered without a display"
