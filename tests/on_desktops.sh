#!/bin/sh
# The real game on one Linux desktop, in a virtual X server of 1280 x 1024 of its own, as a new
# player meets it:
#  - a quiet start: each window shows painted from its first moment (the start window, and the
#    Scaling window, which opens minimized and shows at 0.5 s), the Scaling window never takes the
#    keyboard focus, and the game prints nothing at all;
#  - after the intro the main window covers the usable screen (the manager's work area; below
#    weston's panel) and shows the main menu exactly as the script runner paints it there;
#  - a click on Training opens the start panel: the mouse reaches what the picture shows;
#  - closed through the desktop (its close box's request; SIGTERM on Wayland, where nothing can ask
#    a borderless window to close), the game ends with status 0.
# A picture of the screen at the main menu goes to SHOTS/DESKTOP.png, what the desktop granted the
# main window to SHOTS/DESKTOP.txt.
# The deaf manager stands for the managers that grant no maximize: it says it runs and does nothing.
# Usage (inside xvfb-run):
#   on_desktops.sh DESKTOP GAME SIM WINDOW_PICTURE FIRST_SHOW SEND_WM_DELETE DEAF_MANAGER SHOTS
desktop=$1 game=$2 sim=$3 check=$4 first_show=$5 close=$6 deaf=$7 shots=$8
width=1280 height=1024  # the screen the game gets: the virtual X server, or weston's output in it
host=$DISPLAY           # the virtual X server, which shows weston's output as a window
work=$(mktemp -d)
mkdir -m 700 "$work/run"
# The desktops keep their settings and sockets here, apart from the player's and each other's.
export HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
# A sanitizer build reports the leaks it was told to pass over: the game is to print nothing.
[ -n "$LSAN_OPTIONS" ] && export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"

# The desktop runs in a process group of its own: its session bus, and what that bus started, go
# with it, where ending the first process alone (dbus-run-session) left them running.
stop_desktop() { [ -n "$desktop_pid" ] && kill -- "-$desktop_pid" 2>/dev/null; }

fail() {
  echo "desktop matrix ($desktop): $*" >&2
  [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  stop_desktop
  rm -rf "$work"
  exit 1
}

. "$(dirname "$0")/await.sh"

# The desktops: how each starts, how the player closes the game there, whether it leaves the
# keyboard focus where it is when the game shows a window, and what of the screen it leaves usable
# (the work area the manager announces, else weston's output below its 32-pixel panel). weston gives
# every window it maps the focus, whatever the window asks; its X11 manager keeps no client list for
# wmctrl, and its close box sends WM_DELETE_WINDOW.
weston="weston --backend=x11-backend.so --use-pixman --socket=skid-desktop --width=$width --height=$height"
weston="$weston --log=$work/weston.log"
case $desktop in
  none) start= closing=wm_delete keeps_focus=yes ;;
  deaf-manager) start=$deaf closing=wm_delete keeps_focus=yes ;;
  openbox) start=openbox closing=wmctrl keeps_focus=yes ;;
  xfwm4) start="dbus-run-session -- xfwm4 --compositor=off" closing=wmctrl keeps_focus=yes ;;
  icewm) start=icewm closing=wmctrl keeps_focus=yes ;;
  mutter) start="dbus-run-session -- mutter --x11 --replace" closing=wmctrl keeps_focus=yes ;;
  kwin) start="dbus-run-session -- kwin_x11" closing=wmctrl keeps_focus=yes ;;
  weston-xwayland) start="$weston --xwayland" closing=wm_delete keeps_focus=no ;;
  weston-wayland) start=$weston closing=sigterm keeps_focus=no ;;
  *) fail "unknown desktop" ;;
esac

manager_runs() { wmctrl -m >/dev/null 2>&1; }
weston_ready() { grep -q "launching '.*weston-desktop-shell'" "$work/weston.log" 2>/dev/null && panel_drawn; }
# weston's panel is drawn dark over the top of its output, which starts black.
panel_drawn() {
  [ "$(import -window root -crop 1x1+4+4 -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}')" != "#000000" ]
}
xwayland_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log"; }

if [ -n "$start" ]; then
  setsid $start >"$work/desktop.log" 2>&1 &
  desktop_pid=$!
fi
case $desktop in
  weston-*)
    await weston_ready || fail "weston did not start: $(tail -n 3 "$work/weston.log")"
    usable="0 32 $width $((height - 32))" ;;
  none) usable="0 0 $width $height" ;;
  *) await manager_runs || fail "$start did not start: $(tail -n 3 "$work/desktop.log")" ;;
esac
case $desktop in
  weston-xwayland)
    export DISPLAY=$(xwayland_display)
    await manager_runs || fail "weston's X11 manager did not start" ;;  # Xwayland starts on the first client
  weston-wayland)
    unset DISPLAY
    export WAYLAND_DISPLAY=skid-desktop
    # In a sanitizer build: what Wayland loads (Mesa's software OpenGL, libdecor's frames and their
    # fonts, SDL's Wayland code) leaks at exit by itself; the game's own leaks show on X11.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" ;;
esac
# The usable screen as "X Y W H": weston's is known; a manager announces its work area once settled
# (IceWM's shrinks for its task bar a moment after the manager runs).
usable_screen() {
  [ -z "$usable" ] && usable=$(xprop -root _NET_WORKAREA 2>/dev/null |
    awk -F' = ' 'NF > 1 {split($2, a, ", "); print a[1], a[2], a[3], a[4]}')
  [ -n "$usable" ] || usable="0 0 $width $height"  # no work area announced: the screen
  set -- $usable
  ux=$1 uy=$2 uw=$3 uh=$4
}

# The pictures the game must show, from the script runner.
"$sim" --seed 1 --data . - <<SCRIPT || fail "the script runner failed"
screenshot $work/start.png
wait 600
screenshot Form3 $work/scaling.png
SCRIPT

# The main window's client area as WxH+X+Y.
client_of() {
  id=$(main_window) && [ -n "$id" ] && xwininfo -id "$id" |
    awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF}
         END{print w "x" h "+" x "+" y}'
}
covers_usable() { [ "$(client_of)" = "${uw}x$uh+$ux+$uy" ]; }
# The main window shows the picture FILE (or the given rectangle of it): the X window itself, or on
# Wayland weston's output window on the virtual X server, where the window covers the usable part.
shows() {
  file=$1
  shift
  if [ "$desktop" = weston-wayland ]; then
    id=$(DISPLAY=$host xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p')
    [ -n "$id" ] && DISPLAY=$host "$check" --at "$ux" "$uy" "$id" 1 "$work/$file" "$@" 2>"$work/why"
  else
    id=$(main_window) && [ -n "$id" ] && "$check" "$id" 1 "$work/$file" "$@" 2>"$work/why"
  fi
}
# weston's output takes the mouse of the virtual X server, which is taller, but follows the mouse's
# moves only from where the mouse last came in: the mouse leaves the output and comes in anew.
point_at() {
  case $desktop in weston-*) DISPLAY=$host xdotool mousemove 8 $((height + 16)) ;; esac
  DISPLAY=$host xdotool mousemove "$1" "$2"
}
# weston draws its pointer into its output, also once the mouse left: it rests in the bottom right
# corner, whose last rows are not compared there.
rest() { case $desktop in weston-*) point_at $((width - 1)) $((height - 1)) ;; esac; }
rest

if [ "$desktop" != weston-wayland ]; then
  [ $keeps_focus = yes ] && focus="--no-focus Scaling" || focus=
  "$first_show" "$work/ready" 6 $focus Skidmoor="$work/start.png" Scaling="$work/scaling.png" 2>"$work/first" &
  watcher=$!
  await test -e "$work/ready" || fail "the watcher did not start"
fi
"$game" 2>"$work/errors" &
pid=$!
started=$(date +%s)
sleep 1
DISPLAY=$host import -window root "$shots/$desktop-start.png"
if [ -n "$watcher" ]; then
  wait "$watcher" || fail "the start was not quiet: $(cat "$work/first")"
fi
usable_screen
if [ "$desktop" != weston-wayland ]; then
  await covers_usable || fail "the main window never covered the usable screen ${uw}x$uh+$ux+$uy: $(client_of)"
fi
# The main menu on the usable screen, less the menu bar.
"$sim" --seed 1 --screen "${uw}x$((uh - 19))" --data . - <<SCRIPT || fail "the script runner failed"
wait 12100
screenshot $work/menu.png
click BitBtn15
screenshot $work/start-panel.png
SCRIPT
until [ $(($(date +%s) - started)) -ge 12 ]; do sleep 0.2; done  # the main menu shows at 12 s
[ "$desktop" = weston-wayland ] && above_pointer="0 0 $uw $((uh - 8))" || above_pointer=
await shows menu.png $above_pointer ||
  fail "the main menu never showed as the script runner paints it: $(cat "$work/why")"
DISPLAY=$host import -window root "$shots/$desktop.png"
# What the desktop granted the main window, beside the picture: where its client area lies, its
# frame, its state and whether it holds the focus. Wayland shows no X window to ask.
if [ "$desktop" != weston-wayland ]; then
  id=$(main_window)
  {
    echo "client area $(client_of)"
    echo "frame (left, right, top, bottom) $(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //')"
    echo "state $(xprop -id "$id" _NET_WM_STATE | sed 's/.*= //')"
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && echo "focus: the main window" || echo "focus: elsewhere"
  } >"$shots/$desktop.txt"
fi

# Training (BitBtn15) lies at client (264..794, 280..344), below the 19-pixel menu bar.
point_at $((ux + 529)) $((uy + 19 + 312))
DISPLAY=$host xdotool click 1
rest
# The race clock runs from here in real time: only the start panel (STR) can be compared.
await shows start-panel.png 240 195 585 321 ||
  fail "a click on Training did not open the start panel: $(cat "$work/why")"

case $closing in
  wmctrl) wmctrl -c Skidmoor ;;
  wm_delete) "$close" "$(main_window)" ;;
  sigterm) kill -TERM "$pid" ;;
esac || fail "could not ask the game to close"
gone() { ! kill -0 "$pid" 2>/dev/null; }
await gone || fail "the game did not end when closed ($closing)"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status after closing ($closing)"
[ -s "$work/errors" ] && fail "the game printed: $(head -c 600 "$work/errors")"
stop_desktop
rm -rf "$work"
echo "desktop matrix ($desktop): ok"
