// The creature record, the eleven family pools with their current-enemy and blank records, and the current references.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

struct CreatureRecord {
  int health = 8;
  int health_max = 8;
  int health_base = 8;
  int attack = 1;
  int attack_base = 1;
  int defense = 1;
  int defense_base = 1;
  int spare_stat = 1;
  int armour = 0;
  int armour_base = 0;
  int damage = 1;
  int damage_base = 1;
  int perception = 0;
  int perception_base = 0;
  int spare_int1 = 2;
  std::string name = "monster";
  int active = 0;  // 1 in the world; the boss rat uses 2 for alive and waiting
  std::string engaged = "no";
  int distance = 9;    // 1 melee .. 6; 9 released
  int turn_state = 1;  // 1 idle, 5 acting, 3 acted or fleeing, 4 searching
  int spare_state = 1;
  int fleeing = 1;
  int retreat_skill = 1;
  int spell_charges = 1;
  int hide_state = 1;  // 2 hidden
  int hide_skill = 1;
  int spotted = 1;
  std::string room = "dead";  // "dead": not in the world
  std::string follow;         // "yes" / "no"; "" before any move counts as "no"
  std::string look_text = "Monster look";
  std::string family = "monster";
  int stalk_distance = 7;  // 7: not being stalked
  int stalk_state = 1;
  int level = 2;
  int readiness = 0;  // takes turns in a fight only at 10 or more
  int readiness_progress = 0;
  int present = 0;
  int kill_experience = 1;
  int stolen_satoshi = 0;
  int effect_turns = 0;
  int spare_int2 = 0;
  int spare_int3 = 0;
  int potions = 0;
  int study_difficulty = 1;
  int spare_int4 = 0;
  int banished_turns = 0;
};

inline constexpr int instances_per_kind = 5;
inline constexpr std::string_view instance_letters[instances_per_kind] = {"1a", "1b", "1c", "1d", "1e"};

// The families in pool order.
enum class CreatureFamily { rat, goblin, ork, troll, undead, corvin_slate, cultist, mbeast, demon, humanoid, manimal };
inline constexpr int creature_family_count = 11;

// One family: its pool (kind by kind, letters 1a to 1e; the boss rat has 1a only), its current-enemy record
// (`<family>_2`), its blank record (none for the villain), one engaged flag per kind and the engaged kind's name.
// Fixed arrays keep every record at one address for the whole run.
inline constexpr int max_family_instances = 50;
inline constexpr int max_family_kinds = 10;
struct CreatureFamilyRecords {
  std::array<CreatureRecord, max_family_instances> pool;
  int instance_count = 0;
  int kind_count = 0;
  CreatureRecord current;
  CreatureRecord blank;
  std::array<std::string, max_family_kinds> engaged;
  std::string current_name;

  std::span<CreatureRecord> instances() { return std::span<CreatureRecord>(pool.data(), instance_count); }
};

struct CreatureState {
  std::array<CreatureFamilyRecords, creature_family_count> families;
  CreatureRecord* current_creature = nullptr;
  CreatureRecord* creature_template = nullptr;
};
extern CreatureState creatures;

inline CreatureFamilyRecords& family_records(CreatureFamily f) { return creatures.families[static_cast<int>(f)]; }
inline CreatureRecord*& current_creature = creatures.current_creature;
inline CreatureRecord*& creature_template = creatures.creature_template;

// The villain's pool under its own name, and its engaged flag (it starts "", every other kind's "no").
inline CreatureFamilyRecords& corvin_slate_records = creatures.families[static_cast<int>(CreatureFamily::corvin_slate)];
inline std::string& corvin_slate_engaged = corvin_slate_records.engaged[0];
// The undead family's current-enemy record, which the dances read.
inline CreatureRecord& undead_2 = creatures.families[static_cast<int>(CreatureFamily::undead)].current;

// The record of instance `letter` (0 = 1a .. 4 = 1e) of kind `kind` (kind order) in a family's pool.
CreatureRecord& creature_instance(CreatureFamily family, int kind, int letter);

// The instance named like the debug texts ("feral rat 1a", "boss rat 1a", "corvin slate"), or none.
CreatureRecord* find_creature(std::string_view id);

// The kind's instances in pool order (1a to 1e, the boss rat 1a alone); empty for an unknown kind.
std::span<CreatureRecord> kind_instances(std::string_view kind);

// The engaged flag of a kind by its name ("space rat" for `space_rat_engaged`), or none.
std::string* kind_engaged(std::string_view kind_name);

// Copies the stats, level, family and name of `creature_template` into `current_creature`.
void copy_creature_template();
