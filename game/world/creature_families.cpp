// One initialiser routine run over the kinds table for every family, the villain's values and the start placements.
#include "world/creature_families.h"

#include <string>

#include "world/creature_kinds.h"
#include "world/creatures.h"

namespace {

// Gives the creature pools their start values. For each kind of a family, init_family fills a
// template record through write_kind, then calls copy_creature_template for the kind's other
// instances, with the shared pointers creature_template and current_creature naming source and
// target. The villain's values are set directly, without the kinds table, and
// place_special_creatures then adjusts single records. In write_kind a negative value in one of
// the last four fields leaves the record's own value standing.
void write_kind(CreatureRecord& r, const CreatureKindRow& row) {
  r.health = row.health;
  r.health_max = r.health_base = row.health_max;
  r.attack = r.attack_base = row.attack;
  r.defense = r.defense_base = row.defense;
  r.armour = r.armour_base = row.armour;
  r.damage = r.damage_base = row.damage;
  r.perception = r.perception_base = row.perception;
  r.retreat_skill = row.retreat_skill;
  r.level = row.level;
  if (row.spell_charges >= 0) r.spell_charges = row.spell_charges;
  if (row.hide_skill >= 0) r.hide_skill = row.hide_skill;
  if (row.kill_experience >= 0) r.kill_experience = row.kill_experience;
  if (row.potions >= 0) r.potions = row.potions;
}

void init_family(CreatureFamily family) {
  CreatureFamilyRecords& records = family_records(family);
  const std::string word(creature_family_word(family));
  int kind = 0;
  for (const CreatureKindRow& row : creature_kinds()) {
    if (row.family != family) continue;
    // kind counts this family's rows alone, so each kind gets its own block: the forest rat is
    // kind 1 and starts at instances_per_kind.
    const int first = kind * instances_per_kind;
    CreatureRecord& template_1a = records.pool[first];
    template_1a.name = std::string(row.name);
    template_1a.family = word;
    write_kind(template_1a, row);
    creature_template = &template_1a;
    // Letter 0 is the template itself, so copying starts at 1. The second test stops at the pool's
    // end when the last kind has less than a full block.
    for (int letter = 1; letter < instances_per_kind && first + letter < records.instance_count; ++letter) {
      current_creature = &records.pool[first + letter];
      // Takes no arguments, so both shared pointers must be set before the call.
      copy_creature_template();
    }
    ++kind;
  }
}

}  // namespace

void init_rat_family() { init_family(CreatureFamily::rat); }
void init_goblin_family() { init_family(CreatureFamily::goblin); }
void init_ork_family() { init_family(CreatureFamily::ork); }
void init_troll_family() { init_family(CreatureFamily::troll); }
void init_undead_family() { init_family(CreatureFamily::undead); }
void init_cultist_family() { init_family(CreatureFamily::cultist); }
void init_mbeast_family() { init_family(CreatureFamily::mbeast); }
void init_demon_family() { init_family(CreatureFamily::demon); }
void init_humanoid_family() { init_family(CreatureFamily::humanoid); }
void init_manimal_family() { init_family(CreatureFamily::manimal); }

void init_corvin_slate() {
  CreatureRecord& villain = corvin_slate_records.pool[0];
  villain.name = "corvin slate";
  villain.health = 60;
  villain.health_max = 60;
  villain.attack = 8;
  villain.defense = 6;
  villain.armour = 5;
  villain.damage = 11;
  villain.perception = 8;
  villain.retreat_skill = 5;
  villain.level = 10;
}

void init_all_creature_families() {
  init_rat_family();
  init_goblin_family();
  init_ork_family();
  init_troll_family();
  init_undead_family();
  init_cultist_family();
  init_mbeast_family();
  init_demon_family();
  init_humanoid_family();
  init_manimal_family();
  init_corvin_slate();
}

void place_special_creatures() {
  // Kind and letter count from 0: the first ork row, fifth instance.
  creature_instance(CreatureFamily::ork, 0, 4).room = "dimension research chamber";
  CreatureRecord& villain = corvin_slate_records.pool[0];
  villain.room = "dimensional time portal room";
  villain.active = 1;
  constexpr const char* troll_rooms[] = {"temporal corridor", "temporal control heart", "chronal safety depths"};
  for (int letter = 0; letter < 3; ++letter) {
    CreatureRecord& troll = creature_instance(CreatureFamily::troll, 0, letter);
    troll.room = troll_rooms[letter];
    troll.active = 1;
    troll.readiness = 10;
  }
  // Kind 3 is the fourth rat row, the boss rat; a rat row inserted above it would make this pick
  // another creature.
  creature_instance(CreatureFamily::rat, 3, 0).active = 2;
}
