#!/usr/bin/env bash
# Prints how long the mapper takes from launch to the game's title drawn on its page, for a few launches.
# Usage: scripts/mapper-launch-time.sh [BUILD_DIR [RUNS]]; runs the built mapper and game under Xvfb.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-5}"
source "$root/mapper/src/testing/xvfb_session.sh"
xvfb_tools_present || exit 77

# WebKit writes the page's console out when asked; the page reports its first game screen there.
export BRV_MAPPER_CONSOLE=1
xvfb_session_start "$(mktemp -d)/launch-time" "$build/game/brv"
figures=()
for run in $(seq "$runs"); do
  rm -f "$out/work"/brv-map-*.txt
  launched="$(date +%s%3N)"
  xvfb_mapper_start "$build/mapper/brisvane-mapper"
  drawn=""
  for _ in $(seq 100); do
    drawn="$(sed -n "s/.*the game's first screen is drawn at \([0-9]*\).*/\1/p" "$out/mapper.log" | head -n1)"
    [ -n "$drawn" ] && break
    sleep 0.1
  done
  [ -n "$drawn" ] || fail "run $run: the page never drew the game's first screen"
  figures+=($(( drawn - launched )))
  echo "run $run: title drawn $(( drawn - launched )) ms after launch"
  kill "$mapper_pid" 2>/dev/null
  wait "$mapper_pid" 2>/dev/null
  pids=("${pids[@]:1}")
  sleep 1
done
printf '%s\n' "${figures[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median %d ms over %d launches\n", v[int((NR + 1) / 2)], NR }'
