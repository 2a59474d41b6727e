#!/bin/sh
# The real game driven with a keyboard that has no Insert key: in a training race the Right arrow,
# held as a player holds it, drives the car off its start, as Insert does in the script runner.
# Usage (inside a 1280x1024 xvfb-run): keyboard_drive.sh PLAIN_GAME SIM WINDOW_PICTURE
game=$1 sim=$2 check=$3
work=$(mktemp -d)

fail() {
  echo "keyboard drive: $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
  exit 1
}

. "$(dirname "$0")/await.sh"

# The car standing at its start, and the start empty once it drove off, as the script runner paints them.
"$sim" --plain --seed 1 --screen 1280x1005 --data . - <<SCRIPT || fail "the script runner failed"
wait 12100
screenshot $work/menu.png
click BitBtn15
click BitBtn17
wait 2500
screenshot $work/start.png
hold Insert 1000
screenshot $work/driven.png
SCRIPT

# The window shows the screenshot FILE, or the given rectangle of it (picture pixels, menu bar included).
shows() {
  file=$1
  shift
  id=$(main_window) && [ -n "$id" ] && "$check" "$id" 1 "$work/$file" "$@" 2>"$work/why"
}
# Where the car stands at the start: v1 at (16, 502) on the playfield, which lies at (8, 40).
car_start="24 561 33 33"

"$game" &
pid=$!
await shows menu.png || fail "the main menu never showed: $(cat "$work/why")"
xdotool mousemove 529 331 click 1  # Training
sleep 0.3
xdotool mousemove 540 487 click 1  # Start
await shows start.png $car_start || fail "the car never stood at its start: $(cat "$work/why")"
xdotool key --delay 33 --repeat 30 Right
await shows driven.png $car_start || fail "the Right arrow did not drive the car off its start: $(cat "$work/why")"
kill "$pid"
rm -rf "$work"
echo "keyboard drive: ok"
