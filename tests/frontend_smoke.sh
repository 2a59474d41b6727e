#!/bin/sh
# The real game in a virtual X server of 1280 x 1024, with no window manager or under openbox:
#  - its two windows open with their frames at their stored places (the scaling window's stored
#    439 x 305 is its outer size: a 431 x 279 client area), the dialog frame offers no minimize or
#    maximize, and the close box (WM_DELETE_WINDOW) ends the program with exit code 0;
#  - the intro's borderless maximized window covers the screen exactly; "bs Single" with
#    "ws Maximized" from the options panel keeps the whole frame on screen (under a window manager,
#    which holds it maximized, also once the tool window style has it mapped again); the main
#    menu's Exit ends the program with exit code 0.
# Usage (inside xvfb-run): frontend_smoke.sh GAME SEND_WM_DELETE none|openbox
game=$1
close=$2
manager=$3
width=1280 height=1024  # the screen the test gives xvfb-run

fail() {
  echo "frontend smoke ($manager): $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  exit 1
}

. "$(dirname "$0")/await.sh"

window_of() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_of "$1")" ]; }
# xwininfo and xprop of a window by its name; nothing while it cannot be found (for a moment while
# the window manager reframes it), as xwininfo without a window waits for a click.
info_of() { id=$(window_of "$1") && [ -n "$id" ] && xwininfo -id "$id"; }
prop_of() { id=$(window_of "$1") && [ -n "$id" ] && xprop -id "$id" "$2"; }
# The client area as WxH+X+Y, and the place of the frame around it.
client_of() { info_of "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h "+" x "+" y}'; }
extents_of() { prop_of "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)/\1 \2 \3 \4/p'; }
frame_place_of() {
  set -- $(client_of "$1" | tr 'x+' '  ') $(extents_of "$1")
  echo "+$(($3 - ${5:-0}))+$(($4 - ${7:-0}))"
}
# The Motif hints' functions: 8 minimize, 16 maximize.
motif_functions_of() { prop_of "$1" _MOTIF_WM_HINTS | sed -n 's/.*= *[^,]*, *\([^,]*\),.*/\1/p'; }
window_type_of() { prop_of "$1" _NET_WM_WINDOW_TYPE | sed -n 's/.*= *//p'; }
main_is_tool() { window_type_of Skidmoor | grep -q UTILITY; }
framed() { [ -z "$wm" ] || [ -n "$(extents_of "$1")" ]; }
main_is() { [ "$(client_of Skidmoor)" = "$1" ]; }
unmapped() { info_of "$1" | grep -q IsUnMapped; }
size_of() { client_of "$1" | cut -d+ -f1; }
placed() { [ "$(size_of "$1")" = "$2" ] && [ "$(frame_place_of "$1")" = "$3" ]; }
state_of() { prop_of "$1" _NET_WM_STATE; }
# Held maximized by the window manager, with a caption, the whole frame on the screen.
maximized_with_caption() {
  state_of Skidmoor | grep -q MAXIMIZED_VERT.*MAXIMIZED_HORZ || return 1
  set -- $(client_of Skidmoor | tr 'x+' '  ') $(extents_of Skidmoor)
  [ "${7:-0}" -gt 0 ] && [ $(($3 - ${5:-0})) -ge 0 ] && [ $(($4 - ${7:-0})) -ge 0 ] &&
    [ $(($3 + $1 + ${6:-0})) -le $width ] && [ $(($4 + $2 + ${8:-0})) -le $height ]
}
manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
# Clicks a point of the main window's client area (below the 19-pixel menu bar).
click() {
  set -- "$1" "$2" $(client_of Skidmoor | tr 'x+' '  ')
  xdotool mousemove $(($5 + $1)) $(($6 + 19 + $2)) click 1
  sleep 0.3
}
ends_with_zero() {
  wait "$pid"
  code=$?
  pid=
  [ "$code" -eq 0 ] || fail "exit code $code after $1"
}

if [ "$manager" = openbox ]; then
  openbox >/dev/null 2>&1 &
  wm=$!
  await manager_runs || fail "openbox did not start"
fi

# 1. The windows at their stored places, then the close box.
"$game" &
pid=$!
await has_window Skidmoor || fail "the main window never appeared"
await has_window Scaling || fail "the scaling window never appeared"
await framed Skidmoor && await framed Scaling || fail "the window manager never framed the windows"
# The dialog-framed start window: a 170 x 46 client area below a 19-pixel menu bar, its frame at (5, 624).
await placed Skidmoor 170x65 +5+624 ||
  fail "main window $(size_of Skidmoor) with its frame at $(frame_place_of Skidmoor), expected 170x65 at +5+624"
await placed Scaling 431x279 +1+0 ||
  fail "scaling window $(size_of Scaling) with its frame at $(frame_place_of Scaling), expected 431x279 at +1+0"
functions=$(motif_functions_of Skidmoor)
[ -n "$functions" ] && [ $((functions & 24)) -eq 0 ] || fail "the dialog frame offers minimize or maximize: functions $functions"
if [ -n "$wm" ]; then wmctrl -c Skidmoor; else "$close" "$(window_of Skidmoor)"; fi || fail "could not send the close request"
ends_with_zero "closing the main window"

# 2. The intro fills the screen; the options make a framed maximized window; Exit.
"$game" &
pid=$!
await has_window Skidmoor || fail "the main window never appeared"
await main_is "${width}x$height+0+0" || fail "the intro never made the main window cover the screen: $(client_of Skidmoor)"
await unmapped Scaling || fail "the scaling window never hid"  # until 4.3 s it lies over the main window
click 53 28     # Skip Intro
click 529 400   # Options
click 664 376   # bs Single
click 664 472   # ws Maximized
click 712 576   # OK
if [ -n "$wm" ]; then
  await maximized_with_caption ||
    fail "bs Single, ws Maximized: $(client_of Skidmoor), frame $(extents_of Skidmoor), $(state_of Skidmoor)"
  # A tool window's frame: the manager reads the window type only on mapping, and mapping again
  # must keep the window maximized.
  click 529 400   # Options
  click 664 320   # Simple A 01: bsToolWindow
  click 712 576   # OK
  await main_is_tool || fail "no tool window type: $(window_type_of Skidmoor)"
  await maximized_with_caption ||
    fail "bs ToolWindow, ws Maximized: $(client_of Skidmoor), frame $(extents_of Skidmoor), $(state_of Skidmoor)"
else
  await main_is "${width}x$height+0+0" || fail "the maximized main window at $(client_of Skidmoor), expected the screen"
fi
kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
click 528 592   # Exit
ends_with_zero "Exit"

[ -n "$wm" ] && kill "$wm"
echo "frontend smoke ($manager): ok"
