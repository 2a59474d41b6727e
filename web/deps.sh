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

# Keyed by every version that goes into the libraries and by this recipe and its patches: a Debian
# update or a change here builds a new set.
recipe=$(cat "$here/deps.sh" "$here"/*.patch | sha256sum | cut -c1-10)
key="emcc$emcc_version-${sdl#*=}-ttf${ttf#*=}-ft${freetype#*=}-hb${harfbuzz#*=}-z${zlib#*=}-$recipe"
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
# The page downloads the code: optimised for size, and as bitcode, so that the game's link optimises
# the libraries with the game and keeps only what it calls (the game links with -flto too).
opt=(-Oz -flto)
# Optimised through the build type only: the configure checks then link quickly, unoptimised.
release=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=${opt[*]} -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$stage")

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
  # FreeType curves as on the desktop (the patch says why).
  patch -d freetype-*/ -p1 < "$here/ftgrays-wasm-curves.patch" >&2
}

# zlib: the project's CMake asks pkg-config for it beside SDL2; the web game itself writes no PNG.
build_zlib() {
  mkdir -p build-z
  for c in zlib-*/*.c; do emcc "${opt[@]}" -DHAVE_UNISTD_H -c "$c" -o "build-z/$(basename "$c" .c).o" >&2; done
  emar rcs "$stage/lib/libz.a" build-z/*.o
  cp zlib-*/zlib.h zlib-*/zconf.h "$stage/include/"
}

# SDL2: video for the canvas and its input events, audio for WebAudio, the browser's gamepads,
# timers, surfaces and memory streams for SDL2_ttf; none of the rest (no GL: the page draws with
# putImageData), no shared library, no tests.
build_sdl() {
  local unused=(RENDER HAPTIC HIDAPI POWER SENSOR LOCALE MISC FILESYSTEM LOADSO OPENGL OPENGLES
                DISKAUDIO DUMMYAUDIO DUMMYVIDEO OFFSCREEN) off=() u
  for u in "${unused[@]}"; do off+=("-DSDL_$u=OFF"); done
  emcmake cmake -S libsdl2-2.*/ -B build-sdl "${release[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    "${off[@]}" >&2
  cmake --build build-sdl -j "$jobs" >&2
  cmake --install build-sdl >&2
}

# FreeType as Debian configures it (no HarfBuzz, no bzip2), and with nothing our built-in fonts do not use:
# the drivers for TrueType and for CFF (the handwriting face is OpenType with CFF outlines) and their
# helpers, in FreeType's own order, and the anti-aliasing rasterizer. Every built-in face has its own
# hinting (bytecode, or CFF hints), so the auto-hinter is never asked for.
build_freetype() {
  cat > freetype-*/include/freetype/config/ftmodule.h <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  emcmake cmake -S freetype-*/ -B build-ft "${release[@]}" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON >&2
  cmake --build build-ft -j "$jobs" >&2
  cmake --install build-ft >&2
}

# HarfBuzz with its FreeType functions, which SDL2_ttf shapes through: the amalgamated source. The
# shaping stays whole; left out is what SDL2_ttf never reaches: HarfBuzz's own glyph loading (CFF,
# bitmaps, colour, outlines, names), Apple's layout tables and font variations (our fonts have
# neither), the MATH, META, name and style tables, the buffer's debugging, files and threads.
build_harfbuzz() {
  local unused=(AAT VAR BITMAP CFF COLOR DRAW OT_FONT_GLYPH_NAMES FACE_COLLECT_UNICODES LAYOUT_COLLECT_GLYPHS
                MATH META NAME STYLE BUFFER_MESSAGE BUFFER_SERIALIZE BUFFER_VERIFY GETENV SETLOCALE OPEN MMAP
                ATEXIT ERRNO MT) off=() u
  for u in "${unused[@]}"; do off+=("-DHB_NO_$u"); done
  mkdir -p build-hb "$stage/include/harfbuzz"
  em++ "${opt[@]}" -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 "${off[@]}" -I"$stage/include/freetype2" \
    -c harfbuzz-*/src/harfbuzz.cc -o build-hb/harfbuzz.o >&2
  emar rcs "$stage/lib/libharfbuzz.a" build-hb/harfbuzz.o
  cp harfbuzz-*/src/hb.h harfbuzz-*/src/hb-*.h "$stage/include/harfbuzz/"
}

# SDL2_ttf shaping with HarfBuzz, as Debian builds it.
build_ttf() {
  mkdir -p build-ttf
  emcc "${opt[@]}" -DTTF_USE_HARFBUZZ=1 -I"$stage/include/SDL2" -I"$stage/include/freetype2" -I"$stage/include/harfbuzz" \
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
