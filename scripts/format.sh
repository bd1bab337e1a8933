#!/usr/bin/env bash
# Formats the tracked C++ files of game/ and mapper/src/ by .clang-format; --check only names the unformatted ones.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
[ $# -eq 0 ] || { echo "usage: format.sh [--check]" >&2; exit 2; }

mapfile -t files < <(git ls-files -- 'game/*.cpp' 'game/*.h' 'mapper/src/*.cpp' 'mapper/src/*.h')
if [ "$check" -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P"$(nproc)" -n 50 clang-format -i --style=file
  exit 0
fi

# One file name a line, so that the parallel checks cannot mix their output.
unformatted="$(printf '%s\0' "${files[@]}" | xargs -0 -P"$(nproc)" -n 20 sh -c '
  for f; do clang-format --dry-run --Werror --style=file "$f" >/dev/null 2>&1 || echo "$f"; done' sh | sort)"
if [ -n "$unformatted" ]; then
  echo "Not formatted (run scripts/format.sh):" >&2
  sed 's/^/  /' <<<"$unformatted" >&2
  exit 1
fi
