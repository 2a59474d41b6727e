#!/bin/sh
# The player sees the game's errors (run inside xvfb-run, from the folder that holds Data/):
#  1. A timer handler that fails at every tick: one error box shows and the game goes on under it
#     (the intro still makes the main window cover the screen); SIGTERM ends the game with exit
#     code 0 while the box shows, and the box goes with it.
#  2. The same, ended by the main window's close box.
#  3. Once the player closes the box, the handler goes on failing without another box.
#  4. A broken icon ends the full game: a box says why and waits for the player; then exit code 1,
#     and the reason on standard error.
# Usage: visible_errors.sh FAILING_JET FULL_GAME SEND_WM_DELETE
failing=$1
full=$2
close=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "visible errors: $*" >&2
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  exit 1
}

. "$(dirname "$0")/await.sh"

# Every window called Skidmoor: the main window and the error box. The box names itself in
# UTF-8, which xdotool's search does not read.
skidmoor_windows() { xwininfo -root -tree | awk '/^ *0x[0-9a-f]* "Skidmoor":/{print $1}'; }
named() { skidmoor_windows | wc -l; }
shows() { [ "$(named)" -eq "$1" ]; }
box() {
  for id in $(skidmoor_windows); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q DIALOG && echo "$id"
  done
}
has_box() { [ -n "$(box)" ]; }
main_covers_screen() { xwininfo -id "$(main_window)" | grep -q "Width: 1280"; }
gone() { ! kill -0 "$pid" 2>/dev/null; }
ends_with() {
  await gone || fail "$2: the game did not end"
  wait "$pid"
  code=$?
  pid=
  [ "$code" -eq "$1" ] || fail "$2: exit code $code, expected $1"
  await shows 0 || fail "$2: $(named) windows called Skidmoor remain"
}
start_failing() {
  "$failing" 2>/dev/null &
  pid=$!
  await has_box || fail "no error box for the failing handler"
}

# 1. SIGTERM with the box up.
start_failing
await main_covers_screen || fail "the game stood still under the error box"
shows 2 || fail "$(named) windows called Skidmoor, expected the main window and one box"
kill -TERM "$pid"
ends_with 0 "SIGTERM with the box up"

# 2. The close box with the box up.
start_failing
"$close" "$(main_window)" || fail "could not send the close request"
ends_with 0 "the close box with the error box up"

# 3. The box closed: the handler goes on failing, every 300 ms, without another box.
start_failing
xdotool key --window "$(box)" Return
await shows 1 || fail "the error box did not close"
sleep 2
shows 1 || fail "another error box: $(named) windows called Skidmoor"
kill -TERM "$pid"
ends_with 0 "SIGTERM after the box"

# 4. A broken icon ends the full game, with a box.
cp -r Data td.wav "$work"
echo "not an icon" >"$work/Data/fushb.ico"
(cd "$work" && exec "$full" 2>"$work/errors") &
pid=$!
await has_box || fail "no box for the broken icon"
sleep 1
gone && fail "the game ended before the player closed the box"
xdotool key --window "$(box)" Return
ends_with 1 "the broken icon"
grep -q "^skidgame: cannot load icon Data/fushb.ico" "$work/errors" || fail "standard error: $(cat "$work/errors")"
echo "visible errors: ok"
