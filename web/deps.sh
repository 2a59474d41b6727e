#!/usr/bin/env bash
# Builds the libraries the web game links (SDL2, FreeType, HarfBuzz, SDL2_ttf, zlib) for WebAssembly,
# once, into a cache outside the source tree, and prints the folder they went into.
#
# The sources are Debian's own source packages at exactly the versions of the native build's
# libraries, with Debian's patches, built with the switches Debian's packages use where they shape
# pixels (FreeType without HarfBuzz, SDL2_ttf with it): the web canvas shows what the desktop does.
# Emscripten's own ports would want a download. An interrupted build goes on where it stopped.
#
#   web/deps.sh [CACHE_ROOT]     default: ~/.cache/skidmoor-web
set -euo pipefail

cache_root=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/skidmoor-web}
jobs=${JOBS:-2}
here=$(cd "$(dirname "$0")" && pwd)

source_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }
sdl=$(source_of libsdl2-dev)
ttf=$(source_of libsdl2-ttf-dev)
freetype=$(source_of libfreetype-dev)
harfbuzz=$(source_of libharfbuzz-dev)
zlib=$(source_of zlib1g-dev)
emcc_version=$(emcc -dumpversion)

# Keyed by every version that goes into the libraries: a Debian update builds a new set.
key="emcc$emcc_version-${sdl#*=}-ttf${ttf#*=}-ft${freetype#*=}-hb${harfbuzz#*=}-z${zlib#*=}"
prefix="$cache_root/${key//[^A-Za-z0-9.+_-]/_}"
if [ -f "$prefix/done" ]; then
  echo "$prefix"
  exit 0
fi
stage="$prefix.partial"
work="$prefix.work"
mkdir -p "$stage/lib/pkgconfig" "$stage/include" "$work"
cd "$work"

# Emscripten's optimizer needs Debian's acorn, which a node from elsewhere on the PATH does not see.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Optimised through the build type only: the configure checks then link quickly, unoptimised.
release=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$stage")

# Each step runs once; its mark says it is done.
step() {
  [ -f "$1.done" ] && return
  echo "web/deps.sh: $1" >&2
  "build_$1"
  touch "$1.done"
}

# apt-get source needs the source side of the Debian archive the machine already uses.
build_sources() {
  if ! apt-get source --print-uris "$sdl" >/dev/null 2>&1; then
    local sudo
    sudo=$( [ "$(id -u)" = 0 ] || echo sudo )
    "$here/deb-src.sh" | $sudo tee /etc/apt/sources.list.d/skidmoor-deb-src.sources >/dev/null
    $sudo apt-get update >&2
  fi
  apt-get source -qq "$sdl" "$ttf" "$freetype" "$harfbuzz" "$zlib" >&2
}

# zlib: the project's CMake asks pkg-config for it beside SDL2; the web game itself writes no PNG.
build_zlib() {
  mkdir -p build-z
  for c in zlib-*/*.c; do emcc -O2 -DHAVE_UNISTD_H -c "$c" -o "build-z/$(basename "$c" .c).o" >&2; done
  emar rcs "$stage/lib/libz.a" build-z/*.o
  cp zlib-*/zlib.h zlib-*/zconf.h "$stage/include/"
}

# SDL2: video for the canvas and its input events, audio for WebAudio; no shared library, no tests.
build_sdl() {
  emcmake cmake -S libsdl2-2.*/ -B build-sdl "${release[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >&2
  cmake --build build-sdl -j "$jobs" >&2
  cmake --install build-sdl >&2
}

# FreeType as Debian configures it (no HarfBuzz, no bzip2), and with nothing our built-in fonts do not use.
build_freetype() {
  emcmake cmake -S freetype-*/ -B build-ft "${release[@]}" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON >&2
  cmake --build build-ft -j "$jobs" >&2
  cmake --install build-ft >&2
}

# HarfBuzz with its FreeType functions, which SDL2_ttf shapes through: the amalgamated source.
build_harfbuzz() {
  mkdir -p build-hb "$stage/include/harfbuzz"
  em++ -O2 -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -I"$stage/include/freetype2" \
    -c harfbuzz-*/src/harfbuzz.cc -o build-hb/harfbuzz.o >&2
  emar rcs "$stage/lib/libharfbuzz.a" build-hb/harfbuzz.o
  cp harfbuzz-*/src/hb.h harfbuzz-*/src/hb-*.h "$stage/include/harfbuzz/"
}

# SDL2_ttf shaping with HarfBuzz, as Debian builds it.
build_ttf() {
  mkdir -p build-ttf
  emcc -O2 -DTTF_USE_HARFBUZZ=1 -I"$stage/include/SDL2" -I"$stage/include/freetype2" -I"$stage/include/harfbuzz" \
    -c libsdl2-ttf-*/SDL_ttf.c -o build-ttf/SDL_ttf.o >&2
  emar rcs "$stage/lib/libSDL2_ttf.a" build-ttf/SDL_ttf.o
  cp libsdl2-ttf-*/SDL_ttf.h "$stage/include/SDL2/"
}

# pkg-config's view of the set, for the project's CMake, at the folder's final place.
build_pkgconfig() {
  pc() {
    printf 'prefix=%s\nName: %s\nDescription: %s for the web build\nVersion: %s\nCflags: -I${prefix}/include%s\nLibs: %s\n' \
      "$prefix" "$1" "$1" "$2" "$3" "$4" > "$stage/lib/pkgconfig/$1.pc"
  }
  local ttf_version=${ttf#*=} z_version=${zlib#*=}
  z_version=${z_version#*:}; z_version=${z_version%%.dfsg*}
  pc SDL2_ttf "${ttf_version%%+*}" /SDL2 '-L${prefix}/lib -lSDL2_ttf -lharfbuzz -lfreetype'
  pc zlib "${z_version%%[-+]*}" '' '-L${prefix}/lib -lz'
  sed -i "s|$stage|$prefix|g" "$stage"/lib/pkgconfig/*.pc
}

for s in sources zlib sdl freetype harfbuzz ttf pkgconfig; do step $s; done

printf '%s\n' "$sdl" "$ttf" "$freetype" "$harfbuzz" "$zlib" "emcc $emcc_version" > "$stage/versions"
touch "$stage/done"
rm -rf "$prefix"
mv "$stage" "$prefix"
cd /
rm -rf "$work"
echo "$prefix"
