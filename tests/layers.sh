#!/bin/sh
# The layers of the source (README, "Layout of the source"): each folder includes only the folders
# its row names, so no include runs up the layers and neither front end reaches into the other.
# Usage: layers.sh SOURCE_ROOT
cd "$1" || exit 2
below='
timing:
files:
app: timing files
playfield: app timing files
sound: app timing files
race: playfield app timing files
screens: sound playfield app timing files
paint: playfield app timing files
input: paint playfield app timing files
desktop: input paint screens race sound playfield app timing files
web: input paint screens race sound playfield app timing files
sim: input paint screens race sound playfield app timing files
tools: playfield app timing files
'
faults=0
for dir in src/* tools; do
  layer=${dir#src/}
  allowed=$(printf '%s\n' "$below" | sed -n "s/^$layer://p")
  if ! printf '%s\n' "$below" | grep -q "^$layer:"; then
    echo "$dir: a folder without a layer; give it a row here and in the README"
    faults=1
    continue
  fi
  for file in "$dir"/*.h "$dir"/*.cpp; do
    [ -f "$file" ] || continue
    for used in $(sed -n 's|^#include "\([a-z_]*\)/.*"|\1|p' "$file" | sort -u); do
      [ "$used" = "$layer" ] && continue
      case " $allowed " in
        *" $used "*) ;;
        *) echo "$file includes $used/, which is not below $layer/"; faults=1 ;;
      esac
    done
  done
done
[ $faults = 0 ] && echo "layers: every include goes down"
exit $faults
