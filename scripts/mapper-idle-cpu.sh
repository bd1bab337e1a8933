#!/usr/bin/env bash
# Prints the share of a core the mapper's processes use while nothing happens, at the title and in a room.
# Usage: scripts/mapper-idle-cpu.sh [BUILD_DIR [SECONDS]]; runs the built mapper and game under Xvfb.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
span="${2:-10}"
# Past the terminal cursor's rest, so that what is measured is the page with nothing to do.
settle=12
source "$root/mapper/src/testing/xvfb_session.sh"
xvfb_tools_present pgrep || exit 77

xvfb_session_start "$(mktemp -d)/idle-cpu" "$build/game/brv"
cp "$build/game/locations" "$out/work/locations" 2>/dev/null
xvfb_mapper_start "$build/mapper/brisvane-mapper"
xvfb_wait_for_window
for _ in $(seq 100); do pgrep -P "$mapper_pid" -x brv >/dev/null && break; sleep 0.1; done
pgrep -P "$mapper_pid" -x brv >/dev/null || fail "the mapper did not start brv"

ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
processes() { pgrep -P "$mapper_pid" | tr '\n' ' '; echo "$mapper_pid"; }

# Each process's CPU over the span, as a share of one core.
measure() {
  local place="$1" pid
  local -A before
  local list
  list="$(processes)"
  for pid in $list; do before[$pid]="$(ticks "$pid")"; done
  sleep "$span"
  local hz
  hz="$(getconf CLK_TCK)"
  for pid in $list; do
    local used=$(( $(ticks "$pid") - ${before[$pid]} ))
    local name
    name="$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | awk '{ n = split($1, p, "/"); print p[n] }')"
    awk -v u="$used" -v hz="$hz" -v s="$span" -v place="$place" -v name="$name" \
      'BEGIN { printf "%-16s %-22s %5.2f %% of a core\n", place, name, 100 * u / hz / s }'
  done
}

sleep "$settle"
measure title
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool type --delay 40 vtrax7
xdotool key Return
sleep "$settle"
measure "village square"
