#!/usr/bin/env bash
# Prints an APT source entry for the source packages of the Debian archive this machine installs
# from: the same URIs, suites and components as its Debian "deb" entries, as "deb-src".
set -euo pipefail

# deb822 files: each paragraph of type deb whose URIs lie on a Debian archive.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  awk -v RS= '
    {
      binary = 0; debian = 0; out = ""
      n = split($0, lines, "\n")
      for (i = 1; i <= n; i++) {
        line = lines[i]
        if (line ~ /^#/) continue
        if (line ~ /^Types:/) { if (line ~ /[: ]deb( |$)/) binary = 1; line = "Types: deb-src" }
        if (line ~ /^URIs:/ && line ~ /\/debian(-security)?\/?( |$)/) debian = 1
        out = out line "\n"
      }
      if (binary && debian) print out
    }' "$f"
done
# One-line entries of the older sources.list form.
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -e "$f" ] || continue
  sed -n -E 's/^deb[[:space:]]+((\[[^]]*\][[:space:]]+)?[a-z]+:[^[:space:]]*\/debian(-security)?\/?[[:space:]].*)/deb-src \1/p' "$f"
done
