#!/bin/sh
# Typing in a real window, as a player on an international keyboard does: the keyboard alone opens
# the codes panel and tabs into its first field, then types plain letters, takes one back with
# Backspace, and types two dead-key sequences and a third-level key. The dead keys compose through the locale's own Compose table (acute and c
# make the Polish c-acute there, a c-cedilla in the Latin-1 table of the C locale), and each
# character typed reaches the field once. What reached the field is read back by replaying the
# session's recording in the script runner.
# Usage (inside a 1280x1024 xvfb-run): typed_text.sh PLAIN_GAME SIM SEND_WM_DELETE
game=$1 sim=$2 close=$3
work=$(mktemp -d)

fail() {
  echo "typed text: $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -f "$work/session.scn" ] && grep '^text ' "$work/session.scn" >&2
  rm -rf "$work"
  exit 1
}

. "$(dirname "$0")/await.sh"

tabs() { xdotool key --delay 40 --repeat "$1" Tab; }

# US international: the apostrophe key is a dead acute, Right Alt the third level (Right Alt and 5: the euro).
setxkbmap -layout us -variant intl || fail "cannot set the keyboard layout"
export LC_ALL=C.UTF-8
unset XMODIFIERS XCOMPOSEFILE
"$game" --record "$work/session.scn" &
pid=$!
await main_window_sized 1280x1024 || fail "the intro never maximized the main window"
sleep 8.5                          # past the intro: the main menu
tabs 3 && xdotool key space        # Option:
sleep 0.3
tabs 11 && xdotool key space       # Code, on the options panel
sleep 0.3
tabs 10                            # the Game Code field, selected
sleep 0.3
xdotool type --delay 60 "Carx"
xdotool key --delay 60 BackSpace dead_acute e dead_acute c ISO_Level3_Shift+5
sleep 0.5
closed_through_close_box "$close"

echo 'expect Edit1.Text == "Caréć€"' >> "$work/session.scn"
"$sim" --data . "$work/session.scn" 2>"$work/why" || fail "the field did not get the typed text: $(cat "$work/why")"
rm -rf "$work"
echo "typed text: ok"
