// The rewards of a kill: the dispatch over the families, the take-out of the killed instance and the kinds' own steps.
#include <algorithm>
#include <array>
#include <cstdint>

#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/families.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "combat/kill_rewards.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/purse.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

namespace {

using F = CreatureFamily;

struct DropLine {
  F family;
  // Ends in a space because credit_drop prints the amount straight after it.
  std::string_view lead;
};

// The dispatch order: the ten families, then the villain.
constexpr std::array<DropLine, creature_family_count> dispatch{{
    {F::rat, "The rat dropped "},
    {F::goblin, "The goblin dropped "},
    {F::ork, "The ork dropped "},
    {F::troll, "The troll dropped "},
    {F::undead, "The undead dropped "},
    {F::cultist, "The cultist dropped "},
    {F::mbeast, "The magical beast dropped "},
    {F::demon, "The demon dropped "},
    {F::humanoid, "The humanoid dropped "},
    {F::manimal, "The manimal dropped "},
    {F::corvin_slate, "Corvin Slate dropped "},
}};

// Out of the fight and the world; what else a kind restores is its own.
void leave_world(CreatureRecord& r) {
  r.engaged = "no";
  r.present = 0;
  r.active = 0;
  r.room = "dead";
  r.distance = 9;
}

// The first kind in table order with an engaged instance, and that instance.
const RewardRow* killed_kind(F family, CreatureRecord*& instance) {
  // The index k picks both a name and a pool, so the family's names and its pools must stand in
  // the same order. With a feral rat and a forest rat both engaged, the forest rat is found first,
  // whichever was engaged first.
  const auto names = family_kind_names(family);
  for (std::size_t k = 0; k < names.size(); ++k)
    for (CreatureRecord& r : kind_pool(family, static_cast<int>(k)))
      if (r.engaged == "yes") {
        instance = &r;
        // The result can still be null here if the kind has no reward row, even though the
        // instance is set; callers must test the row and not the instance.
        return reward_row(names[k]);
      }
  return nullptr;
}

void take_out(const RewardRow& row, CreatureRecord& instance) {
  // The take-out hooks have no parameters and work on current_creature, so it must be set before
  // either branch.
  current_creature = &instance;
  if (row.take_out) row.take_out();
  else mark_creature_dead();
  // Set after the take-out so that the row has the last word. Zero is a real value that empties
  // the charges; only a negative one keeps them.
  if (row.charges >= 0) instance.spell_charges = row.charges;
  if (row.potions >= 0) instance.potions = row.potions;
}

void reset_to_blank(CreatureRecord& record, const CreatureRecord& blank) {
  record.attack = blank.attack;
  record.health = blank.health;
  record.health_max = blank.health_max;
  record.defense = blank.defense;
  record.damage = blank.damage;
  record.armour = blank.armour;
  record.level = blank.level;
}

void end_engagement(F family) {
  fight_state.engaged_globally = "no";
  player.engaged_with = "no";
  // Without this the family's handler would pay again on the next dispatch, since this flag is the
  // one it tests.
  enemy_record(family).engaged = "no";
}

// No room keeps dropped satoshi: what the purse cannot take is lost, except the player's own stolen money
// when that alone fits.
void credit_drop(const DropLine& line) {
  room_creatures_ready_up();
  // A negative drop counts as nothing, which keeps the conversion to unsigned below from turning
  // it into a huge sum.
  const int loot = std::max(fight.loot_satoshi, 0);
  // The player's own share can't exceed the whole drop. A bandit that rolls 7 and had stolen 12
  // gives a loot of 19 and an own share of 12: if 19 is refused, 12 is tried alone.
  const int own = std::clamp(fight.loot_own_satoshi, 0, loot);
  // Cleared on every path, or the next kill would count this thief's money as its own.
  fight.loot_own_satoshi = 0;
  const bool taken = credit_satoshi(static_cast<std::uint64_t>(loot));
  print(line.lead, fight.loot_satoshi, " satoshi.\n");
  if (taken) return;
  if (own > 0 && credit_satoshi(static_cast<std::uint64_t>(own))) {
    print(dye_grey("Your purse is nearly full: you take back your own "), dye_grey_int(own),
          dye_grey(" stolen satoshi; the rest is lost.\n"));
  } else {
    print(dye_grey("Your purse cannot hold that much more, and the satoshi are lost.\n"));
  }
}

// In developer mode a goblin kill shows whether the archers' loot table is still due.
void goblin_archer_mark_line() {
  if (world.gm_mode != 1) return;
  CreatureFamily family;
  int kind = 0;
  // The early return matters: family has no initial value, so it may be read only after the kind
  // was found.
  if (!find_kind("goblin archer", family, kind)) return;
  print("gob ARCHER enaged = ", family_records(family).engaged[static_cast<std::size_t>(kind)], "\n");
}

void family_killed_reward(const DropLine& line) {
  const F family = line.family;
  if (enemy_record(family).engaged != "yes") return;
  print("Well done you killed the ", dye_light_green_string(current_name(family)), ".\n");
  if (family == F::goblin) goblin_archer_mark_line();
  CreatureRecord* instance = nullptr;
  const RewardRow* row = killed_kind(family, instance);
  if (row) {
    // Both hooks run before the take-out, while the instance is still engaged. A step such as
    // ork_scout_note tests for that and would stay silent afterwards.
    if (row->before_experience) row->before_experience();
    gain_experience(row->experience);
    // This assigns and does not add, so thief_take_out can add stolen money only because it runs
    // later. The drop lies between drop_base and drop_base + drop_die - 1, and drop_die must not
    // be zero.
    fight.loot_satoshi = platform::rand() % row->drop_die + row->drop_base;
    if (row->before_take_out) row->before_take_out();
    take_out(*row, *instance);
  }
  reset_to_blank(enemy_record(family), family_records(family).blank);
  end_engagement(family);
  // A record engaged with no engaged instance has rolled nothing: it pays no stale drop.
  if (row) credit_drop(line);
  else room_creatures_ready_up();
  // A rat leaves early and so keeps the remembered combat moves, which the other families clear.
  if (family == F::rat) {
    if (row) print(dye_grey("Don't ask how a rat has money, it just does."), "\n");
    return;
  }
  fight_links().clear_last_combat_moves();
}

void corvin_slate_killed_reward(const DropLine& line) {
  CreatureRecord& record = enemy_record(F::corvin_slate);
  if (record.engaged != "yes") return;
  print("Well done you killed ", dye_green("Corvin Slate"), ".\n");
  gain_experience(record.kill_experience);
  // From 200 to 299 satoshi; a roll of 50 gives 250. The villain's drop and experience are set
  // here and not read from a reward row.
  fight.loot_satoshi = platform::rand() % 100 + 200;
  CreatureRecord& corvin = corvin_slate_records.pool[0];
  leave_world(corvin);
  corvin.health = 50;
  end_engagement(F::corvin_slate);
  credit_drop(line);
  fight_links().clear_last_combat_moves();
}

bool in_dengin_mines() { return world.zone == "inside dengin mines"; }

}  // namespace

// Each call walks all the families; a handler returns at once unless its record is engaged, so a
// call with no fight prints and pays nothing.
void kill_dispatch() {
  for (const DropLine& line : dispatch) {
    if (line.family == F::corvin_slate) corvin_slate_killed_reward(line);
    else family_killed_reward(line);
  }
}

// Needs current_creature to be set. It is the default take-out and also the last step of some
// kinds' own ones.
void mark_creature_dead() {
  CreatureRecord& r = *current_creature;
  leave_world(r);
  r.readiness = 0;
  spawn_restore_base_stats();
}

void dengin_cave_troll_count() {
  if (in_dengin_mines() && kill_counts.dengin_cave_trolls_killed < 30) ++kill_counts.dengin_cave_trolls_killed;
}

void dengin_slime_count() {
  if (in_dengin_mines() && kill_counts.dengin_slimes_killed < 100) ++kill_counts.dengin_slimes_killed;
}

void space_ork_reputation() {
  if (world.zone != "space station 2nd floor") return;
  // The gain is the bonus plus one but at least 1: a bonus of 2 gives 3, a bonus of -4 gives 1.
  const int gain = player.char_bonus + 1 < 1 ? 1 : player.char_bonus + 1;
  // The limit is tested before the gain is added, so the last gain may pass it: 199 with a gain of
  // 3 ends at 202 and then stays there.
  if (mohrt.reputation < 200) mohrt.reputation += gain;
}

void ork_scout_note() {
  CreatureFamily family;
  int kind = 0;
  if (!find_kind("ork scout", family, kind) || kind_pool(family, kind)[0].engaged != "yes") return;
  if (world.location != "bridge approach") return;
  print(
      "As the scout falls to the ground, you notice a small piece of paper fall from his pocket. It reads 'The bridge "
      "is clear, no sign of the guards'.\n");
  fight_links().bridge_scout_killed();
}

void boss_rat_vengeance() {
  print("With its dying breath the boss rat howls its rage, inciting the other rats in the tunnel for vengeance.\n");
  CreatureFamily family;
  int kind = 0;
  find_kind("feral rat", family, kind);
  int letter = 0;
  for (CreatureRecord& rat : kind_pool(family, kind)) {
    rat.readiness = 11;
    // The first two rats of the pool go to the chamber and the rest to the drop, whatever room
    // they were in.
    rat.room = letter++ < 2 ? "rat den chamber" : "rat den drop";
  }
  CreatureRecord& boss = *current_creature;
  boss.readiness = 0;
  if (boss.present != 1) return;
  leave_world(boss);
  boss.health = 32;
}

void ghoul_take_out() {
  CreatureRecord& r = *current_creature;
  leave_world(r);
  r.readiness = 0;
  r.health = 35;
}

void thief_take_out() {
  CreatureRecord& r = *current_creature;
  fight.loot_satoshi += r.stolen_satoshi;
  fight.loot_own_satoshi += r.stolen_satoshi;
  // Emptied once the sum is in the loot, so that the same money can't be paid out a second time.
  r.stolen_satoshi = 0;
  mark_creature_dead();
}

void swamp_troll_take_out() {
  mark_creature_dead();
  // The counter is the remaining life of the gas cloud in swamp_troll_steps; left standing, it
  // would go on with the troll's next life.
  current_creature->effect_turns = 0;
}
