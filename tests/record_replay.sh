#!/bin/sh
# A session played in the real window is recorded and replayed by the script runner: xdotool plays
# Training (Training and Start clicked, Insert, Ctrl+Insert and Delete held, Insert held down as a
# player holds it, its repeats coming from the X server, Tab and Space on a button), the window is
# closed and the game ends with status 0; the recording holds the held key's repeats, the runner
# replays it with status 0, and the same recording with the car's end position altered fails with
# status 1.
# Usage (inside a 1280x1024 xvfb-run): record_replay.sh PLAIN_GAME SIM SEND_WM_DELETE
game=$1 sim=$2 close=$3
work=$(mktemp -d)

fail() {
  echo "record and replay: $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -f "$work/session.scn" ] && tail -n 30 "$work/session.scn" >&2
  rm -rf "$work"
  exit 1
}

. "$(dirname "$0")/await.sh"

hold() { xdotool key --delay 33 --repeat "$2" "$1"; }

"$game" --record "$work/session.scn" &
pid=$!
await main_window_sized 1280x1024 || fail "the intro never maximized the main window"
sleep 8.5                          # past the intro: the main menu
xdotool mousemove 529 331 click 1  # Training
sleep 0.3
xdotool mousemove 540 487 click 1  # Start
sleep 1.5
hold Insert 30
hold ctrl+Insert 15
hold Delete 15
xdotool keydown Insert             # the server repeats it after 660 ms, 25 times a second
sleep 1.5
xdotool keyup Insert
xdotool key Tab key space          # the first stop is a button: Space presses it
hold Insert 10
sleep 0.5
closed_through_close_box "$close"

grep -q '^keydown ctrl+Insert$' "$work/session.scn" || fail "the recording holds no Ctrl+Insert"
grep -q '^close$' "$work/session.scn" || fail "the recording does not end with the close box"
# 40 presses typed and some 20 repeats of the held one
presses=$(grep -c '^keydown Insert$' "$work/session.scn")
[ "$presses" -ge 50 ] || fail "the recording holds $presses presses of Insert: the held key's repeats were lost"
"$sim" --data . "$work/session.scn" || fail "the runner did not replay the recording (status $?)"

left=$(sed -n 's/^expect v1.Left == //p' "$work/session.scn")
sed "s/^expect v1.Left == .*/expect v1.Left == $((left + 1))/" "$work/session.scn" > "$work/altered.scn"
"$sim" --data . "$work/altered.scn" 2>"$work/why"
code=$?
[ "$code" -eq 1 ] || fail "an altered car position replayed with status $code, not 1: $(cat "$work/why")"
rm -rf "$work"
echo "record and replay: ok"
