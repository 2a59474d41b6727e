#!/bin/sh
# Installs the build into a fresh staging folder, as a packager's `make install DESTDIR=...` does.
# Usage: stage.sh CMAKE BUILD_DIR STAGE PREFIX
set -e
rm -rf "$3"
DESTDIR=$3 "$1" --install "$2" --prefix "$4"
