#!/usr/bin/env bash
# Prints how long the mapper takes from launch to the game's title drawn on its page, for a few launches,
# and when each start-up step before it is reached (medians over the launches, in ms after launch).
# Usage: scripts/mapper-launch-time.sh [BUILD_DIR [RUNS]]; runs the built mapper and game under Xvfb.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-5}"
source "$root/mapper/src/testing/xvfb_session.sh"
xvfb_tools_present || exit 77

# The back end and the page write their start-up steps out when asked; the last is the first game screen.
export BRV_MAPPER_CONSOLE=1
xvfb_session_start "$(mktemp -d)/launch-time" "$build/game/brv"
figures=()
steps="$(mktemp)"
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
  sed -n "s/.*brv-mapper: \(.*\) at \([0-9]*\)$/\2 \1/p" "$out/mapper.log" |
    awk -v launched="$launched" '{ at = $1; $1 = ""; sub(/^ /, ""); print at - launched "\t" $0 }' >>"$steps"
  kill "$mapper_pid" 2>/dev/null
  wait "$mapper_pid" 2>/dev/null
  pids=("${pids[@]:1}")
  sleep 1
done
echo "start-up steps, median ms after launch:"
sort -t $'\t' -k2,2 -k1,1n "$steps" | awk -F '\t' '
  { at[$2, ++n[$2]] = $1 }
  END { for (step in n) printf "%6d  %s\n", at[step, int((n[step] + 1) / 2)], step }' | sort -n
rm -f "$steps"
printf '%s\n' "${figures[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median %d ms over %d launches\n", v[int((NR + 1) / 2)], NR }'
