// The creature record, the eleven family pools with their current-enemy and blank records, and the current references.
#pragma once

#include <array>
#include <string>
#include <span>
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
  int active = 0;              // 1 in the world; the boss rat uses 2 for alive and waiting
  std::string engaged = "no";
  int distance = 9;            // 1 melee .. 6; 9 released
  int turn_state = 1;          // 1 idle, 5 acting, 3 acted or fleeing, 4 searching
  int spare_state = 1;
  int fleeing = 1;
  int retreat_skill = 1;
  int spell_charges = 1;
  int hide_state = 1;          // 2 hidden
  int hide_skill = 1;
  int spotted = 1;
  std::string room = "dead";   // "dead": not in the world
  std::string follow;          // "yes" / "no"; "" before any move counts as "no"
  std::string look_text = "Monster look";
  std::string family = "monster";
  int stalk_distance = 7;      // 7: not being stalked
  int stalk_state = 1;
  int level = 2;
  int readiness = 0;           // takes turns in a fight only at 10 or more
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

// The pools under their own names: `rats.pool[i]`, `rat_2`, `rat_blank_record`, `current_rat_name`.
inline CreatureFamilyRecords& rats = creatures.families[0];
inline CreatureFamilyRecords& goblins = creatures.families[1];
inline CreatureFamilyRecords& orks = creatures.families[2];
inline CreatureFamilyRecords& trolls = creatures.families[3];
inline CreatureFamilyRecords& undead = creatures.families[4];
inline CreatureFamilyRecords& corvin_slate_records = creatures.families[5];
inline CreatureFamilyRecords& cultists = creatures.families[6];
inline CreatureFamilyRecords& mbeasts = creatures.families[7];
inline CreatureFamilyRecords& demons = creatures.families[8];
inline CreatureFamilyRecords& humanoids = creatures.families[9];
inline CreatureFamilyRecords& manimals = creatures.families[10];

inline CreatureRecord& rat_2 = creatures.families[0].current;
inline CreatureRecord& goblin_2 = creatures.families[1].current;
inline CreatureRecord& ork_2 = creatures.families[2].current;
inline CreatureRecord& troll_2 = creatures.families[3].current;
inline CreatureRecord& undead_2 = creatures.families[4].current;
inline CreatureRecord& corvin_slate_2 = creatures.families[5].current;
inline CreatureRecord& cultist_2 = creatures.families[6].current;
inline CreatureRecord& mbeast_2 = creatures.families[7].current;
inline CreatureRecord& demon_2 = creatures.families[8].current;
inline CreatureRecord& humanoid_2 = creatures.families[9].current;
inline CreatureRecord& manimal_2 = creatures.families[10].current;

inline const CreatureRecord& rat_blank_record = creatures.families[0].blank;
inline const CreatureRecord& goblin_blank_record = creatures.families[1].blank;
inline const CreatureRecord& ork_blank_record = creatures.families[2].blank;
inline const CreatureRecord& troll_blank_record = creatures.families[3].blank;
inline const CreatureRecord& undead_blank_record = creatures.families[4].blank;
inline const CreatureRecord& cultist_blank_record = creatures.families[6].blank;
inline const CreatureRecord& mbeast_blank_record = creatures.families[7].blank;
inline const CreatureRecord& demon_blank_record = creatures.families[8].blank;
inline const CreatureRecord& humanoid_blank_record = creatures.families[9].blank;
inline const CreatureRecord& manimal_blank_record = creatures.families[10].blank;

inline std::string& current_rat_name = creatures.families[0].current_name;
inline std::string& current_goblin_name = creatures.families[1].current_name;
inline std::string& current_ork_name = creatures.families[2].current_name;
inline std::string& current_troll_name = creatures.families[3].current_name;
inline std::string& current_undead_name = creatures.families[4].current_name;
inline std::string& current_corvin_slate_name = creatures.families[5].current_name;
inline std::string& current_cultist_name = creatures.families[6].current_name;
inline std::string& current_mbeast_name = creatures.families[7].current_name;
inline std::string& current_demon_name = creatures.families[8].current_name;
inline std::string& current_humanoid_name = creatures.families[9].current_name;
inline std::string& current_manimal_name = creatures.families[10].current_name;

// One engaged flag per kind, "no" at start.
inline std::string& space_rat_engaged = creatures.families[0].engaged[0];
inline std::string& forest_rat_engaged = creatures.families[0].engaged[1];
inline std::string& feral_rat_engaged = creatures.families[0].engaged[2];
inline std::string& boss_rat_engaged = creatures.families[0].engaged[3];
inline std::string& space_goblin_engaged = creatures.families[1].engaged[0];
inline std::string& forest_goblin_engaged = creatures.families[1].engaged[1];
inline std::string& goblin_archer_engaged = creatures.families[1].engaged[2];
inline std::string& undead_goblin_engaged = creatures.families[1].engaged[3];
inline std::string& space_ork_engaged = creatures.families[2].engaged[0];
inline std::string& ork_thug_engaged = creatures.families[2].engaged[1];
inline std::string& ork_scout_engaged = creatures.families[2].engaged[2];
inline std::string& black_ork_engaged = creatures.families[2].engaged[3];
inline std::string& ork_berserker_engaged = creatures.families[2].engaged[4];
inline std::string& ork_raider_engaged = creatures.families[2].engaged[5];
inline std::string& ork_shaman_engaged = creatures.families[2].engaged[6];
inline std::string& ork_beastmaster_engaged = creatures.families[2].engaged[7];
inline std::string& ork_assassin_engaged = creatures.families[2].engaged[8];
inline std::string& ork_warlock_engaged = creatures.families[2].engaged[9];
inline std::string& btc_troll_engaged = creatures.families[3].engaged[0];
inline std::string& cave_troll_engaged = creatures.families[3].engaged[1];
inline std::string& swamp_troll_engaged = creatures.families[3].engaged[2];
inline std::string& mountain_troll_engaged = creatures.families[3].engaged[3];
inline std::string& zombie_engaged = creatures.families[4].engaged[0];
inline std::string& shadow_engaged = creatures.families[4].engaged[1];
inline std::string& ghoul_engaged = creatures.families[4].engaged[2];
inline std::string& spectre_engaged = creatures.families[4].engaged[3];
inline std::string& vampire_spawn_engaged = creatures.families[4].engaged[4];
inline std::string& skeleton_engaged = creatures.families[4].engaged[5];
inline std::string& skeleton_archer_engaged = creatures.families[4].engaged[6];
inline std::string& skeleton_mage_engaged = creatures.families[4].engaged[7];
inline std::string& mummy_engaged = creatures.families[4].engaged[8];
inline std::string& death_knight_engaged = creatures.families[4].engaged[9];
inline std::string& initiate_engaged = creatures.families[6].engaged[0];
inline std::string& follower_engaged = creatures.families[6].engaged[1];
inline std::string& indoctrinated_engaged = creatures.families[6].engaged[2];
inline std::string& fanatic_engaged = creatures.families[6].engaged[3];
inline std::string& slaver_engaged = creatures.families[6].engaged[4];
inline std::string& doomsayer_engaged = creatures.families[6].engaged[5];
inline std::string& organ_collector_engaged = creatures.families[6].engaged[6];
inline std::string& leader_engaged = creatures.families[6].engaged[7];
inline std::string& dark_prophet_engaged = creatures.families[6].engaged[8];
inline std::string& puppet_master_engaged = creatures.families[6].engaged[9];
inline std::string& slime_engaged = creatures.families[7].engaged[0];
inline std::string& greater_slime_engaged = creatures.families[7].engaged[1];
inline std::string& minotaur_engaged = creatures.families[7].engaged[2];
inline std::string& harpy_engaged = creatures.families[7].engaged[3];
inline std::string& medusa_engaged = creatures.families[7].engaged[4];
inline std::string& gargoyle_engaged = creatures.families[7].engaged[5];
inline std::string& werewolf_engaged = creatures.families[7].engaged[6];
inline std::string& sentient_tree_engaged = creatures.families[7].engaged[7];
inline std::string& hill_giant_engaged = creatures.families[7].engaged[8];
inline std::string& mountain_giant_engaged = creatures.families[7].engaged[9];
inline std::string& imp_engaged = creatures.families[8].engaged[0];
inline std::string& flame_sprite_engaged = creatures.families[8].engaged[1];
inline std::string& hell_hound_engaged = creatures.families[8].engaged[2];
inline std::string& fiend_engaged = creatures.families[8].engaged[3];
inline std::string& infernal_warrior_engaged = creatures.families[8].engaged[4];
inline std::string& hell_stalker_engaged = creatures.families[8].engaged[5];
inline std::string& inferno_mage_engaged = creatures.families[8].engaged[6];
inline std::string& demon_knight_engaged = creatures.families[8].engaged[7];
inline std::string& abyss_sorcerer_engaged = creatures.families[8].engaged[8];
inline std::string& demon_noble_engaged = creatures.families[8].engaged[9];
inline std::string& bandit_engaged = creatures.families[9].engaged[0];
inline std::string& brigand_engaged = creatures.families[9].engaged[1];
inline std::string& dark_dwarf_engaged = creatures.families[9].engaged[2];
inline std::string& dark_elf_engaged = creatures.families[9].engaged[3];
inline std::string& ogre_engaged = creatures.families[9].engaged[4];
inline std::string& ogre_brute_engaged = creatures.families[9].engaged[5];
inline std::string& ogre_warrior_engaged = creatures.families[9].engaged[6];
inline std::string& ogre_mage_engaged = creatures.families[9].engaged[7];
inline std::string& ogre_warlord_engaged = creatures.families[9].engaged[8];
inline std::string& ogre_king_engaged = creatures.families[9].engaged[9];
inline std::string& angry_boar_engaged = creatures.families[10].engaged[0];
inline std::string& raging_bear_engaged = creatures.families[10].engaged[1];
inline std::string& drop_bear_engaged = creatures.families[10].engaged[2];
inline std::string& wild_tiger_engaged = creatures.families[10].engaged[3];
inline std::string& bloodeye_wolf_engaged = creatures.families[10].engaged[4];
inline std::string& ael_crocodile_engaged = creatures.families[10].engaged[5];
inline std::string& venom_serpent_engaged = creatures.families[10].engaged[6];
inline std::string& giant_crab_engaged = creatures.families[10].engaged[7];
inline std::string& giant_toad_engaged = creatures.families[10].engaged[8];
inline std::string& huge_spider_engaged = creatures.families[10].engaged[9];

// The villain's engaged flag (it starts "", every other kind's "no").
inline std::string& corvin_slate_engaged = creatures.families[5].engaged[0];

// The record of instance `letter` (0 = 1a .. 4 = 1e) of kind `kind` (kind order) in a family's pool.
CreatureRecord& creature_instance(CreatureFamily family, int kind, int letter);

// The instance named like the debug texts ("feral rat 1a", "boss rat 1a", "corvin slate"), or none.
CreatureRecord* find_creature(std::string_view id);

// The engaged flag of a kind by its name ("space rat" for `space_rat_engaged`), or none.
std::string* kind_engaged(std::string_view kind_name);

// Every field to the record default.
void construct_creature(CreatureRecord& r);

// Copies the stats, level, family and name of `creature_template` into `current_creature`.
void copy_creature_template();
