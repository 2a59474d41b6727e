#!/bin/sh
# The real game in a virtual X server with no window manager: its two windows appear at their stored
# places and sizes, the intro maximizes the main window, and asking the main window to close (as its
# close box does) ends the program with exit code 0.
# Usage (inside xvfb-run): frontend_smoke.sh GAME SEND_WM_DELETE
game=$1
close=$2

fail() {
  echo "frontend smoke: $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

# Polls (every 0.1 s, up to 30 s) until the command succeeds.
await() {
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ $tries -ge 300 ] && return 1
    sleep 0.1
  done
}

window_of() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }
geometry_of() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h "+" x "+" y}'; }
has_window() { [ -n "$(window_of "$1")" ]; }
main_is() { [ "$(geometry_of "$(window_of Skidmoor)")" = "$1" ]; }

"$game" &
pid=$!

await has_window Skidmoor || fail "the main window never appeared"
await has_window Scaling || fail "the scaling window never appeared"
# The dialog-framed start window: a 170 x 46 client area below a 19-pixel menu bar, at (5, 624).
main_is "170x65+5+624" || fail "main window at $(geometry_of "$(window_of Skidmoor)"), expected 170x65+5+624"
scaling=$(geometry_of "$(window_of Scaling)")
[ "$scaling" = "439x305+1+0" ] || fail "scaling window at $scaling, expected 439x305+1+0"

# Four seconds in, the intro makes the main window fill the screen (1280 x 1024 by xvfb-run's default).
await main_is "1280x1024+0+0" || fail "the intro never maximized the main window: $(geometry_of "$(window_of Skidmoor)")"
kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"

"$close" "$(window_of Skidmoor)" || fail "could not send the close request"
wait "$pid"
code=$?
pid=
[ "$code" -eq 0 ] || fail "exit code $code after closing the main window"
echo "frontend smoke: ok"
