#!/bin/sh
# The Debian package as `make deb` builds it: its dependencies come from the programs' shared
# libraries (SDL's image and mixer libraries no longer among them, nor the C++ library, which the
# programs carry themselves outside sanitizer builds), its manual names the files where the package
# puts them, and lintian finds no error (its warnings and remarks are shown).
# Usage: deb.sh CPACK BUILD_DIR OUTPUT_DIR
cpack=$1 build=$2 out=$3

fail() {
  echo "deb: $*" >&2
  exit 1
}
for tool in dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "deb: skipped, $tool is not installed"; exit 77; }
done

rm -rf "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 || fail "cpack failed: $(cat "$out.log")"
set -- "$out"/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one package in $out, found: $*"
deb=$1

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libsdl2-2.0-0 libsdl2-ttf-2.0-0; do
  case ", $depends," in
    *", $library "* | *", $library,"*) ;;
    *) fail "Depends lacks $library: $depends" ;;
  esac
done
case "$depends" in
  *libsdl2-image* | *libsdl2-mixer*) fail "Depends names a library the game does not use: $depends" ;;
esac
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man6/skidmoor.6.gz | gzip -dc | grep -qF /usr/games/skidmoor ||
  fail "the packaged manual does not name /usr/games/skidmoor"

report=$(lintian --display-info "$deb" 2>&1 | grep '^[EWIX]:')
printf '%s\n' "$report"
errors=$(printf '%s\n' "$report" | grep '^E:')
[ -z "$errors" ] || fail "lintian reports errors"
echo "deb: ok, $(basename "$deb")"
