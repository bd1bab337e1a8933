// The hide and unhide commands and the sneak roll of a hidden player's move.
#include <algorithm>
#include <array>
#include <string_view>

#include "commands/command_registry.h"
#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/stealth.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Decides whether the player gets into hiding and stays there while moving. hide_command and
// sneak_move_check first refuse on conditions such as a light, then fill the shared stealth state
// with a roll and the total it must reach, where a tie goes to the player. world.hidden is 2 when
// hidden and 1 when seen. Skill, worn armour, dexterity and guild rank raise the roll, while the
// area, armour penalties, enemies, ork scouts and guards raise the total.
int roll(int n) { return platform::rand() % n; }

bool townsperson_here(std::string_view kind) {
  for (const TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == kind && t.townsfolk_room == world.location) return true;
  return false;
}

// What each guard standing in the room adds against a hide and a sneak.
struct GuardRow {
  std::string_view kind;
  int hide_addition;
  int sneak_addition;
};
constexpr auto guard_rows = std::to_array<GuardRow>({
    {"town guard", 10, 8},
    {"night watchman", 17, 15},
    {"castle guard", 25, 23},
});

// The member pointer picks the hide or the sneak column. A kind counts once however many of its
// guards are here, and different kinds add up: a town guard with a night watchman makes 27 against
// a hide.
int guard_addition(int GuardRow::*column) {
  int total = 0;
  for (const GuardRow& g : guard_rows)
    if (townsperson_here(g.kind)) total += g.*column;
  return total;
}

// Looks at the first scout alone, for the hide difficulty and the failure messages; the sneak
// difficulty uses the check of all scouts below.
bool first_ork_scout_here() {
  const auto scouts = kind_instances("ork scout");
  return !scouts.empty() && scouts.front().room == world.location;
}

bool any_ork_scout_here() {
  for (const CreatureRecord& r : kind_instances("ork scout"))
    if (r.room == world.location) return true;
  return false;
}

// The worn armour's skill share, by the body armour class.
int armour_skill_bonus() {
  int bonus = 0;
  // Heavier classes give a smaller share: a skill of 50 is worth 10 in class 2, 5 in class 3, 2 in
  // class 4 and 1 in class 5.
  switch (world.armour_type) {
    case 2: bonus = player.skill_light_armour / 5; break;
    case 3: bonus = player.skill_medium_armour / 10; break;
    case 4: bonus = player.skill_heavy_armour / 20; break;
    case 5: bonus = player.skill_massive_armour / 30; break;
    default: break;
  }
  return std::clamp(bonus, 0, 20);
}

// Hours of darkness help: more outdoors than inside.
int night_bonus() {
  const int h = calendar.clock_hours;
  if (crime_links().inside_building() == 2) return (h >= 22) + (h < 4) + (h < 6);
  // The comparisons add up as 0 or 1: at hour 1 this is 2 + 1 + 1 = 4, at 3 it is 2, at 23 it is
  // 3. Indoors, hour 1 gives 2.
  return 3 * (h >= 22) + 2 * (h < 2) + (h < 4) + (h < 6);
}

// Multiplies the enemy's perception in the hide total: a perception of 2 adds 18 at distance 1, 8
// at distance 2 and nothing beyond.
int distance_factor() {
  if (player.distance <= 1) return 9;
  if (player.distance == 2) return 4;
  return 0;
}

bool rogue_family_class() {
  return player.class_name == "Rogue" || player.class_name == "Assassin" || player.class_name == "Master Thief";
}

void hide_debug_lines() {
  if (world.gm_mode != 1) return;
  print(dye_aqua("hide penalty = "), stealth.armour_stealth_penalty, "\n",
        "hide chance failure = ", stealth.hide_difficulty, "\n");
  print(dye_aqua("rng hide = "), stealth.hide_roll, "\n", "hide fail total = ", stealth.hide_fail_total, "\n");
  print(dye_aqua("enemy perception = "), stealth.enemy_perception, "\n");
}

void hide_rolls() {
  // The penalty is built up with additions below, so it must start from zero or an earlier attempt
  // would carry over.
  stealth.armour_stealth_penalty = stealth.hide_armour_bonus = stealth.sneak_armour_penalty = 0;
  stealth.hide_roll = roll(10) + player.skill_hiding / 3 + night_bonus();
  stealth.hide_difficulty = roll(3) + 1;
  const StealthArea area = stealth_area(world.zone);
  stealth.hide_area_difficulty = area.hide_difficulty;
  stealth.hide_difficulty += area.hide_difficulty;
  stealth.armour_stealth_penalty += area.hide_penalty;
  if (first_ork_scout_here()) stealth.hide_difficulty += 3;
  // An armour of 20 without hiding skill gives at least 2 + 10 = 12, cut to 9 seconds; a high
  // skill stops at 2.
  stealth.stealth_timer_seconds = std::clamp(roll(5) + 2 + player.armour / 2 - player.skill_hiding / 5, 2, 9);
  timer_text();
  stealth.hide_armour_bonus = armour_skill_bonus();
  armour_sneak_penalty();
  stealth.hide_difficulty += stealth.sneak_armour_penalty;
  stealth.hide_fail_total = stealth.armour_stealth_penalty + stealth.hide_difficulty;
  // Run for its effect on stealth.enemy_perception, which the next line reads, so the two must
  // stay in this order.
  current_enemy_perception();
  stealth.hide_fail_total += distance_factor() * stealth.enemy_perception;
  if (rogue_family_class()) stealth.hide_roll += 2 * static_cast<int>(guilds.rogue_rank);
  stealth.hide_roll += stealth.hide_armour_bonus + player.dex_bonus;
  // Printed before the guards are added, so the fail total shown leaves them out.
  hide_debug_lines();
  stealth.hide_fail_total += guard_addition(&GuardRow::hide_addition);
}

void sneak_rolls() {
  stealth.sneak_roll = roll(8) + player.skill_sneak / 4;
  stealth.stealth_timer_seconds = std::clamp(roll(6) + 2 + player.armour - player.skill_sneak / 4, 2, 9);
  print("Sneaking.. ");
  timer_text();
  const StealthArea area = stealth_area(world.zone);
  stealth.sneak_area_difficulty = area.sneak_difficulty;
  stealth.sneak_difficulty = roll(5) + 1 + area.sneak_difficulty;
  stealth.sneak_armour_bonus = armour_skill_bonus();
  if (any_ork_scout_here()) stealth.sneak_difficulty += 4;
  // The perception counts once here, whatever the distance, unlike in a hide.
  stealth.sneak_difficulty += current_enemy_perception();
  armour_sneak_penalty();
  stealth.sneak_difficulty += stealth.sneak_armour_penalty;
  // Just the Rogue class gains here, and by the plain rank; a hide gives double the rank to three
  // classes.
  if (player.class_name == "Rogue") stealth.sneak_roll += static_cast<int>(guilds.rogue_rank);
  stealth.sneak_roll += stealth.sneak_armour_bonus + player.dex_bonus;
  stealth.sneak_difficulty += guard_addition(&GuardRow::sneak_addition);
}

RowResult hide_row(const ChainMatch& m) {
  if (crime_links().movement_speed() >= 2) {
    print("You can't hide whilst mounted on something.\n");
    return RowResult::done;
  }
  if (world.hidden == 2) {
    print("You are already in the shadows.\n");
    return RowResult::done;
  }
  // The cost is charged after both refusals, so a refused hide is free.
  add_command_cost(m.row->cost);
  hide_command();
  return RowResult::done;
}

// All three commands run in turn, even when the first finds that the player is not hiding.
RowResult unhide_row(const ChainMatch&) {
  unhide_command();
  stop_stalking_command();
  stop_stalk_command();
  return RowResult::done;
}

const CommandBinding bind_hide("hide", hide_row);
const CommandBinding bind_unhide("unhide", unhide_row);

}  // namespace

void hide_command() {
  if (stealth.hide_allowed == "no") {
    print("You can't hide in this area.\n");
    return;
  }
  if (world.light != "none") {
    print("You can't hide when you have a light source active.\n");
    return;
  }
  hide_rolls();
  // A roll equal to the total hides the player. A failure leaves the total in place and clears the
  // perception, while a success clears the total.
  if (stealth.hide_roll < stealth.hide_fail_total) {
    if (first_ork_scout_here()) print(dye_grey("An ork scout spotted you trying to hide.\n"));
    else print("You fail to successfully hide.\n");
    stealth.enemy_perception = 0;
    return;
  }
  print("You successfully blend into the shadows.\n");
  world.hidden = 2;
  crime_links().train_hiding();
  stealth.hide_fail_total = 0;
}

void unhide_command() {
  if (world.hidden != 2) {
    print("You are not hiding.\n");
    return;
  }
  print("You step out of the shadows.");
  // The player is already visible during the pause that follows.
  world.hidden = 1;
  timed_pause(1);
  print(".\n");
}

// With a light or a mount it returns before rolling, leaving world.hidden and sneak_failed as they
// were. A failed roll ends the hiding and sets sneak_failed to "yes".
void sneak_move_check() {
  if (world.light != "none") {
    print("You can't sneak when you have a light source active.\n");
    return;
  }
  if (crime_links().movement_speed() >= 2) {
    print("You need to dismount to sneak.\n");
    return;
  }
  sneak_rolls();
  if (stealth.sneak_roll >= stealth.sneak_difficulty) {
    print("You sneak along quietly.\n");
    crime_links().train_sneak();
    stealth.sneak_difficulty = 0;
    return;
  }
  if (first_ork_scout_here()) print(dye_grey("An ork scout spotted you trying to sneak past.\n"));
  else print(dye_light_red("You stumble and are forced out of hiding.\n"));
  world.hidden = 1;
  stealth.sneak_failed = "yes";
}
