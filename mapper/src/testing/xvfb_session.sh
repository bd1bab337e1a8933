# The mapper under Xvfb and openbox in a folder of its own; sourced by the Xvfb check and the measuring scripts.
# xvfb_tools_present; xvfb_session_start OUTDIR GAME [SCREEN]; xvfb_mapper_start MAPPER; xvfb_wait_for_window.
# They set: out, pids, mapper_pid, window. fail() may be defined by the caller before sourcing.
mapper_window_title="The Brisvane - Adventure Mapper"
declare -F fail >/dev/null || fail() { echo "FAILED: $*"; exit 1; }

xvfb_tools_present() {
  for tool in Xvfb openbox xdotool "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; return 1; }
  done
}

xvfb_cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }

xvfb_session_start() {
  out="$1"
  local game="$2" screen="${3:-1600x1000x24}"
  pids=()
  trap xvfb_cleanup EXIT
  rm -rf "$out" && mkdir -p "$out/work" "$out/home"
  ln -s "$game" "$out/work/brv"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
  pids+=($!)
  for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
  [ -s "$out/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$out/display")"
  openbox >"$out/openbox.log" 2>&1 &
  pids+=($!)
  sleep 1
  export HOME="$out/home" XDG_DATA_HOME="$out/home/data" XDG_CACHE_HOME="$out/home/cache" XDG_CONFIG_HOME="$out/home/config"
  export LIBGL_ALWAYS_SOFTWARE=1 WEBKIT_DISABLE_DMABUF_RENDERER=1 NO_AT_BRIDGE=1
}

xvfb_mapper_start() {
  (cd "$out/work" && exec "$1") >"$out/mapper.log" 2>&1 &
  mapper_pid=$!
  pids=("$mapper_pid" "${pids[@]}")
}

xvfb_wait_for_window() {
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --name "$mapper_window_title" 2>/dev/null | head -n1)"
    [ -n "$window" ] && return 0
    kill -0 "$mapper_pid" 2>/dev/null || fail "the mapper exited"
    sleep 0.2
  done
  fail "no window titled '$mapper_window_title'"
}

# Waits up to 30 s for the mapper to start the game; sets `started` to its process id, or fails with $1.
xvfb_wait_for_game() {
  started=""
  for _ in $(seq 150); do
    started="$(pgrep -P "$mapper_pid" -x brv || true)"
    [ -n "$started" ] && return 0
    sleep 0.2
  done
  fail "$1"
}

# Types one line into the focused mapper window and gives the game time to answer it.
xvfb_type_line() {
  xdotool type --delay 10 "$1"$'\n'
  sleep "${2:-0.3}"
}

# The game's process below the mapper, also when a wrapper such as script(1) starts it.
xvfb_game_pid() {
  local pid queue=("$mapper_pid")
  while [ "${#queue[@]}" -gt 0 ]; do
    pid="${queue[0]}"
    queue=("${queue[@]:1}")
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = brv ] && echo "$pid" && return 0
    queue+=($(pgrep -P "$pid"))
  done
  return 1
}

# The bytes the game has written so far: its output, and its status files.
xvfb_game_written() { awk '/^wchar:/ { print $2 }' "/proc/$1/io" 2>/dev/null || echo 0; }

# Waits until the game has written nothing for 1.5 s, at most $2 (30) seconds. A fight prints its turn in
# parts a second apart; lines typed faster than that queue up and the game goes on playing them for minutes.
xvfb_wait_game_quiet() {
  local pid="$1" ticks=0 quiet=0 last now
  last="$(xvfb_game_written "$pid")"
  while [ "$quiet" -lt 15 ] && [ "$ticks" -lt $((${2:-30} * 10)) ]; do
    sleep 0.1
    ticks=$((ticks + 1))
    now="$(xvfb_game_written "$pid")"
    if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0 last="$now"; fi
  done
}

# Types one line and waits for the game to have answered it.
xvfb_play_line() {
  xvfb_type_line "$1" 0
  xvfb_wait_game_quiet "$game_pid"
}

# One round of an evening of fights from the village square: the inn's talk, the help, stats and inventory
# pages, then a boss rat fought with the health lowered, so that most rounds end in a death and the respawn.
# The developer console brings the player back to the square. Each line waits for the game's answer.
xvfb_fight_round() {
  local line
  game_pid="$(xvfb_game_pid)" || fail "no game below the mapper"
  for line in north door "talk to innkeeper" 1 2 3 4 5 back outside south help stats inv; do xvfb_play_line "$line"; done
  # The rat is fought on the path east of the square: summoned on the square it stayed there and killed the
  # player again after every respawn. Unattacked, it takes a while to begin the fight, and every blow before
  # it is refused.
  for line in east wz63 wakeup wz63 "boost stam" wz63 "lower health" wz63 "lower health" wz63 brat "attack boss rat"; do
    xvfb_play_line "$line"
  done
  for _ in $(seq 10); do
    xvfb_play_line advance
    xvfb_play_line jab
  done
  # The pause after a death takes one key; a respawn typed anywhere else is only refused.
  xdotool key Return
  xvfb_wait_game_quiet "$game_pid"
  for line in respawn wz63 teleport wz63 ph; do xvfb_play_line "$line"; done
  # A rat that wandered onto the square may kill the player again there; the round ends on the square.
  local tries
  for tries in 1 2 3; do
    tail -n 4 "$out/work/brv-map-room.txt" 2>/dev/null | grep -q "the void" || return 0
    xdotool key Return
    xvfb_wait_game_quiet "$game_pid"
    for line in respawn wz63 teleport wz63 ph; do xvfb_play_line "$line"; done
  done
}
