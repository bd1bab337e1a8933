#!/usr/bin/env bash
# Runs the whole mapper under Xvfb and openbox against the real game, then takes a screenshot.
# Usage: xvfb_check.sh standin|frontend|station MAPPER BRV OUTDIR [FRONTEND_DIST]. Exits 77 (skipped) without Xvfb.
set -uo pipefail
mode="$1" mapper="$2" game="$3" out="$4" dist="${5:-}"
fail() { echo "FAILED: $*"; echo "--- mapper log"; tail -n 40 "$out/mapper.log"; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
xvfb_tools_present import convert pgrep || exit 77

xvfb_session_start "$out" "$game"
xvfb_mapper_start "$mapper"
xvfb_wait_for_window
echo "window $window: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"

if [ "$mode" = standin ]; then
  report="$out/work/brv-map-inventory.txt"
  # The mapper's own memory over the page's 200 answers of 512 KiB each: kept, they would be 100 MiB.
  anonymous_mib() { awk '/^Anonymous:/ { print int($2 / 1024) }' "/proc/$mapper_pid/smaps_rollup"; }
  for _ in $(seq 120); do grep -q answers-begin "$report" 2>/dev/null && break; sleep 0.5; done
  grep -q answers-begin "$report" 2>/dev/null || fail "the page never began its large answers"
  before="$(anonymous_mib)"
  for _ in $(seq 120); do grep -q bridge-done "$report" 2>/dev/null && break; sleep 0.5; done
  after="$(anonymous_mib)"
  echo "the mapper's anonymous memory over the large answers: $before -> $after MiB"
  [ $((after - before)) -lt 40 ] || fail "the mapper kept the large answers: $before -> $after MiB"
  [ -f "$report" ] || fail "the page never reported"
  cat "$report"
  grep -q FAIL "$report" && fail "a bridge check failed"
  grep -q bridge-done "$report" || fail "the page did not finish its checks"
elif ! grep -qs start_game "$dist"/assets/*.js "$dist"/*.js; then
  echo "the front end does not start the game yet: only the window is checked"
  sleep 4
  import -window root "$out/shot.png" || fail "no screenshot"
  echo "screenshot $out/shot.png; passed"
  exit 0
else
  xvfb_wait_for_game "the front end did not start brv"
  echo "brv runs as process $started"
  sleep 4
fi

import -window root "$out/shot.png" || fail "no screenshot"
spread="$(convert "$out/shot.png" -format '%[fx:standard_deviation]' info:)"
echo "screenshot $out/shot.png (spread $spread)"
awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }' || fail "the screenshot is blank"

if [ "$mode" = frontend ]; then
  # Keys typed into the window reach the game, and a walk redraws the map: the developer word starts in
  # Thornwick's village square, "east" walks one room; the map's top bar, which names the player's room
  # and lies outside the animated sky, must change, and the room file must name the new room.
  # Ending the game closes the window, and then the game ends too.
  map_area() { import -window "$window" -crop 600x40+0+44 +repage "$1" || fail "no picture of the map"; }
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool type --delay 40 vtrax7
  xdotool key Return
  sleep 3
  map_area "$out/map-square.png"
  xdotool type --delay 40 east
  xdotool key Return
  sleep 3
  map_area "$out/map-east.png"
  grep -q "village path east" "$out/work/brv-map-room.txt" || fail "the walk east reached no room file"
  changed="$(compare -metric AE "$out/map-square.png" "$out/map-east.png" null: 2>&1 | cut -d' ' -f1)"
  echo "the walk changed $changed pixels of the map"
  awk -v n="$changed" 'BEGIN { exit !(n > 200) }' || fail "the map did not move with the walk"
  import -window root "$out/walked.png"

  # Auto travel back: the square is one cell west of the player's room, centred on the stage; its travel button
  # sits at the box's lower right. The map column's width follows the terminal's font, so a few points are tried
  # along the row; the first that hits sends "west", and the top bar then names the square again.
  height="$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')"
  row=$(( (86 + height - 530) / 2 + 24 ))
  for x in $(seq 300 12 410); do
    xdotool mousemove --window "$window" "$x" "$row" mousemove_relative 1 0 sleep 0.3 click 1
    sleep 0.4
    tail -n 4 "$out/work/brv-map-room.txt" | grep -q "village square" && break
  done
  sleep 2
  grep -c "village square" "$out/work/brv-map-room.txt" | grep -qv '^1$' || fail "auto travel did not bring the player back to the square"
  map_area "$out/map-back.png"
  back="$(compare -metric AE "$out/map-square.png" "$out/map-back.png" null: 2>&1 | cut -d' ' -f1)"
  awk -v n="$back" 'BEGIN { exit !(n < 50) }' || fail "the map's top bar does not name the square after auto travel"
  echo "auto travel brought the player back to the village square"
  for word in end yes; do
    xdotool type --delay 40 "$word"
    xdotool key Return
    sleep 0.5
  done
  for _ in $(seq 60); do kill -0 "$mapper_pid" 2>/dev/null || break; sleep 0.25; done
  kill -0 "$mapper_pid" 2>/dev/null && { import -window root "$out/after-quit.png"; fail "ending the game did not close the window"; }
  kill -0 "$started" 2>/dev/null && fail "the game outlived the mapper"
  echo "ending the game closed the window"
fi
if [ "$mode" = station ]; then
  # Up the space station's lift to its first floor, whose title has no " - ": the Travel panel must show
  # that floor's exits as soon as the room file has caught up, the same as after a look redraws it, and
  # not the floor below's. The panel is the column between the terminal and the side panel.
  # Nothing waits a fixed time: a line typed waits for the room file to name the room it leads to, and a
  # picture is taken once the screen has stopped changing.
  geometry="$(xdotool getwindowgeometry "$window")"
  width="$(sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p' <<<"$geometry")"
  height="$(sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p' <<<"$geometry")"
  panel="$(( width * 15 / 100 ))x$(( height * 40 / 100 ))+$(( width * 47 / 100 + 4 ))+$(( height * 48 / 100 ))"
  crop() { import -window "$window" -crop "$1" +repage "$2" || fail "no picture of $1"; }
  differ() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
  last_room() { grep '^\[' "$out/work/brv-map-room.txt" 2>/dev/null | tail -n 1; }
  records() { grep -c '^\[' "$out/work/brv-map-room.txt" 2>/dev/null || echo 0; }
  # Types a line; with a second word, waits for a new record of the room file whose header holds it.
  play() {
    local before
    before="$(records)"
    xdotool type --delay 20 "$1"
    xdotool key Return
    [ -n "${2:-}" ] || return 0
    for _ in $(seq 100); do
      [ "$(records)" -gt "$before" ] && last_room | grep -q -- "$2" && return 0
      sleep 0.2
    done
    fail "after '$1' the room file never named $2 (last: $(last_room))"
  }
  # A picture of the region once four pictures in a row, 0.3 s apart, are the same: longer than the
  # page's room poll, so the poll has caught up.
  settled() {
    local same=0 next="${2%.png}-next.png"
    crop "$1" "$2"
    for _ in $(seq 60); do
      sleep 0.3
      crop "$1" "$next"
      if [ "$(differ "$2" "$next")" = 0 ]; then
        same=$(( same + 1 ))
        [ "$same" -ge 3 ] && { rm -f "$next"; return 0; }
      else
        same=0
        mv "$next" "$2"
      fi
    done
    fail "the picture $2 never settled"
  }
  # Waits for a typed line's answer to reach the screen: until the region differs from the picture given
  # by more than the pixels given (200 by default).
  changed_from() {
    for _ in $(seq 60); do
      crop "$1" "$3"
      [ "$(differ "$2" "$3")" -gt "${4:-200}" ] && return 0
      sleep 0.2
    done
    fail "the picture $3 never changed from $2"
  }
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  play vtrax7 "village square"
  play wz63
  play gmlift "lift nexus 3rd floor"
  play up "lift nexus 2nd floor"
  settled "$panel" "$out/travel-2nd-floor.png"
  play up "lift nexus 1st floor"
  changed_from "$panel" "$out/travel-2nd-floor.png" "$out/travel-1st-floor.png"
  settled "$panel" "$out/travel-1st-floor.png"
  crop "$panel" "$out/before-look.png"
  # The look writes no record: its answer is waited for in the terminal, which shows the typed word at
  # once and then the room again; the panel is taken once both have settled.
  terminal="$(( width * 45 / 100 ))x$(( height * 85 / 100 ))+0+$(( height * 10 / 100 ))"
  crop "$terminal" "$out/terminal-before-look.png"
  play look
  changed_from "$terminal" "$out/terminal-before-look.png" "$out/terminal-after-look.png" 0
  settled "$terminal" "$out/terminal-after-look.png"
  settled "$panel" "$out/travel-1st-floor-look.png"
  import -window root "$out/station.png"
  floors="$(differ "$out/travel-2nd-floor.png" "$out/travel-1st-floor.png")"
  looked="$(differ "$out/travel-1st-floor.png" "$out/travel-1st-floor-look.png")"
  echo "the Travel panel changed $floors pixels between the floors and $looked after a look"
  awk -v n="$floors" 'BEGIN { exit !(n > 200) }' || fail "the Travel panel did not change between the floors"
  awk -v n="$looked" 'BEGIN { exit !(n < 50) }' || fail "the Travel panel on the first floor showed other exits until a look"

  # Nearby lists the items of the room the output is from. A sword is laid outside the lift; each room's
  # output arrives before the room file's poll moves the map, and back in the lift car, which holds nothing,
  # Nearby must be as empty as before.
  play exit "outside lift nexus 1st floor"
  settled "$panel" "$out/outside-bare.png"
  play wz63
  play "sw e"
  play look
  changed_from "$panel" "$out/outside-bare.png" "$out/outside-sword-look.png"
  play lift " - lift - lift nexus 1st floor"
  settled "$panel" "$out/lift-empty.png"
  play exit "outside lift nexus 1st floor"
  changed_from "$panel" "$out/lift-empty.png" "$out/outside-sword.png"
  settled "$panel" "$out/outside-sword.png"
  play lift " - lift - lift nexus 1st floor"
  changed_from "$panel" "$out/outside-sword.png" "$out/lift-back.png"
  settled "$panel" "$out/lift-back.png"
  sword="$(differ "$out/lift-empty.png" "$out/outside-sword.png")"
  back="$(differ "$out/lift-empty.png" "$out/lift-back.png")"
  echo "the Travel panel changed $sword pixels outside by the sword and $back back in the lift car"
  awk -v n="$sword" 'BEGIN { exit !(n > 200) }' || fail "the Travel panel did not change outside the lift"
  awk -v n="$back" 'BEGIN { exit !(n < 50) }' || fail "back in the lift car, Nearby lists what lies outside"

  play end
  play yes

  # On a 1280x720 screen the terminal keeps the game's 90 columns with a creature in sight. The developer
  # console brings a boss rat into the village square; a look lists it, and the Travel column names it in
  # the green of its hostile rows. The columns are those of the game's own terminal, read from it.
  xvfb_cleanup
  xvfb_session_start "$out/at-1280x720" "$game" 1280x720x24
  xvfb_mapper_start "$mapper"
  xvfb_wait_for_window
  xvfb_wait_for_game "the front end did not start brv at 1280x720"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  # The Travel column of the maximised window, between the terminal and the side panel.
  column="154x504+666+216"
  hostiles() {
    crop "$column" "$out/column.png"
    convert "$out/column.png" -fill black -fuzz 3% +opaque "#8fd77b" -fill white -opaque "#8fd77b" -format '%[fx:int(mean*w*h)]' info:
  }
  # The first line is typed once the title menu is on the screen: the terminal is no longer blank.
  title="576x504+0+72"
  for _ in $(seq 100); do
    crop "$title" "$out/title.png"
    awk -v s="$(convert "$out/title.png" -format '%[fx:standard_deviation]' info:)" 'BEGIN { exit !(s > 0.05) }' && break
    sleep 0.2
  done
  settled "$title" "$out/title.png"
  play vtrax7 "village square"
  play wz63
  play brat
  play look
  seen=0
  for _ in $(seq 50); do
    seen="$(hostiles)"
    [ "$seen" -gt 20 ] && break
    sleep 0.2
  done
  # "Boss Rat" alone gives some 45 green pixels; with no hostile row there are none.
  echo "$(last_room), $seen green pixels in the Travel column"
  [ "$seen" -gt 20 ] || fail "the boss rat the console brought is not named in the Travel column"
  import -window root "$out/creature.png"
  size="$(stty -F "$(readlink "/proc/$started/fd/0")" size)" || fail "the game's terminal size cannot be read"
  echo "with a creature in sight at 1280x720 the game's terminal is ${size#* } columns by ${size% *} rows"
  [ "${size#* }" -ge 90 ] || fail "a creature in sight leaves the terminal ${size#* } columns"
  play end
  play yes
fi
echo "passed"
