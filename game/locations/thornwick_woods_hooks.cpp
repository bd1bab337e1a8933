// What the woods, the rat den and the ruined tower do beyond their rows: hour words, bosses, the scout, the hatch.
#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/thornwick_hooks.h"
#include "locations/thornwick_state.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/listing.h"

namespace {

// Varies room texts, creatures and exits by the shared clock, the player's location and the flags
// in thornwick_state. The text hooks choose a line by the hour. The boss, scout and vampire hooks
// test a flag for 2 and then place or ready a creature in the player's current room, so
// world.location must already name that room when they run. The bool hooks return false on each of
// their paths.
bool hours_between(int first, int last) { return calendar.clock_hours >= first && calendar.clock_hours <= last; }

}  // namespace

void mossy_bluff_text() {
  print(hours_between(8, 21) ? "Daylight filters down through the high branches in pale green shafts.\n"
                             : "Moonlight filters down through the high branches in thin silver shafts.\n");
  print("\nThe spot feels untouched, as if no rat or goblin has found its way up here yet.\n");
}

void hidden_glade_text() {
  if (hours_between(8, 21)) {
    print("Oddly, its shadow stays fixed on 9 o'clock, pointing westwards whatever the sun does.\n");
  } else if (calendar.clock_hours >= 22) {
    print("The night has come down over the glade; it is too dark to see any shadow on the dial.\n");
  } else {
    print("In the small hours before dawn it is far too dark to make out a shadow on the dial.\n");
  }
  print(
      "No goblin or rat seems to come here; it is a small haven in the woods. To the west the\n"
      "ground falls away in a steep decline that could be climbed.\n");
}

void goblin_ravine_readiness() {
  for (CreatureRecord& goblin : kind_instances("forest goblin")) {
    // Readies just the first goblin standing in this room; others here keep the readiness they
    // had.
    if (goblin.room == world.location) {
      goblin.readiness = 7;
      return;
    }
  }
}

bool rat_boss_lair_boss() {
  CreatureRecord& boss = *find_creature("boss rat 1a");
  if (boss.active == 2) {
    boss.room = world.location;
    boss.readiness = 20;
  }
  return false;
}

void eastern_trail_start_text() {
  // Night runs from 22 through 5, so hours 6 and 7 get daylight here, while the bluff and the
  // glade count them as before day.
  const bool night = calendar.clock_hours >= 22 || calendar.clock_hours <= 5;
  print("the ", night ? "moonlight" : "daylight",
        " to a faint, eerie glow. Vines brush past you and the air smells of\n"
        "damp earth.\n");
}

bool bridge_approach_scout() {
  if (thornwick_state.ork_at_bridge == 2) kind_instances("ork scout")[0].room = world.location;
  return false;
}

void ruintower_room1_exits() {
  const bool found = thornwick_state.old_cellar_found == 2;
  print_exits_line(found ? "outside, old cellar" : "outside");
  register_exit_list(found ? "west, northeast" : "west");
}

bool deep_cellar_vampire() {
  if (thornwick_state.deep_cellar_vampire_due != 2) return false;
  spawn_state.spawn_roll_undead = 1;
  spawn_vampire_spawn();
  ready_vampire_spawn_here();
  // Back to 1, so the next visit leaves at the first check until the flag is set to 2 again.
  thornwick_state.deep_cellar_vampire_due = 1;
  return false;
}
