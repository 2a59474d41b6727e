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
