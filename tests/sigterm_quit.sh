#!/bin/sh
# The real game in a virtual X server ends on SIGTERM with exit code 0 and writes its tick log, as
# bench/peers needs: SDL makes the signal a quit event as it reads the display, and the game has it
# read the display only when there may be something to read. At the main menu nothing comes from
# the display at all, so there the signal alone must end the game, within seconds.
# Usage (inside xvfb-run): sigterm_quit.sh GAME
game=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

fail() {
  echo "sigterm quit: $*" >&2
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  exit 1
}

. "$(dirname "$0")/await.sh"

has_window() { [ -n "$(xdotool search --name '^Skidmoor$' 2>/dev/null)" ]; }
gone() { ! kill -0 "$pid" 2>/dev/null; }
gone_soon() {
  tries=0
  until gone; do
    tries=$((tries + 1))
    [ $tries -ge 50 ] && return 1
    sleep 0.1
  done
}

SKIDMOOR_TICK_LOG=$log "$game" &
pid=$!
await has_window || fail "the window never showed"
sleep 14  # past the twelve-second intro: the main menu, where the display stays silent
kill -TERM "$pid"
gone_soon || fail "SIGTERM did not end the game at the main menu"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"
ticks=$(wc -l < "$log")
[ "$ticks" -ge 10 ] || fail "only $ticks ticks logged"
exit 0
