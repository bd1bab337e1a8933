// Fights the creatures start: the aggression check of every line, the ambush before a command, and their two rows.
#include <array>

#include "combat/combat.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "commands/command_registry.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// Lets creatures open a fight before the player's command is carried out. The ambush row looks for
// a creature by zone, room and command line, hands it over in `current_creature` and fights a
// round at once. The aggression row marks ready creatures in the player's room, family by family,
// and then fights a round for the first family whose fight is marked as started. Both engage the
// creature and force enemy turns before the round. A row that fought ends the chain, otherwise the
// line passes on.
bool sense_hidden_aggressor() {
  constexpr std::array<std::pair<F, int>, 5> hiding{
      {{F::ork, 8}, {F::humanoid, 1}, {F::humanoid, 3}, {F::manimal, 2}, {F::manimal, 5}}};
  for (auto [family, kind] : hiding)
    for (const CreatureRecord& r : kind_pool(family, kind))
      if (r.engaged == "yes" && r.hide_state == 2) {
        print("You sense that something hidden is in the area.\n");
        return true;
      }
  return false;
}

// Engages at most one creature of the family, the first in instance order that is in the room with
// readiness of 10 or more.
void aggression_check(F family) {
  for (CreatureRecord& r : family_records(family).instances()) {
    if (r.room != world.location || r.readiness < 10) continue;
    r.present = 1;
    // Must come before the hidden check, which counts only engaged creatures. That way an
    // aggressor of the listed kinds that is itself hidden is sensed, not named.
    r.engaged = "yes";
    world.initiator_type_name = r.name;
    player.engaged_with = std::string(traits(family).word);
    fight_started(family) = 2;
    fight_state.force_enemy_turns = 2;
    if (!sense_hidden_aggressor())
      print(dye_light_red_string("You turn to face the " + world.initiator_type_name + " as it initiated combat.\n"));
    return;
  }
}

// One ambush step's candidates: instances of a kind, all five or one letter.
struct Candidates {
  F family;
  int kind;
  int letter;  // -1: 1a to 1e
};

// Takes the last qualifying candidate into `current_creature`.
void take_last(std::initializer_list<Candidates> list, bool needs_ready) {
  for (const Candidates& c : list) {
    auto pool = kind_pool(c.family, c.kind);
    for (int l = 0; l < static_cast<int>(pool.size()); ++l) {
      if (c.letter >= 0 && l != c.letter) continue;
      CreatureRecord& r = pool[l];
      // A later match replaces an earlier one: with 1a and 1c in the room, 1c is taken. When
      // nothing qualifies the pointer keeps its old value.
      if (r.room == world.location && (!needs_ready || r.readiness >= 10)) current_creature = &r;
    }
  }
}

// Returns 2 when a round was fought and 1 when there was no creature to fight with.
int ambush(F family, bool ready_up) {
  if (!current_creature) return 1;
  CreatureRecord& r = *current_creature;
  // Raises low readiness to 10 and leaves higher values alone. A troll gets 4 more below, so one
  // at 3 enters the round with 14.
  if (ready_up && r.readiness < 10) r.readiness = 10;
  r.present = 1;
  r.engaged = "yes";
  player.engaged_with = r.family;
  fight_state.force_enemy_turns = 2;
  if (ready_up && r.family == "troll") r.readiness += 4;
  combat_round(family);
  return 2;
}

// Tries the families in a fixed order, and the first to find a creature ends the check.
int area_ambush_check(std::string_view line) {
  // Without this reset a creature left over from an earlier command could ambush from wherever it
  // is.
  current_creature = nullptr;
  // The die is rolled only in this zone, since the zone test comes first.
  if (world.zone == "space station 3rd floor" && platform::rand() % 2 == 1) take_last({{F::troll, 0, -1}}, false);
  if (ambush(F::troll, true) == 2) return 2;
  current_creature = nullptr;
  if (world.zone == "rat den") take_last({{F::rat, 2, -1}}, false);
  if (ambush(F::rat, true) == 2) return 2;
  current_creature = nullptr;
  if (world.zone == "northern woods" && platform::rand() % 3 == 1) take_last({{F::ork, 1, -1}}, false);
  if (world.location == "bridge approach" && (line == "go bridge" || line == "bridge"))
    take_last({{F::ork, 2, 0}}, false);
  // Letter 4 means instance 1e. Being the last ork step, it overrides a choice made by the two
  // before it.
  if (world.location == "dimension research chamber") take_last({{F::ork, 0, 4}}, false);
  if (ambush(F::ork, true) == 2) return 2;
  current_creature = nullptr;
  const std::string& at = world.location;
  if (at == "ruintower cellar2" || at == "ruintower cellar3" || at == "ruintower cellar4")
    take_last({{F::undead, 2, -1}, {F::undead, 3, -1}}, false);
  if (at == "ruintower deep cellar1") take_last({{F::undead, 4, 0}}, false);
  if (ambush(F::undead, true) == 2) return 2;
  current_creature = nullptr;
  // Only creatures that are already ready count here, so the ambush need not raise their
  // readiness.
  take_last({{F::mbeast, 6, -1}}, true);
  return ambush(F::mbeast, false);
}

RowResult ambush_row(const ChainMatch& m) {
  return creature_ambush_check(m.line) == 2 ? RowResult::done : RowResult::pass_on;
}

RowResult aggression_row(const ChainMatch&) {
  aggression_check_all();
  for (F f : monster_order()) {
    // A fight marked 2 before this line counts as well, not only one the check has just begun.
    if (fight_started(f) != 2) continue;
    combat_round(f);
    return RowResult::done;
  }
  return RowResult::pass_on;
}

const CommandBinding bind_ambush("step_ambush", ambush_row);
const CommandBinding bind_aggression("step_aggression", aggression_row);

}  // namespace

void aggression_check_all() {
  for (F f : monster_order()) aggression_check(f);
}

// Humanoids come last, and only when no area ambush took place. In mode 3 nothing ambushes.
int creature_ambush_check(std::string_view line) {
  if (world.gm_mode == 3) return 1;
  if (area_ambush_check(line) == 2) return 2;
  current_creature = nullptr;
  take_last({{F::humanoid, 0, -1}, {F::humanoid, 1, -1}}, true);
  return ambush(F::humanoid, false);
}
