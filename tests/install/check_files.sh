#!/bin/sh
# The installed tree holds exactly the game's files, in the folders Debian's policy gives games:
# only the launcher and the two programs are executable, and the rest is readable by everyone.
# Usage: check_files.sh INSTALLED_PREFIX APP_ID
cd "$1" || exit 1
id=$2
fail() {
  echo "install files: $*" >&2
  exit 1
}

lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT
LC_ALL=C sort >"$lists/expected" <<EOF2
games/skidmoor
libexec/skidmoor/skidgame
libexec/skidmoor/skidgame-plain
share/applications/$id.desktop
share/doc/skidmoor/changelog.gz
share/doc/skidmoor/copyright
share/games/skidmoor/Data/Sound/Machine Track.sd
share/games/skidmoor/Data/Sound/Orvane.sd
share/games/skidmoor/Data/Sound/x
share/games/skidmoor/Data/fushb.ico
share/games/skidmoor/Data/fushb2.ico
share/games/skidmoor/Data/fushb4.ico
share/games/skidmoor/td.wav
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/man/man6/skidmoor.6.gz
share/metainfo/$id.metainfo.xml
EOF2
find . ! -type d | sed 's|^\./||' | LC_ALL=C sort >"$lists/installed"
diff -U0 "$lists/expected" "$lists/installed" >"$lists/diff" ||
  fail "the installed files differ from the expected ones:
$(grep '^[-+][^-+]' "$lists/diff")"

executables=$(find . -type f -perm /111 | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$executables" = "games/skidmoor libexec/skidmoor/skidgame libexec/skidmoor/skidgame-plain " ] ||
  fail "executable files: $executables"
unreadable=$(find . \( -type f ! -perm -444 \) -o \( -type d ! -perm -555 \))
[ -z "$unreadable" ] || fail "not readable by everyone: $unreadable"
echo "install files: ok"
