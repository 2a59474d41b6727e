# Sourced by the real-window tests: polls (every 0.1 s, up to 30 s) until the command succeeds.
await() {
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ $tries -ge 300 ] && return 1
    sleep 0.1
  done
}

# The game's main window, by its title; empty while there is none.
main_window() { xdotool search --name '^Skidmoor$' 2>/dev/null | head -n 1; }
# The main window is WxH: the size a maximized one takes on a screen without a manager.
main_window_sized() { id=$(main_window) && [ -n "$id" ] && [ "$(xwininfo -id "$id" |
  awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h}')" = "$1" ]; }

# Closes the game (its process: $pid) through its main window's close box, which the program $1
# presses, and waits for it to end: with status 0, or the caller's fail.
closed_through_close_box() {
  "$1" "$(main_window)" || fail "could not ask the window to close"
  await sh -c "! kill -0 $pid 2>/dev/null" || fail "the close box did not end the game"
  wait "$pid"
  code=$?
  pid=
  [ "$code" -eq 0 ] || fail "the game ended with status $code"
}
