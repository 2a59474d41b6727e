#!/bin/sh
# The real game on a desktop of DPI dots per inch (xrdb's Xft.dpi), which shows each of the game's
# pixels as an N x N block: the maximized main window shows the main menu exactly as the script runner
# paints it on the logical screen, enlarged; a real click on "Training", on the last device pixel of
# the last logical pixel inside the button, opens the start panel.
# Usage (inside xvfb-run of the device screen): high_density.sh PLAIN_GAME SIM WINDOW_PICTURE DPI N LOGICAL_WxH
# (LOGICAL_WxH: the script runner's screen, whose height leaves out the menu bar)
game=$1 sim=$2 check=$3 dpi=$4 n=$5 logical=$6
work=$(mktemp -d)

fail() {
  echo "high density ($dpi dpi): $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
  exit 1
}

. "$(dirname "$0")/await.sh"

unset GDK_SCALE
echo "Xft.dpi: $dpi" | xrdb -merge || fail "xrdb could not load Xft.dpi"

# The pictures the game must show, from the script runner on the logical screen.
"$sim" --plain --seed 1 --screen "$logical" --data . - <<SCRIPT || fail "the script runner failed"
wait 12100
screenshot $work/menu.png
click BitBtn15
screenshot $work/start-panel.png
SCRIPT

# The window shows the screenshot FILE, or the given rectangle of it.
shows() {
  file=$1
  shift
  id=$(main_window) && [ -n "$id" ] && "$check" "$id" "$n" "$work/$file" "$@" 2>"$work/why"
}

"$game" &
pid=$!
await shows menu.png || fail "the main menu never showed as the script runner paints it, enlarged $n times: $(cat "$work/why")"
# Training (BitBtn15) lies at client (264..794, 280..344), below the 19-pixel menu bar.
xdotool mousemove $((794 * n + n - 1)) $(((19 + 344) * n + n - 1)) click 1
# The race clock runs from here in real time: only the start panel (STR) can be compared.
await shows start-panel.png 240 195 585 321 || fail "a click on Training did not open the start panel: $(cat "$work/why")"
kill "$pid"
rm -rf "$work"
echo "high density ($dpi dpi): ok"
