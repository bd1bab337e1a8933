#!/usr/bin/env bash
# Writes game/startup_order.txt: every function of brv that runs from its start to the title, which the link
# lays out side by side. Run it after a change to what start-up does, on the build the players get.
# Usage: scripts/startup-order.sh [BUILD_DIR]; needs valgrind (apt-get install valgrind).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
command -v valgrind >/dev/null || { echo "startup-order: valgrind is needed" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/game/data/locations" "$work/locations"
# No input: the title waits, then the end of input ends the game.
(sleep 5 | (cd "$work" && valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/calls" \
  "$build/game/brv" >/dev/null 2>&1)) || true
out="$root/game/startup_order.txt"
{
  echo "# The functions brv runs from its start to the title, for the linker to lay out together."
  echo "# Written by scripts/startup-order.sh; a stale list costs start-up memory, never correctness."
  # Callgrind names a function once, by number; a function of brv is one run while brv's object is current.
  awk '
    function id(s) { sub(/^[a-z]+=\(/, "", s); sub(/\).*/, "", s); return s }
    function name(s) { return (s ~ /\) /) ? substr(s, index(s, ") ") + 2) : "" }
    /^c?ob=/ { n = name($0); if (n != "") objects[id($0)] = n; if ($0 ~ /^ob=/) current = objects[id($0)] }
    /^c?fn=/ {
      n = name($0); i = id($0)
      if (n != "") names[i] = n
      if ($0 ~ /^fn=/ && current ~ /\/brv$/) run[i] = 1
    }
    END { for (i in run) if ((i in names) && names[i] !~ /^(0x|\()/) print names[i] }
  ' "$work/calls" | LC_ALL=C sort -u
} >"$out"
echo "startup-order: $(grep -vc '^#' "$out") functions in $out"
