#!/bin/sh
# The real game on an 800 x 600 screen, where the panels reach past the maximized main window: a real
# mouse scrolls the view to reach "Menu" during level play, then scrolls down to "Exit" on the main
# menu, which it can click only if the menu is showing again; the game ends with status 0.
# Usage (inside an 800x600 xvfb-run): small_screen_scroll.sh GAME
game=$1

fail() {
  echo "small screen: $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

. "$(dirname "$0")/await.sh"

running() { kill -0 "$pid" 2>/dev/null || fail "the game ended before $1"; }

# A click at a pixel of the window (the menu bar is the top 19 rows), then time for the game to answer.
click() {
  xdotool mousemove --window "$(main_window)" "$1" "$2" click 1
  sleep 0.5
}

"$game" &
pid=$!
await main_window_sized 800x600 || fail "the intro never maximized the main window"
sleep 0.5

# The client area is 783 x 564: 800 x 581 below the menu bar, less the two 17-pixel bars.
click 53 47     # Skip Intro
running "Start levels"
click 528 251   # Start levels
click 540 487   # Start
running "scrolling"
click 700 591   # the horizontal bar's track right of its thumb: a page, to the right end (250)
click 707 39    # "Menu" at 920 + 37 - 250
click 791 540   # the vertical bar's track below its thumb: a page, to the bottom end (133)
click 278 478   # "Exit" of the main menu at (528 - 250, 592 - 133)

await sh -c "! kill -0 $pid 2>/dev/null" || fail "Exit was not reached: the main menu did not show again"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
echo "small screen: ok"
