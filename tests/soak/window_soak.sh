#!/bin/bash
# The real game in a virtual X server for MINUTES of random mouse clicks and keys. Every 10 s it
# prints the game's resident memory and open descriptors, and it fails when either has grown by the
# end: the highest sample of the last third of the run (after the warm-up) may not exceed the
# highest of the first third by more than 2 MB, or by a single descriptor. It also fails when the
# game ends on its own or does not end cleanly when asked to at the end.
#
# Usage, from the folder that holds the game's Data/ (the build folder):
#   tests/soak/window_soak.sh MINUTES GAME          e.g. tests/soak/window_soak.sh 10 ./skidgame
# Environment: SEED (random input, default the clock), WARMUP (seconds before the first sample
# that counts, default 60).
set -u

here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 2 ]; then
  echo "usage: window_soak.sh MINUTES GAME" >&2
  exit 2
fi
minutes=$1
game=$2

# Its own X server: the screen is the size the game's maximized window fills.
if [ -z "${SKID_SOAK_IN_XVFB:-}" ]; then
  SKID_SOAK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

export SDL_AUDIODRIVER=dummy
# In a sanitizer build, freed blocks otherwise wait in a quarantine of up to 256 MB, which would read
# as growth here: they are handed back at once instead.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=0}
[ -f "$here/../lsan.supp" ] && export LSAN_OPTIONS="suppressions=$here/../lsan.supp"
seed=${SEED:-$(date +%s)}
warmup=${WARMUP:-60}
RANDOM=$seed
pid=

fail() {
  echo "window soak (seed $seed): $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

# The Exit button ("be" on the main menu panel "menu") in window pixels: the main window's menu bar
# is 19 pixels high, and the button sits in the panel's client area. Clicks keep 8 pixels away.
form_data="$here/../../src/playfield/form1_data.cpp"
# Rows of the form data, each on one line.
rows=$(sed -e ':a' -e 'N' -e '$!ba' -e 's/,\n *\./, ./g' "$form_data")
bounds_of() {
  sed -n "s/.*\.name = \"$1\",.*\.left = \(-\?[0-9]*\), \.top = \(-\?[0-9]*\), \.width = \([0-9]*\), \.height = \([0-9]*\).*/\1 \2 \3 \4/p" <<<"$rows"
}
# The middle of a button that lies on the client area or on a panel there, in window pixels.
middle_of() {
  local x y w h parent px=0 py=0
  read -r x y w h <<<"$(bounds_of "$1")"
  parent=$(sed -n "s/.*\.name = \"$1\", \.parent = \"\([^\"]*\)\".*/\1/p" <<<"$rows")
  [ -n "$parent" ] && read -r px py _ _ <<<"$(bounds_of "$parent")"
  echo $((px + x + w / 2)) $((19 + py + y + h / 2))
}
read -r menu_x menu_y _ _ <<<"$(bounds_of menu)"
read -r be_x be_y be_w be_h <<<"$(bounds_of be)"
[ -n "${be_h:-}" ] && [ -n "${menu_y:-}" ] || fail "cannot find the Exit button in src/playfield/form1_data.cpp"
exit_left=$((menu_x + be_x - 8))
exit_top=$((19 + menu_y + be_y - 8))
exit_right=$((menu_x + be_x + be_w + 8))
exit_bottom=$((19 + menu_y + be_y + be_h + 8))

window_of() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }
geometry_of() {
  xwininfo -id "$1" 2>/dev/null |
    awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

"$game" &
pid=$!
for _ in $(seq 300); do
  main=$(window_of Skidmoor)
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || fail "the main window never appeared"
# The intro lasts twelve seconds; then the main menu fills the screen.
sleep 14

click_on() {
  local x y
  read -r x y <<<"$(middle_of "$1")"
  xdotool mousemove "$x" "$y" click 1
  sleep 1
}
drive() {
  xdotool keydown Insert
  sleep 3
  xdotool keyup Insert
}
# Before the random input, a race of each kind: what the game makes once and keeps (the level's
# night playfield, the level's music in place of the menu's) is then made before memory is watched.
click_on BitBtn11  # Start levels
click_on BitBtn17  # Start
drive
click_on BitBtn2   # Menu
click_on BitBtn15  # Training
click_on BitBtn17
drive

# Keys a player might press: driving, focus, typing. Never Return or Space, which press the focused
# button, and that could be Exit.
keys=(Insert ctrl+Insert Delete Insert Insert Delete Tab shift+Tab BackSpace a e l p s q m 1 Left Right)
driving=(Insert ctrl+Insert Delete)

# Clicks only while the window stands maximized at the top left: then nothing is scrolled and the
# Exit button is where the form data puts it. A minimized or small window just gets keys.
random_input() {
  read -r wx wy ww wh <<<"$(geometry_of "$main")"
  if [ "${ww:-0}" -ge 1033 ] && [ "${wh:-0}" -ge 716 ] && [ "$wx" = 0 ] && [ "$wy" = 0 ] && [ $((RANDOM % 100)) -lt 60 ]; then
    local x=$((RANDOM % ww)) y=$((RANDOM % wh))
    if [ $x -ge $exit_left ] && [ $x -lt $exit_right ] && [ $y -ge $exit_top ] && [ $y -lt $exit_bottom ]; then
      return
    fi
    xdotool mousemove "$x" "$y" click 1
  elif [ $((RANDOM % 100)) -lt 15 ]; then
    local key=${driving[RANDOM % ${#driving[@]}]}
    xdotool keydown "$key"
    sleep "0.$((RANDOM % 9 + 1))"
    xdotool keyup "$key"
  else
    xdotool key "${keys[RANDOM % ${#keys[@]}]}"
  fi
}

rss_kb() { awk '/^VmRSS:/{print $2}' "/proc/$pid/status"; }
fd_count() { ls "/proc/$pid/fd" | wc -l; }

start=$(date +%s)
end=$((start + minutes * 60))
next_sample=$start
rss_samples=()
fd_samples=()
while [ "$(date +%s)" -lt $end ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    pid=
    fail "the game ended by itself (status $status)"
  fi
  now=$(date +%s)
  if [ "$now" -ge $next_sample ]; then
    rss=$(rss_kb)
    fds=$(fd_count)
    echo "t=$((now - start))s rss=${rss}kB fds=$fds"
    if [ $((now - start)) -ge "$warmup" ]; then
      rss_samples+=("$rss")
      fd_samples+=("$fds")
    fi
    next_sample=$((next_sample + 10))
  fi
  random_input
  sleep "0.$((RANDOM % 35 + 5))"
done

# The end: asked to quit, the game closes its window and exits 0 (a sanitizer report makes it fail).
kill -TERM "$pid"
wait "$pid"
status=$?
pid=
[ $status -eq 0 ] || fail "the game exited with status $status when asked to quit"

max_of() { printf '%s\n' "$@" | sort -n | tail -n 1; }
n=${#rss_samples[@]}
third=$((n / 3))
[ $third -ge 1 ] || fail "too few samples after the warm-up: $n"
rss_first=$(max_of "${rss_samples[@]:0:third}")
rss_last=$(max_of "${rss_samples[@]:n-third}")
fd_first=$(max_of "${fd_samples[@]:0:third}")
fd_last=$(max_of "${fd_samples[@]:n-third}")
echo "window soak (seed $seed): $n samples after ${warmup}s; highest rss ${rss_first}kB in the first third," \
  "${rss_last}kB in the last; highest fds $fd_first, then $fd_last"
[ "$rss_last" -le $((rss_first + 2048)) ] || fail "resident memory grew from ${rss_first}kB to ${rss_last}kB"
[ "$fd_last" -le "$fd_first" ] || fail "open descriptors grew from $fd_first to $fd_last"
echo "window soak: ok"
