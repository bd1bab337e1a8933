// Creature spawning: a free instance of a kind brought into the player's room with fresh stats and readiness.
#include <stdexcept>

#include "combat/combat.h"
#include "combat/spawn_tables.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/creature_kinds.h"
#include "world/globals.h"
#include "world/player.h"

// Brings a creature of a named kind into the player's room. spawn_creature_kind checks the
// family's roll, takes the first free instance, refreshes it and prints one of its lines. The
// refreshing steps share current_creature, which must point at a record before they run. Their
// order counts: base stats, then random extras, then readiness. The monsters family skips the
// refresh and leaves current_creature alone.
BRV_STATE(SpawnState, spawn_state)

int& spawn_roll(SpawnFamily family) {
  switch (family) {
    case SpawnFamily::rats: return spawn_state.spawn_roll_rats;
    case SpawnFamily::goblins: return spawn_state.spawn_roll_goblins;
    case SpawnFamily::orks: return spawn_state.spawn_roll_orks;
    case SpawnFamily::trolls: return spawn_state.spawn_roll_trolls;
    case SpawnFamily::undead: return spawn_state.spawn_roll_undead;
    case SpawnFamily::cultists: return spawn_state.cultist_arrival_flag;
    case SpawnFamily::monsters: return spawn_state.spawn_roll_monsters;
    case SpawnFamily::demons: return spawn_state.demon_arrival_flag;
    case SpawnFamily::humanoids: return spawn_state.spawn_roll_humanoids;
    case SpawnFamily::beasts: return spawn_state.spawn_roll_beasts;
    case SpawnFamily::none: break;
  }
  // Kinds without a family share this roll, so the caller gets a valid reference in every case.
  return spawn_state.ready_roll;
}

namespace {

const SpawnKindRow& spawn_row(std::string_view kind) {
  for (const SpawnKindRow& row : spawn_kind_rows()) {
    if (row.kind == kind) return row;
  }
  throw std::logic_error("no spawn row for " + std::string(kind));
}

CreatureRecord* first_free_instance(std::string_view kind) {
  for (CreatureRecord& c : kind_instances(kind)) {
    // Being in any other room counts as free, unless the creature is waiting to follow the player.
    if (c.room != world.location && c.follow != "yes") return &c;
  }
  return nullptr;
}

void print_spawn_line(const SpawnKindRow& row, const CreatureRecord& creature) {
  // The result is used unchecked, so each kind with a spawn row needs a set of seven lines.
  const KindLines* lines = find_kind_lines(spawn_lines(), row.kind);
  const CreatureLine& line = lines->lines[static_cast<std::size_t>(platform::rand() % 7)];
  if (!line.has_name) {
    print(line.prefix);
  } else if (row.shape == LineShape::display) {
    print(line.prefix, dye_light_green(row.kind), line.suffix);
  } else {
    print(line.prefix, creature.name, line.suffix);
  }
}

int area_bonus() {
  if (world.zone == "northern woods") return 8;
  if (world.zone == "rat den" && creature_instance(CreatureFamily::rat, 3, 0).active == 2) return 20;
  if (world.zone == "ork wilds") return 20;
  return 0;
}

}  // namespace

void spawn_restore_base_stats() {
  CreatureRecord& c = *current_creature;
  // The maximum goes first because health is copied from it. Starting from base values keeps the
  // extras of earlier spawns from piling up.
  c.health_max = c.health_base;
  c.health = c.health_max;
  c.attack = c.attack_base;
  c.defense = c.defense_base;
  c.damage = c.damage_base;
  c.armour = c.armour_base;
  c.perception = c.perception_base;
}

void spawn_stat_jitter() {
  CreatureRecord& c = *current_creature;
  c.attack += platform::rand() % 2;
  c.defense += platform::rand() % 2;
  c.damage += platform::rand() % 2;
  c.armour += platform::rand() % 2;
  c.perception += platform::rand() % 2;
}

void spawn_level_adjust() { current_creature->readiness -= player.level; }

void spawn_area_readiness() {
  CreatureRecord& c = *current_creature;
  // The minimum applies before the bonus and the level, so the result can still fall below 1:
  // readiness 0 in the northern woods at level 12 goes to 1, then 9, then -3.
  if (c.readiness < 1) c.readiness = 1;
  c.readiness += area_bonus();
  spawn_level_adjust();
}

void spawn_roll_stats() {
  CreatureRecord& c = *current_creature;
  spawn_restore_base_stats();
  c.health_max += platform::rand() % 4;
  // Copied again because the maximum has just grown by up to 3.
  c.health = c.health_max;
  c.active = 1;
  c.room = world.location;
  spawn_stat_jitter();
  spawn_area_readiness();
}

void spawn_creature_kind(std::string_view kind) {
  const SpawnKindRow& row = spawn_row(kind);
  // Checked before anything changes, so a refused spawn leaves current_creature as it was.
  if (spawn_roll(row.family) != 1) return;
  if (row.family == SpawnFamily::monsters) {
    // The beasts keep the stats and readiness they hold.
    CreatureRecord* beast = first_free_instance(kind);
    if (!beast) return;
    beast->active = 1;
    beast->room = world.location;
    print_spawn_line(row, *beast);
    return;
  }
  // With no free instance this leaves current_creature null.
  current_creature = first_free_instance(kind);
  if (!current_creature) return;
  CreatureRecord& c = *current_creature;
  if (kind == "drop bear") c.hide_state = 2;
  // Drawn before the stats step, which adds the area bonus and takes off the level. A readiness at
  // or above the floor is kept.
  if (c.readiness < row.floor) c.readiness = row.start + platform::rand() % row.spread;
  spawn_roll_stats();
  print_spawn_line(row, c);
}

#define BRV_DEFINE_SPAWN(id, arrives) \
  void spawn_##id() { spawn_creature_kind(kind_name<#id>()); }
// Makes one function per listed kind, such as spawn_space_rat. The same list fills spawn_members,
// so the two stay in step.
BRV_SPAWN_KINDS(BRV_DEFINE_SPAWN)
#undef BRV_DEFINE_SPAWN

#define BRV_SPAWN_NAME(id, arrives) kind_name<#id>(),
constexpr std::string_view spawn_members[] = {BRV_SPAWN_KINDS(BRV_SPAWN_NAME)};
#undef BRV_SPAWN_NAME

std::span<const std::string_view> spawn_member_kinds() { return spawn_members; }
