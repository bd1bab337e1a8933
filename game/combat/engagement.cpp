// Engagement marks, the combat distance, closing in, the retreat gain, turn states and disengaging, over the families.
#include <algorithm>
#include <array>

#include "combat/combat.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "text/coloured_text.h"
#include "world/creature_families.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Manages who is engaged with whom and how far apart they stand. The marks live on the creature
// instances, in each family's shared current record and in the global fight and player state, and
// functions here copy between these levels. Movement changes an instance's distance and then
// player.distance. Corvin Slate is a single creature, reached through the first entry of his pool
// and handled apart in several places. Ending a fight clears the marks and either restores the
// creatures or resets their distance and presence.
CreatureRecord& villain() { return corvin_slate_records.pool[0]; }

void debug_distance(const CreatureRecord& r) {
  if (world.gm_mode == 1) print(dye_aqua_string(r.name), " distance = ", r.distance, "\n");
}

// The fixed health (and charges) the ork and troll disengages give each kind.
struct HealthRow {
  int health;
  int charges;  // -1: unchanged
};
// Row k serves every instance of kind k. Kind 4 goes to 60 health and 4 charges, while kind 0 goes
// to 25 health and keeps its charges.
constexpr std::array<HealthRow, 10> ork_restore{
    {{25, -1}, {35, -1}, {30, -1}, {45, -1}, {60, 4}, {70, -1}, {55, 7}, {80, -1}, {65, 3}, {90, 10}}};
constexpr std::array<HealthRow, 4> troll_restore{{{40, -1}, {60, -1}, {80, 3}, {95, -1}}};

template <std::size_t N>
void restore_health(CreatureFamily family, const std::array<HealthRow, N>& table) {
  for (std::size_t k = 0; k < N; ++k) {
    for (CreatureRecord& r : kind_pool(family, static_cast<int>(k))) {
      r.health = table[k].health;
      if (table[k].charges >= 0) r.spell_charges = table[k].charges;
      if (family == CreatureFamily::troll && k == 2) r.effect_turns = 0;
    }
  }
}

void restore_family(CreatureFamily family) {
  switch (traits(family).restore) {
    case Restore::template_values: {
      // Indexed by the numeric value of CreatureFamily, so the entries have to follow the enum's
      // order. A family added without an entry would leave a null pointer here to be called.
      constexpr std::array<void (*)(), creature_family_count> inits{
          init_rat_family,    init_goblin_family,   init_ork_family,     init_troll_family,
          init_undead_family, init_corvin_slate,    init_cultist_family, init_mbeast_family,
          init_demon_family,  init_humanoid_family, init_manimal_family};
      inits[static_cast<int>(family)]();
      break;
    }
    case Restore::ork_table: restore_health(family, ork_restore); break;
    case Restore::troll_table: restore_health(family, troll_restore); break;
    case Restore::none: break;
  }
}

}  // namespace

// The earliest engaged instance wins; null means that none is engaged, and callers test for it.
CreatureRecord* first_engaged(CreatureFamily family) {
  for (CreatureRecord& r : family_records(family).instances())
    if (r.engaged == "yes") return &r;
  return nullptr;
}

CreatureRecord* first_acting(CreatureFamily family) {
  for (CreatureRecord& r : family_records(family).instances())
    if (r.turn_state == 5) return &r;
  return nullptr;
}

std::string& current_name(CreatureFamily family) { return family_records(family).current_name; }
CreatureRecord& enemy_record(CreatureFamily family) { return family_records(family).current; }
// Reads the family's shared record, not its instances, so the answer is only as fresh as the last
// update of that record, for example by mark_engaged_type.
bool record_engaged(CreatureFamily family) { return enemy_record(family).engaged == "yes"; }

const FamilyTraits* engaged_family() {
  for (CreatureFamily f : targeting_order())
    if (record_engaged(f)) return &traits(f);
  return nullptr;
}

bool any_present() {
  for (CreatureFamily f : pool_order())
    for (const CreatureRecord& r : family_records(f).instances())
      if (r.present == 1) return true;
  return false;
}

// Carries the mark from the first engaged instance up to the family's shared record and the global
// flag, along with the kind's name. It stops there, so later engaged instances have no effect.
void mark_engaged_type(CreatureFamily family) {
  CreatureFamilyRecords& records = family_records(family);
  const auto names = family_kind_names(family);
  for (std::size_t k = 0; k < names.size(); ++k) {
    for (const CreatureRecord& r : kind_pool(family, static_cast<int>(k))) {
      if (r.engaged != "yes") continue;
      if (family != CreatureFamily::corvin_slate) records.engaged[k] = "yes";
      records.current_name = family == CreatureFamily::corvin_slate ? "Corvin Slate" : std::string(names[k]);
      if (family == CreatureFamily::ork) fight_state.acting_creature_name = records.current_name;
      records.current.engaged = "yes";
      fight_state.engaged_globally = "yes";
      return;
    }
  }
  records.current.engaged = "no";
  fight_state.engaged_globally = "no";
}

void player_distance_transfer() {
  if (villain().engaged == "yes") {
    player.distance = villain().distance;
    return;
  }
  if (record_engaged(CreatureFamily::corvin_slate)) {
    player.distance = enemy_record(CreatureFamily::corvin_slate).distance;
    return;
  }
  // The loop goes on after a match, so with several families engaged the last one in
  // targeting_order sets player.distance and current_creature.
  for (CreatureFamily f : targeting_order()) {
    if (f == CreatureFamily::corvin_slate) continue;
    CreatureRecord* r = first_engaged(f);
    if (!r) continue;
    current_creature = r;
    // The clamp is written back to the creature: after a retreat from 5 to 7, it stands at 6
    // again.
    r->distance = std::clamp(r->distance, 1, 6);
    player.distance = r->distance;
  }
  if (world.gm_mode == 1) print(dye_aqua("end of player distance transfer\n"));
}

// Returns 2 when a creature was engaged and the step was taken. The other values, 0 for Corvin
// Slate and 1 for the rest, mean nobody was engaged, and advance_all_families tries the next
// family.
int advance_step(CreatureFamily family) {
  if (family == CreatureFamily::corvin_slate) {
    CreatureRecord& corvin = villain();
    if (corvin.engaged != "yes") return 0;
    if (--corvin.distance <= 1) {
      corvin.distance = 1;
      print("You are in melee range of Corvin Slate.\n");
    }
    player.distance = corvin.distance;
    return 2;
  }
  current_creature = first_engaged(family);
  if (family == CreatureFamily::rat && world.gm_mode == 1) print(dye_red("DEBUG: rat closing advance\n"));
  if (!current_creature) return 1;
  CreatureRecord& r = *current_creature;
  // The cap comes before the step, so a distance of 9 becomes 6 and then 5, while 2 becomes 1.
  r.distance = std::min(r.distance, 6) - 1;
  if (r.distance == 2) print("You are in pole range of the ", r.name, ".\n");
  if (r.distance <= 1) {
    r.distance = 1;
    // Moving from 1 to 2 makes the notice appear once, until other code sets it back.
    if (fight_state.melee_notice_given == 1) {
      fight_state.melee_notice_given = 2;
      print("You move forward to melee range of the ", r.name, ".\n");
    }
  }
  player.distance = r.distance;
  debug_distance(r);
  return 2;
}

// Closes the whole distance at once, where advance_step takes one step.
void charge_step(CreatureFamily family) {
  if (family == CreatureFamily::corvin_slate) {
    if (villain().engaged != "yes") return;
    villain().distance = 1;
    print("You are in melee range of Corvin Slate.\n");
    player.distance = 1;
    return;
  }
  CreatureRecord* r = first_engaged(family);
  if (!r) return;
  current_creature = r;
  r->distance = 1;
  print("You are in melee range of the ", r->name, ".\n");
  player.distance = 1;
  debug_distance(*r);
}

// Stops after the first family that moved, so one call advances against a single creature.
void advance_all_families() {
  for (CreatureFamily f : advance_all_order())
    if (advance_step(f) == 2) return;
}

// Moves every present creature in these families two steps off, engaged or not. There is no upper
// cap here; advance_step and player_distance_transfer bring larger distances back to 6.
void player_retreat_distance_gain() {
  player.distance += 2;
  for (CreatureFamily f : pool_order()) {
    for (CreatureRecord& r : family_records(f).instances())
      if (r.present == 1) r.distance += 2;
  }
  // The villain's shared record holds a distance of its own, which player_distance_transfer may
  // read, so it is moved along too.
  CreatureRecord& record = enemy_record(CreatureFamily::corvin_slate);
  if (record.present == 1) record.distance += 2;
  if (world.gm_mode == 1) print(dye_aqua("end of player retreat distance gain\n"));
}

// State 1 lets enemy_turn_pass pick up creatures that ended their last turn in state 3.
void reset_all_turn_states() {
  fight_state.enemy_turns_done = 1;
  for (CreatureFamily f : pool_order())
    for (CreatureRecord& r : family_records(f).instances()) r.turn_state = 1;
}

// If nobody is in state 5 the old attack value stays; if several are, the last family in the order
// decides.
void enemy_attack_transfer() {
  for (CreatureFamily f : attack_transfer_order())
    if (const CreatureRecord* r = first_acting(f)) fight_state.enemy_attack = r->attack;
  if (world.gm_mode == 1) print(dye_red("enemy_attack transfer done\n"));
}

// One point is added per call, so a creature starting at 0 reaches the 10 that enemy_turn_pass
// needs after ten calls, if nothing else changes it.
void room_creatures_ready_up() {
  for (CreatureFamily f : monster_order())
    for (CreatureRecord& r : family_records(f).instances())
      if (r.room == world.location) ++r.readiness;
  fight_links().opulentus_coin_blessing();
  if (villain().room == world.location) ++villain().readiness;
}

// Besides clearing the marks, this applies the family's restore rule, so wounded creatures can
// regain their health.
void disengage_family(CreatureFamily family) {
  for (CreatureRecord& r : family_records(family).instances()) r.engaged = "no";
  enemy_record(family).engaged = "no";
  restore_family(family);
  const std::string_view line = traits(family).disengage_debug;
  if (world.gm_mode == 1 && !line.empty()) print(dye_red(line));
}

// Leaves distances and presence to the restore step, unlike disengage_all_and_reset, which sets
// them itself.
void disengage_all_creatures() {
  for (CreatureFamily f : pool_order()) disengage_family(f);
  player.engaged_with = "no";
  fight_state.engaged_globally = "no";
  if (world.gm_mode == 1) print(dye_red("ALL creatures disengaged globally.\n"));
}

void clear_fight_started_flags() {
  for (CreatureFamily f : monster_order()) fight_started(f) = 1;
}

// Resets position and marks but leaves health and charges alone. The distance 6 matches the upper
// limit used when distances are clamped.
void family_disengage_and_reset(CreatureFamily family) {
  CreatureFamilyRecords& records = family_records(family);
  for (CreatureRecord& r : records.instances()) {
    r.distance = 6;
    r.engaged = "no";
    r.present = 0;
  }
  records.current.distance = 6;
  records.current.engaged = "no";
  if (family == CreatureFamily::corvin_slate) records.current.present = 0;
  for (std::size_t k = 0; k < family_kind_names(family).size(); ++k) records.engaged[k] = "no";
}

// The player's distance is set to the same 6 as the creatures', so both sides agree when the next
// fight begins.
void disengage_all_and_reset() {
  for (CreatureFamily f : pool_order()) family_disengage_and_reset(f);
  fight_state.ranged_enemy_attack = "no";
  player.distance = 6;
  fight_state.engaged_globally = "no";
  if (world.gm_mode == 1) print("DISENGAGE ALL\n");
}
