#!/usr/bin/env bash
# Prints the memory (PSS) of all the mapper's processes, and each one's share, at the title, after 100 moves of the
# real game, after N moves and at rest after an evening of fights, with the highest reading taken every 15 s.
# Usage: scripts/mapper-memory.sh [BUILD_DIR [MOVES [SCREEN [MINUTES [LINES]]]]]; runs the built mapper and game
# under Xvfb. The walk goes east and west between the village square and the path east of it, one move at a time.
# The fights go on for MINUTES (30) and until the game has printed LINES (6000) lines; MINUTES 0 skips them.
# PSS shares the libraries between all processes that map them: compare runs made alone, or their growth.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
moves="${2:-2000}"
screen="${3:-1280x720x24}"
minutes="${4:-30}"
lines_wanted="${5:-6000}"
source "$root/mapper/src/testing/xvfb_session.sh"
xvfb_tools_present pgrep script || exit 77

xvfb_session_start "$(mktemp -d)/memory" "$build/game/brv" "$screen"
cp "$build/game/locations" "$out/work/locations" 2>/dev/null
# The game runs under script(1), which keeps it on a terminal and copies what it prints to a log, so that its
# lines can be counted; the game is then the mapper's grandchild.
game_log="$out/game-output.log"
rm "$out/work/brv"
printf '#!/bin/sh\nexec script -qfec %q %q\n' "$build/game/brv" "$game_log" >"$out/work/brv"
chmod +x "$out/work/brv"
xvfb_mapper_start "$build/mapper/brisvane-mapper"
xvfb_wait_for_window

descendants() {
  local pid
  for pid in $(pgrep -P "$1"); do
    echo "$pid"
    descendants "$pid"
  done
}

for _ in $(seq 150); do
  for pid in $(descendants "$mapper_pid"); do [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = brv ] && break 2; done
  sleep 0.2
done
# Below script(1) the game outlives the mapper: it ends with the run.
[ "$(cat "/proc/${pid:-0}/comm" 2>/dev/null)" = brv ] && pids+=("$pid")

# The mapper and every process below it (the web and network processes, the game), without the line counter.
measured() {
  local pid
  for pid in "$mapper_pid" $(descendants "$mapper_pid"); do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = script ] || echo "$pid"
  done
}

# PSS in MiB of the measured processes.
pss_now() {
  local total=0 pid kib
  for pid in $(measured); do
    kib="$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null)"
    total=$((total + ${kib:-0}))
  done
  awk -v k="$total" 'BEGIN { printf "%.1f", k / 1024 }'
}

# One reading split by process, to see which one holds the memory.
pss_parts() {
  local pid kib parts=""
  for pid in $(measured); do
    kib="$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null)"
    parts+="$(awk -v n="$(cat "/proc/$pid/comm" 2>/dev/null)" -v k="${kib:-0}" 'BEGIN { printf "%s %.1f, ", n, k / 1024 }')"
  done
  echo "${parts%, }"
}

# The median of five readings two seconds apart: the web process's collections move a single one by 10 MiB.
pss() {
  local i
  for i in 1 2 3 4 5; do
    pss_now
    echo
    [ "$i" -lt 5 ] && sleep 2
  done | sort -n | sed -n 3p
}

room_file="$out/work/brv-map-room.txt"
made() {
  local n
  n="$(grep -c '^>' "$room_file" 2>/dev/null)"
  echo "${n:-0}"
}

# Types one line when the game is ready for it: keys typed while it still prints after a move are lost.
type_line() {
  xdotool type --delay 10 "$1"$'\n'
  sleep 0.3
}

# Types one move and waits until the game has written it to the room file, so that none is typed ahead.
step() {
  local before
  before="$(made)"
  type_line "$1"
  for _ in $(seq 300); do
    [ "$(made)" -gt "$before" ] && return 0
    sleep 0.05
  done
}

# The way back to the loop from the room the game last wrote: east in the square and the woods west of it.
direction() {
  case "$(grep '^\[' "$room_file" 2>/dev/null | tail -n1)" in
    *"village square"* | *"western woods"*) echo east ;;
    *) echo west ;;
  esac
}

# Now and then the console tops up stamina, health and waking hours: walking tired or with no stamina costs
# health, and the walk would end.
walk_to() {
  while [ "$(made)" -lt "$1" ]; do
    step "$(direction)"
    if [ $(($(made) % 20)) -eq 0 ]; then
      for line in wz63 "boost stam" wz63 wakeup wz63 ph; do type_line "$line"; done
    fi
    kill -0 "$mapper_pid" 2>/dev/null || fail "the mapper exited after $(made) moves"
  done
}

printed() {
  local n
  n="$(grep -c '' "$game_log" 2>/dev/null)"
  echo "${n:-0}"
}

# A reading every 15 s from the first move to the end of the fights, into a file: the highest is printed.
readings="$out/readings"
sample_every_15s() {
  while kill -0 "$mapper_pid" 2>/dev/null; do
    pss_now >>"$readings"
    echo >>"$readings"
    sleep 15
  done
}

sleep 8
echo "title: $(pss) MiB ($(pss_parts))"
sample_every_15s &
sampler=$!
pids+=("$sampler")
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool type --delay 40 vtrax7
xdotool key Return
sleep 4
walk_to 100
first="$(pss)"
echo "after 100 moves: $first MiB ($(pss_parts))"
walk_to "$moves"
last="$(pss)"
echo "after $(made) moves: $last MiB (growth $(awk -v a="$first" -v b="$last" 'BEGIN { printf "%.1f", b - a }') MiB)"
echo "  $(pss_parts)"
if [ "$minutes" -gt 0 ]; then
  deadline=$(($(date +%s) + 60 * minutes))
  rounds=0
  while [ "$(date +%s)" -lt "$deadline" ] || [ "$(printed)" -lt "$lines_wanted" ]; do
    xvfb_fight_round
    rounds=$((rounds + 1))
    kill -0 "$mapper_pid" 2>/dev/null || fail "the mapper exited after $rounds rounds of fights"
  done
  kill "$sampler" 2>/dev/null
  deaths="$(grep -c 'You died\.' "$game_log")"
  echo "fights: $rounds rounds in $minutes min, $deaths deaths, $(printed) lines of game output"
  xvfb_wait_game_quiet "$game_pid" 300
  sleep 20
  rest="$(pss)"
  echo "at rest after the fights: $rest MiB ($(awk -v a="$last" -v b="$rest" 'BEGIN { printf "%+.1f", b - a }') MiB" \
    "on the figure after the walk)"
  echo "  $(pss_parts)"
fi
kill "$sampler" 2>/dev/null
echo "highest 15-second reading during play: $(sort -n "$readings" | tail -n1) MiB ($(grep -c . "$readings") readings)"
