#!/bin/sh
# Where the game finds no display it can play on, it says why in one line of its own, nothing before
# or after it (SDL and libwayland-client print nothing), and ends with status 1: it neither runs
# unseen nor crashes (SDL 2.26 crashes on a Wayland compositor without a seat).
# Usage: display_errors.sh GAME CASE
game=$1 case=$2
work=$(mktemp -d)
mkdir -m 700 "$work/run"

fail() {
  echo "display errors ($case): $*" >&2
  [ -n "$weston" ] && kill "$weston" 2>/dev/null
  rm -rf "$work"
  exit 1
}

. "$(dirname "$0")/await.sh"

# Each case: the environment the game gets and the reason it must give.
case $case in
  no-display) set -- -u DISPLAY -u WAYLAND_DISPLAY
    reason="neither DISPLAY nor WAYLAND_DISPLAY is set" ;;
  x-server-gone) set -- -u WAYLAND_DISPLAY DISPLAY=:4242
    reason="no X server answers at DISPLAY=:4242" ;;
  named-drivers) set -- -u WAYLAND_DISPLAY DISPLAY=:4242 SDL_VIDEODRIVER=bogus,x11
    reason="bogus: bogus not available; no X server answers at DISPLAY=:4242" ;;
  no-runtime-dir) set -- -u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0
    reason="XDG_RUNTIME_DIR is not set, so WAYLAND_DISPLAY=wayland-0 cannot be found" ;;
  no-compositor) set -- -u DISPLAY XDG_RUNTIME_DIR="$work/run" WAYLAND_DISPLAY=nobody-here
    reason="no Wayland compositor answers at WAYLAND_DISPLAY=nobody-here" ;;
  # weston's headless backend has no seat: no keyboard, no pointer.
  seatless-compositor) set -- -u DISPLAY XDG_RUNTIME_DIR="$work/run" WAYLAND_DISPLAY=skid-seatless
    reason="the Wayland compositor at WAYLAND_DISPLAY=skid-seatless has no seat (no keyboard or pointer to play with)"
    XDG_RUNTIME_DIR=$work/run weston --backend=headless-backend.so --socket=skid-seatless --log="$work/weston.log" &
    weston=$!
    await test -S "$work/run/skid-seatless" || fail "weston did not start" ;;
  *) fail "unknown case" ;;
esac

env -u SDL_VIDEODRIVER "$@" timeout 10 "$game" 2>"$work/errors"
status=$?
[ -n "$weston" ] && kill "$weston"
[ "$status" -eq 1 ] || fail "exit status $status, expected 1 (124: still running after 10 s; 139: a crash)"
[ "$(cat "$work/errors")" = "skidgame: cannot open the display: $reason" ] ||
  fail "standard error, expected the one line of the reason: $(cat "$work/errors")"
rm -rf "$work"
echo "display errors ($case): ok"
