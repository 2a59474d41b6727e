#!/bin/sh
# With no display to open, the game says so and ends with exit code 1 instead of running unseen.
# Usage: frontend_no_display.sh GAME
game=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$game" 2>"$errors"
code=$?
if [ "$code" -ne 1 ]; then
  echo "frontend no display: exit code $code, expected 1 (124: still running after 10 s)" >&2
  cat "$errors" >&2
  exit 1
fi
if ! grep -q "^skidgame: cannot open the display: ." "$errors"; then
  echo "frontend no display: no message on standard error, got:" >&2
  cat "$errors" >&2
  exit 1
fi
echo "frontend no display: ok ($(cat "$errors"))"
