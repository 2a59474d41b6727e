#!/bin/sh
# The desktop's own validators on the installed files: the desktop entry, the AppStream metadata
# (alone and with the tree around it: entry, icons) and the manual page, which must name the files
# where this install put them. Each must pass without an error, a warning or a remark.
# Usage: validate.sh desktop-entry|metainfo|manual STAGE PREFIX APP_ID
kind=$1 installed=$2$3 prefix=$3 id=$4

fail() {
  echo "$kind: $*" >&2
  exit 1
}
# A validator that is missing skips the check (`make test` installs them).
need() {
  for tool; do
    command -v "$tool" >/dev/null || { echo "$kind: skipped, $tool is not installed"; exit 77; }
  done
}
# Runs a validator, which passes only with status 0 and nothing said beyond its own success line.
quiet() {
  said=$("$@" 2>&1) || fail "$* failed: $said"
  remarks=$(printf '%s\n' "$said" | grep -v -e '^$' -e 'Validation was successful\.$')
  [ -z "$remarks" ] || fail "$*: $remarks"
}

case $kind in
  desktop-entry)
    need desktop-file-validate
    quiet desktop-file-validate "$installed/share/applications/$id.desktop"
    ;;
  metainfo)
    need appstreamcli
    quiet appstreamcli validate --pedantic --no-net "$installed/share/metainfo/$id.metainfo.xml"
    quiet appstreamcli validate-tree --pedantic --no-net "$installed"
    ;;
  manual)
    need man lexgrog
    page=$installed/share/man/man6/skidmoor.6.gz
    lexgrog "$page" >/dev/null || fail "lexgrog cannot parse $page"
    warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man --warnings: $warnings"
    shown=$(MANWIDTH=100 man -l "$page")
    for section in NAME SYNOPSIS DESCRIPTION KEYS FILES "EXIT STATUS"; do
      printf '%s\n' "$shown" | grep -qx "$section" || fail "no $section section"
    done
    printf '%s\n' "$shown" | grep -qF "$prefix/games/skidmoor" || fail "FILES does not name $prefix/games/skidmoor"
    ;;
  *) fail "unknown check" ;;
esac
echo "$kind: ok"
