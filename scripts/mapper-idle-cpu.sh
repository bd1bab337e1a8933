#!/usr/bin/env bash
# Prints the share of a core the mapper's processes use while nothing happens: at the title, in a shop, on the
# village square by day, on the square at night after a walk, and there again after an evening of fights, each
# with the sky the game last described.
# Usage: scripts/mapper-idle-cpu.sh [BUILD_DIR [SECONDS]]; runs the built mapper and game under Xvfb.
# FIGHT_MINUTES=N (10) sets how long the fights go on (the rounds of scripts/mapper-memory.sh), with a reading
# after every ten minutes of them; 0 skips them.
# SCREEN=1280x720x24 sets the screen. WEATHER=REGEX (as 'rain|storm|thunder') lets days go by until the day's sky
# sentence matches it. The developer console moves the player and sets the hour.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
span="${2:-20}"
# Past the terminal cursor's rest and the sky's fades, so that what is measured is the page with nothing to do.
settle=13
fail() { echo "FAILED: $*"; echo "--- the room file's end"; tail -n 12 "$out/work/brv-map-room.txt" 2>/dev/null; exit 1; }
source "$root/mapper/src/testing/xvfb_session.sh"
xvfb_tools_present pgrep || exit 77

xvfb_session_start "$(mktemp -d)/idle-cpu" "$build/game/brv" "${SCREEN:-1600x1000x24}"
cp "$build/game/locations" "$out/work/locations" 2>/dev/null
xvfb_mapper_start "$build/mapper/brisvane-mapper"
xvfb_wait_for_window
xvfb_wait_for_game "the mapper did not start brv"

# CPU time in clock ticks, the threads that have ended included.
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
processes() { pgrep -P "$mapper_pid" | tr '\n' ' '; echo "$mapper_pid"; }

# Each process's CPU over the span, as a share of one core.
measure() {
  local place="$1" pid
  local -A before
  local list
  list="$(processes)"
  for pid in $list; do before[$pid]="$(ticks "$pid")"; done
  local written
  written="$(xvfb_game_written "$started")"
  sleep "$span"
  # A reading while the game still prints measures play, not rest.
  written=$(($(xvfb_game_written "$started") - written))
  [ "$written" -eq 0 ] || echo "$place: the game wrote $written bytes during the reading"
  local hz
  hz="$(getconf CLK_TCK)"
  for pid in $list; do
    local used=$(( $(ticks "$pid") - ${before[$pid]} ))
    local name
    name="$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | awk '{ n = split($1, p, "/"); print p[n] }')"
    awk -v u="$used" -v hz="$hz" -v s="$span" -v place="$place" -v name="$name" \
      'BEGIN { printf "%-24s %-22s %5.2f %% of a core\n", place, name, 100 * u / hz / s }'
  done
}

sky() { sed -n 's/^Sky info: //p' "$out/work/brv-map-profile.txt" 2>/dev/null | head -n1; }
play() { xdotool type --delay 40 "$1"; xdotool key Return; sleep 1.5; }
console() { play wz63; play "$1"; }
# The room file's last record names the room the player stands in; a busy machine may take a while.
in_room() {
  for _ in $(seq 40); do tail -n 6 "$out/work/brv-map-room.txt" 2>/dev/null | grep -q "$1" && return 0; sleep 0.25; done
  fail "the walk did not reach the $1"
}
rest() {
  xvfb_wait_game_quiet "$started" 300
  sleep "$settle"
  echo "# $1 under: $(sky)"
  measure "$1"
}

sleep "$settle"
measure title
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
play vtrax7
console hours9
# A day later at the same hour, rested, back on the square: the day's weather is rolled anew.
for _ in $(seq 12); do
  [ -z "${WEATHER:-}" ] && break
  play north
  play south
  sky | grep -Eqi "$WEATHER" && break
  for word in hours9 hours9 hours9 hours-5 hours1 hours1 wakeup; do console "$word"; done
done
[ -z "${WEATHER:-}" ] || sky | grep -Eqi "$WEATHER" || fail "no day's sky matched '$WEATHER'"
play south
play door
in_room "blacksmith interior"
rest shop
play outside
play north
in_room "village square"
rest "village square by day"
console hours9
console hours9
play east
play west
in_room "village square"
rest "village square at night"
# The fights go on in stints of ten minutes (the last may be shorter), with a reading at rest after each.
fight_minutes="${FIGHT_MINUTES:-10}"
fought=0
while [ "$fought" -lt "$fight_minutes" ]; do
  stint=$((fight_minutes - fought < 10 ? fight_minutes - fought : 10))
  deadline=$(($(date +%s) + 60 * stint))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    xvfb_fight_round
    kill -0 "$mapper_pid" 2>/dev/null || fail "the mapper exited during the fights"
  done
  fought=$((fought + stint))
  in_room "village square"
  rest "village square after $fought min of fights"
done
