#!/usr/bin/env bash
# Fuzzes every reader of outside input with libFuzzer: the targets in fuzz/,
# built in build-fuzz/ with Debian's clang, AddressSanitizer and
# UndefinedBehaviorSanitizer.
#
# Usage: scripts/fuzz.sh check
#          Replays each target's corpus (fuzz/corpus/<target>/), then runs it
#          a fixed number of times from a fixed seed, so that the result
#          never depends on the clock. Installs clang and its run-time
#          libraries when missing; where they cannot be installed it says
#          "Fuzzing SKIPPED" and succeeds. The test command runs this.
#        scripts/fuzz.sh long [seconds per target]
#          Fuzzes each target for that long (600 s when not given), going on
#          from what earlier long runs found (build-fuzz/corpus/<target>/).
#          An input that breaks a target is saved in build-fuzz/findings/<target>/;
#          once the fault is mended, keep the input in fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
usage() {
  echo "Usage: scripts/fuzz.sh check | long [seconds per target]" >&2
  exit 2
}
case "$mode" in
  check) ;;
  long)
    seconds=${2:-600}
    [[ "$seconds" =~ ^[1-9][0-9]*$ ]] || usage
    ;;
  *) usage ;;
esac

# Each target with its runs in the check: some seconds' worth each.
targets=(shortcut:100000 store_keys:25000 create_checks:300000 page_writer:50000
  netscape_bookmarks:50000 chromium_bookmarks:100000 firefox_places:10000)
# Larger shortcut files take the reader's path past its first buffer; a
# database is a few pages of 4 KiB.
declare -A extra_options=([shortcut]="-dict=fuzz/shortcut.dict -max_len=10000"
  [netscape_bookmarks]="-dict=fuzz/netscape_bookmarks.dict -max_len=10000"
  [chromium_bookmarks]="-dict=fuzz/chromium_bookmarks.dict -max_len=10000"
  [firefox_places]="-max_len=65536")

scripts/install-deps.sh
if ! scripts/install-deps.sh clang; then
  echo "Fuzzing SKIPPED: clang could not be installed."
  exit 0
fi
# libFuzzer and the sanitizers' run-time come with the compiler's own version.
clang_major=$(clang -dumpversion | cut -d. -f1)
if ! scripts/install-deps.sh "libclang-rt-$clang_major-dev"; then
  echo "Fuzzing SKIPPED: libclang-rt-$clang_major-dev (libFuzzer for clang $clang_major) could not be installed."
  exit 0
fi

build=build-fuzz
mkdir -p "$build/logs"
executables=()
for entry in "${targets[@]}"; do executables+=("fuzz_${entry%%:*}"); done
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINKMERE_WERROR=ON \
  -DLINKMERE_FUZZ=ON -DLINKMERE_GUI=OFF -DLINKMERE_TESTS=OFF >/dev/null
if ! cmake --build "$build" --parallel "$(nproc)" --target "${executables[@]}" >"$build/logs/build.log" 2>&1; then
  cat "$build/logs/build.log"
  echo "Fuzzing FAILED: the fuzz targets did not build."
  exit 1
fi

# The targets' temporary files go where writing costs no disk flush.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export UBSAN_OPTIONS=print_stacktrace=1

# Runs one target, its output kept in a log; on a finding shows the log's end and fails.
run_target() {
  local target=$1 log=$2
  shift 2
  # shellcheck disable=SC2086 # the extra options are words on purpose
  if ! "$build/fuzz/fuzz_$target" ${extra_options[$target]:-} "$@" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$target FAILED: see $log; the input is in $build/findings/$target/"
    return 1
  fi
}

# The number of runs a finished libFuzzer run reports.
runs_made() { sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "$1"; }

failed=0
for entry in "${targets[@]}"; do
  target=${entry%%:*}
  runs=${entry#*:}
  corpus=fuzz/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$findings"
  if [ "$mode" = check ]; then
    # New inputs go to a fresh folder, so that every check starts from the
    # same corpus and the committed one stays as it is.
    scratch=$build/check-corpus/$target
    rm -rf "$scratch"
    mkdir -p "$scratch"
    started=$SECONDS
    run_target "$target" "$build/logs/$target-replay.log" -artifact_prefix="$findings/" "$corpus"/* || { failed=1; continue; }
    run_target "$target" "$build/logs/$target-check.log" -seed=1 -runs="$runs" -artifact_prefix="$findings/" \
      "$scratch" "$corpus" || { failed=1; continue; }
    echo "fuzz_$target: $(find "$corpus" -type f | wc -l) corpus inputs replayed, $(runs_made "$build/logs/$target-check.log") from seed 1, no finding ($((SECONDS - started)) s)"
  else
    kept=$build/corpus/$target
    mkdir -p "$kept"
    echo "fuzz_$target: fuzzing for $seconds s..."
    run_target "$target" "$build/logs/$target-long.log" -max_total_time="$seconds" -artifact_prefix="$findings/" \
      "$kept" "$corpus" || { failed=1; continue; }
    echo "fuzz_$target: $(runs_made "$build/logs/$target-long.log"), no finding"
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "Fuzzing FAILED"
  exit 1
fi
echo "Fuzzing passed"
