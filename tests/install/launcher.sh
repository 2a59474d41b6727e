#!/bin/sh
# The installed launcher as a player starts it: from another folder, through a symlink on the PATH,
# or from a tree moved elsewhere. It becomes the chosen program (so the game's exit status is its
# own) in the game's data folder, the window Skidmoor opens, and closing it ends the game with
# status 0. Without its data, without a display or with a wrong option it fails with a clear message.
# Usage (inside xvfb-run): launcher.sh INSTALLED_PREFIX SEND_WM_DELETE
installed=$1
close=$2
scratch=$(mktemp -d)
pid=

fail() {
  echo "launcher: $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$scratch"
  exit 1
}

. "$(dirname "$0")/../await.sh"

main_window() { xdotool search --name '^Skidmoor$' 2>/dev/null | head -n 1; }
has_main_window() { [ -n "$(main_window)" ]; }
shown_or_ended() { has_main_window || ! kill -0 "$pid" 2>/dev/null; }

# Runs the command until the window Skidmoor shows, checks that the launcher's process became
# TREE's PROGRAM in TREE's data folder, and closes the window.
play() {
  tree=$1 program=$2
  shift 2
  "$@" &
  pid=$!
  await shown_or_ended && has_main_window || fail "$*: the window Skidmoor never appeared"
  running=$(readlink "/proc/$pid/exe")
  [ "$running" = "$tree/libexec/skidmoor/$program" ] || fail "$*: the launcher's process runs $running, expected $tree/libexec/skidmoor/$program"
  folder=$(readlink "/proc/$pid/cwd")
  [ "$folder" = "$tree/share/games/skidmoor" ] || fail "$*: the game runs in $folder"
  "$close" "$(main_window)" || fail "could not send the close request"
  wait "$pid"
  code=$?
  pid=
  [ "$code" -eq 0 ] || fail "$*: exit status $code after closing the main window"
}

# Runs the command and expects STATUS and a line with MESSAGE on its output.
fails() {
  status=$1 message=$2
  shift 2
  "$@" >"$scratch/output" 2>&1
  code=$?
  [ "$code" -eq "$status" ] || fail "$*: exit status $code, expected $status: $(cat "$scratch/output")"
  grep -qF "$message" "$scratch/output" || fail "$*: no \"$message\" in: $(cat "$scratch/output")"
}

installed=$(readlink -f "$installed")
mkdir "$scratch/bin" "$scratch/elsewhere"
ln -s "$installed/games/skidmoor" "$scratch/bin/skidmoor"
cp -a "$installed" "$scratch/moved"
cp -a "$installed" "$scratch/no-data"
rm -r "$scratch/no-data/share/games/skidmoor"
cd "$scratch/elsewhere" || fail "no scratch folder"

play "$installed" skidgame "$scratch/bin/skidmoor"
play "$scratch/moved" skidgame-plain "$scratch/moved/games/skidmoor" --plain
# A recording named from where the player stands lands there, though the game runs in its data folder.
play "$installed" skidgame "$scratch/bin/skidmoor" --record session.scn
head -n 1 session.scn | grep -q '^# skidmoor recording' || fail "--record session.scn: no recording in $PWD"
HOME=$scratch play "$installed" skidgame-plain "$scratch/bin/skidmoor" --plain --record
ls "$scratch"/.local/share/skidmoor/recordings/skidmoor-*.scn >/dev/null 2>&1 || fail "--record: no recording among the player's"
fails 1 "skidmoor: cannot find the game's data folder $scratch/no-data/share/games/skidmoor" "$scratch/no-data/games/skidmoor"
fails 1 "skidgame: cannot open the display" env -u DISPLAY -u WAYLAND_DISPLAY "$scratch/bin/skidmoor"
fails 2 "usage: skidmoor [--plain]" "$scratch/bin/skidmoor" --fast
fails 0 "usage: skidmoor [--plain]" "$scratch/bin/skidmoor" --help

rm -rf "$scratch"
echo "launcher: ok"
