#!/usr/bin/env bash
# The play and mapper commands build only what they start; the test command builds everything.
# Each script runs in a copy of scripts/ with cmake, the set-up and the programs stubbed out.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root/game/data" "$work/bin"
cp -r "$here/scripts" "$work/root/"
: > "$work/root/game/data/locations"
printf '#!/bin/sh\nexit 0\n' > "$work/root/scripts/setup.sh"
# The stub logs every cmake --build and makes the programs the scripts then start.
cat > "$work/bin/cmake" <<'STUB'
#!/bin/sh
if [ "$1" = "--build" ]; then
  echo "$*" >> "$CMAKE_LOG"
  mkdir -p "$2/game" "$2/mapper"
  printf '#!/bin/sh\nexit 0\n' > "$2/game/brv"; printf '#!/bin/sh\nexit 0\n' > "$2/mapper/brisvane-mapper"
  chmod +x "$2/game/brv" "$2/mapper/brisvane-mapper"
fi
STUB
chmod +x "$work/bin/cmake"

built() { # script -> the targets its cmake --build named
  CMAKE_LOG="$work/$1.log" PATH="$work/bin:$PATH" bash "$work/root/scripts/$1" >/dev/null 2>&1 || true
  grep -o -- '--target [^ ]*' "$work/$1.log" | awk '{print $2}' | sort | tr '\n' ' '
}
fail=0
check() { [ "$2" = "$3" ] || { echo "$1 built [$2], expected [$3]"; fail=1; }; }
check play.sh "$(built play.sh)" "brv "
check mapper.sh "$(built mapper.sh)" "brisvane-mapper brv "
exit $fail
