#!/bin/sh
# The script runner's output goes to a pipe whose reader has gone before it writes: the write fails,
# and the run ends with status 2 and a message, never silently by SIGPIPE (status 141).
# Usage: sim_closed_output.sh SKIDGAME_SIM
sim=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/script" "$dir/out"

# The runner's shell opens the output first, which waits for a reader, then the script.
"$sim" --plain - >"$dir/out" <"$dir/script" 2>"$dir/errors" &
pid=$!
exec 4<"$dir/out"  # the reader comes ...
exec 4<&-          # ... and goes before the runner has its script
echo "print v1.Left" >"$dir/script"
wait "$pid"
code=$?
if [ "$code" -ne 2 ] || ! grep -q "^skidgame-sim: cannot write the output" "$dir/errors"; then
  echo "sim closed output: exit code $code (141: SIGPIPE), standard error: $(cat "$dir/errors")" >&2
  exit 1
fi
echo "sim closed output: ok"
