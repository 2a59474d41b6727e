#!/usr/bin/env bash
# Runs each fuzz target of a fuzz build for SECONDS, one after the other. Each keeps its corpus
# (what it found worth keeping) in BUILD/fuzz/corpus/NAME across runs and writes an input that
# broke the game to BUILD/fuzz/findings/; the run fails when any target found one.
# usage: fuzz/run.sh BUILD SECONDS
set -uo pipefail
build=$(cd "$1" && pwd)
seconds=$2
project=$(cd "$(dirname "$0")/.." && pwd)

# target, its seed corpus, the largest input it is given: an icon of a few pictures, a sound's header
# with a little of its samples (the music files are cut to that; their sizes then lie, which is
# worth trying too: a sound costs what its header says it plays, and small inputs reach the
# header's corners many times faster), a long script.
targets=(
  "icon_fuzz icon 16384"
  "sound_fuzz sound 4096"
  "script_fuzz script 8192"
)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$project/tests/lsan.supp}
failed=()
for entry in "${targets[@]}"; do
  read -r name seeds max_len <<<"$entry"
  corpus=$build/fuzz/corpus/$name
  findings=$build/fuzz/findings
  mkdir -p "$corpus" "$findings"
  echo "== $name for ${seconds}s"
  # An input that takes more than ten seconds is a finding too ("timeout").
  "$build/fuzz/$name" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" "$corpus" "$build/fuzz/seeds/$seeds" \
    || failed+=("$name")
done
if ((${#failed[@]})); then
  echo "fuzz: ${failed[*]} found inputs that break the game: see $build/fuzz/findings/" >&2
  exit 1
fi
echo "fuzz: nothing found"
