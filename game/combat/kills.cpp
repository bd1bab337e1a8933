// The ends of a fight: the death check, the after-kill sequence, the fight resets, releases and the creatures' flight.
#include "alchemy/alchemy.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "crime/loot.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// The villain is named without an article and by a fixed text; the others take the name in the
// record passed in.
ColouredText the_name(CreatureFamily family, const CreatureRecord& r) {
  if (family == CreatureFamily::corvin_slate) return dye_green("Corvin Slate");
  return concat_text_coloured("The ", dye_light_green_string(r.name));
}

bool in_the_woods() {
  return world.zone == "western woods" || world.zone == "eastern woods" || world.zone == "northern woods";
}

// The orks' rule: the first done instance from the berserkers on, else the last done among the four lowest ranks.
const CreatureRecord* ork_retreat_stat_source() {
  // The instances lie kind after kind, so this offset skips the four lowest ranks. It holds only
  // while those stay the first four kinds.
  constexpr std::size_t first_high_rank = 4 * instances_per_kind;
  const auto orks = family_records(CreatureFamily::ork).instances();
  for (const CreatureRecord& r : orks.subspan(first_high_rank))
    if (r.turn_state == 3) return &r;
  const CreatureRecord* found = nullptr;
  for (const CreatureRecord& r : orks.first(first_high_rank))
    if (r.turn_state == 3) found = &r;
  return found;
}

// The instance whose retreat stat a flight uses, by the family's rule.
const CreatureRecord* retreat_stat_source(CreatureFamily family) {
  if (traits(family).retreat_source == RetreatSource::ork_ranks) return ork_retreat_stat_source();
  const CreatureRecord* found = nullptr;
  for (const CreatureRecord& r : family_records(family).instances()) {
    if (r.turn_state != 3) continue;
    found = &r;
    // Only last_acted goes on to the end, so that later matches replace earlier ones; the other
    // rules stop at the first.
    if (traits(family).retreat_source != RetreatSource::last_acted) break;
  }
  return found;
}

}  // namespace

void death_check(CreatureFamily family) {
  const std::string_view debug = traits(family).death_check_debug;
  if (world.gm_mode == 1 && !debug.empty()) print(dye_light_red(debug));
  // This only raises the flag to 2 and never lowers it; after_kill puts it back to 1.
  for (const CreatureRecord& r : family_records(family).instances())
    if (r.engaged == "yes" && r.health <= 0) killed_flag(family) = 2;
}

namespace {

// The after-kill developer lines: the family's own first line, then the engaged family after the level check and
// after the re-facing.
void kill_debug_line(const FamilyTraits& row, int step) {
  if (world.gm_mode != 1 || row.kill_debug.empty()) return;
  // A debug text of "engaged mode = " is a marker: step 0 then prints the engaged line in place of
  // a text of the family's own.
  if (step == 0 && row.kill_debug != "engaged mode = ") {
    print(dye_aqua(row.kill_debug), "\n");
    return;
  }
  const std::string line = "engaged mode = " + player.engaged_with;
  print(step == 0 ? dye_aqua(line) : step == 1 ? dye_blue(line) : dye_red(line), "\n");
}

}  // namespace

// The order counts. The dispatch pays and clears the engagement, loot and the level check follow,
// and only then is a new target faced. The debug steps between them show engaged_with as it stands
// at each point.
void after_kill(CreatureFamily family) {
  const FamilyTraits& row = traits(family);
  if (row.counts_kills) ++fight_state.kills[static_cast<int>(family)];
  if (in_the_woods()) {
    // Other families get a null pointer and count nothing; the two counters stop at 100.
    int* counter = family == CreatureFamily::goblin ? &fight_state.woods_goblins_cleared
                   : family == CreatureFamily::ork  ? &fight_state.woods_orks_cleared
                                                    : nullptr;
    if (counter && *counter < 100) ++*counter;
  }
  fight_state.force_enemy_turns = 2;
  kill_dispatch();
  kill_debug_line(row, 0);
  kill_loot(family);
  fight_links().check_level_up();
  kill_debug_line(row, 1);
  auto_face_next_target();
  killed_flag(family) = 1;
  kill_debug_line(row, 2);
}

void combat_reset(CreatureFamily family) {
  player.distance = traits(family).reset_distance;
  fight_state.engaged_globally = "no";
  enemy_record(family).engaged = "no";
  // The villain's instance is released by hand here, as his record and his pool entry carry
  // separate flags.
  if (family == CreatureFamily::corvin_slate) corvin_slate_records.pool[0].engaged = "no";
  fight_state.force_enemy_turns = 1;
  disengage_family(family);
}

void fight_over_reset() {
  fight_links().clear_last_combat_moves();
  grey_potion_wear_off();
  fight_links().elent_fades();
  fight_state.attack_made = 1;
  fight_state.in_combat_state = 1;
  fight_state.force_enemy_turns = 1;
  fight_state.hidden_aggressor_sensed = 1;
}

void combat_over_reset() {
  fight_over_reset();
  fight_state.enemy_turns_done = 2;
  fight_state.combat_round_pending = 1;
}

void release_engaged(CreatureFamily family) {
  CreatureRecord* r = first_engaged(family);
  if (!r) return;
  // release_current_creature takes no argument and acts on this pointer.
  current_creature = r;
  if (family == CreatureFamily::corvin_slate) {
    r->engaged = "no";
    r->present = 0;
    r->readiness = 0;
    r->distance = 6;
    return;
  }
  release_current_creature();
}

void enemy_retreat_attempt(CreatureFamily family) {
  CreatureRecord& x = *current_creature;
  const FamilyTraits& row = traits(family);
  print(the_name(family, x), " tries to retreat from you.\n");
  int stat = x.retreat_skill;
  if (row.retreat_source != RetreatSource::own) {
    // With no source found, the family's record keeps the stat of an earlier flight, and that one
    // is used.
    if (const CreatureRecord* source = retreat_stat_source(family))
      enemy_record(family).retreat_skill = source->retreat_skill;
    stat = enemy_record(family).retreat_skill;
  }
  // Evasion counts here and again as the threshold below. A die result of 5 with a stat of 8 and
  // no bonus makes 9 against an evasion of 4 and escapes; against 7 it makes 6 and fails. A tie
  // escapes.
  int roll = platform::rand() % row.flight_die + stat - player.evasion + row.flight_bonus;
  if (row.flight_roll_step) roll = row.flight_roll_step(roll);
  if (family == CreatureFamily::corvin_slate && world.gm_mode == 1 && x.engaged == "yes") {
    // Developer mode lets him get away, so his escape can be tried at will.
    print(dye_bright_white("retreat BOOST\n"));
    roll += 10;
  }
  if (family == CreatureFamily::rat) fight_state.rat_retreat_roll = roll;
  timed_pause(2);
  if (roll < player.evasion) {
    print(the_name(family, x), row.flight_fail_text);
    return;
  }
  // Every fleeing instance moves away by 2, but the loop below settles the escape of the first one
  // only. The pair of turn state 3 and fleeing 2 is what own_turn sets before it calls in.
  for (CreatureRecord& r : family_records(family).instances())
    if (r.turn_state == 3 && r.fleeing == 2) r.distance += 2;
  for (CreatureRecord& r : family_records(family).instances()) {
    if (r.turn_state != 3 || r.fleeing != 2) continue;
    current_creature = &r;
    // Tested after the step of 2, so a villain who stood at 4 gets away now, while one at 3 does
    // not yet.
    if (family == CreatureFamily::corvin_slate && r.distance >= 6) {
      release_engaged(family);
      print("A ", dye_green("Corvin Slate"), " has successfully disengaged from you.\n");
    } else {
      fleeing_creature_escapes();
    }
    break;
  }
  auto_face_next_target();
}
