// What the rest of the game calls of combat: rounds, readiness, death saves, ambushes, conditions, spawns and arrivals.
#pragma once

#include <string_view>

// The poison turns still to come; 0 when not poisoned.
int player_poison_turns_left();
// All the remaining poison damage at once, after a sleep.
void poison_while_sleeping();

// 1 when a god's blessing saved the player from death.
int eloj_death_save();
void disengage_all_and_reset();
void clear_player_conditions();
void combat_round_by_family();
// One combat round with its own prompt and input.
void uni_com();
void readiness_tick_all();
void clear_player_holds();
void player_poison_tick();
// 2 when a creature in the room attacked first.
int creature_ambush_check();

// The family whose spawn roll a room writes before its spawners run.
enum class SpawnFamily { none, rats, goblins, orks, trolls, undead, cultists, monsters, demons, humanoids, beasts };

// The family spawn rolls: a room stores rand() % N, every spawner of the family acts only while it is 1.
struct SpawnState {
  int spawn_roll_rats = 0;
  int spawn_roll_goblins = 0;
  int spawn_roll_orks = 0;
  int spawn_roll_trolls = 0;
  int spawn_roll_undead = 0;
  int cultist_arrival_flag = 0;
  int spawn_roll_monsters = 0;
  int demon_arrival_flag = 0;
  int spawn_roll_humanoids = 0;
  int spawn_roll_beasts = 0;
  int ready_roll = 0;
};
extern SpawnState spawn_state;

int& spawn_roll(SpawnFamily family);

// One spawn or arrival by kind name ("space rat"); the named members below run these.
void spawn_creature_kind(std::string_view kind);
void creature_kind_arrives(std::string_view kind);

// The road robbers: above 1500 (bandit) or 2500 (brigand) satoshi one may come into the room for the money.
void bandit_appears();
void brigand_appears();

// The stat roll of a spawn, on `current_creature`.
void spawn_roll_stats();
void spawn_restore_base_stats();
void spawn_stat_jitter();
void spawn_area_readiness();
void spawn_level_adjust();

#define BRV_SPAWN_KINDS(X) \
  X(space_rat, "space rat") \
  X(forest_rat, "forest rat") \
  X(feral_rat, "feral rat") \
  X(space_goblin, "space goblin") \
  X(forest_goblin, "forest goblin") \
  X(goblin_archer, "goblin archer") \
  X(undead_goblin, "undead goblin") \
  X(space_ork, "space ork") \
  X(ork_thug, "ork thug") \
  X(ork_scout, "ork scout") \
  X(black_ork, "black ork") \
  X(ork_berserker, "ork berserker") \
  X(ork_raider, "ork raider") \
  X(ork_shaman, "ork shaman") \
  X(ork_beastmaster, "ork beastmaster") \
  X(ork_assassin, "ork assassin") \
  X(btc_troll, "btc troll") \
  X(cave_troll, "cave troll") \
  X(swamp_troll, "swamp troll") \
  X(mountain_troll, "mountain troll") \
  X(zombie, "zombie") \
  X(shadow, "shadow") \
  X(ghoul, "ghoul") \
  X(spectre, "spectre") \
  X(vampire_spawn, "vampire spawn") \
  X(skeleton, "skeleton") \
  X(skeleton_archer, "skeleton archer") \
  X(skeleton_mage, "skeleton mage") \
  X(mummy, "mummy") \
  X(death_knight, "death knight") \
  X(initiate, "initiate") \
  X(follower, "follower") \
  X(indoctrinated, "indoctrinated") \
  X(fanatic, "fanatic") \
  X(slaver, "slaver") \
  X(doomsayer, "doomsayer") \
  X(organ_collector, "organ collector") \
  X(slime, "slime") \
  X(greater_slime, "greater slime") \
  X(minotaur, "minotaur") \
  X(harpy, "harpy") \
  X(medusa, "medusa") \
  X(gargoyle, "gargoyle") \
  X(werewolf, "werewolf") \
  X(sentient_tree, "sentient tree") \
  X(hill_giant, "hill giant") \
  X(mountain_giant, "mountain giant") \
  X(imp, "imp") \
  X(flame_sprite, "flame sprite") \
  X(hell_hound, "hell hound") \
  X(fiend, "fiend") \
  X(infernal_warrior, "infernal warrior") \
  X(hell_stalker, "hell stalker") \
  X(inferno_mage, "inferno mage") \
  X(demon_knight, "demon knight") \
  X(abyss_sorcerer, "abyss sorcerer") \
  X(bandit, "bandit") \
  X(brigand, "brigand") \
  X(dark_dwarf, "dark dwarf") \
  X(dark_elf, "dark elf") \
  X(ogre, "ogre") \
  X(ogre_brute, "ogre brute") \
  X(ogre_warrior, "ogre warrior") \
  X(ogre_mage, "ogre mage") \
  X(angry_boar, "angry boar") \
  X(raging_bear, "raging bear") \
  X(drop_bear, "drop bear") \
  X(wild_tiger, "wild tiger") \
  X(bloodeye_wolf, "bloodeye wolf") \
  X(ael_crocodile, "ael crocodile") \
  X(venom_serpent, "venom serpent") \
  X(giant_crab, "giant crab") \
  X(giant_toad, "giant toad") \
  X(huge_spider, "huge spider")

#define BRV_ARRIVAL_KINDS(X) \
  X(space_rat, "space rat") \
  X(forest_rat, "forest rat") \
  X(feral_rat, "feral rat") \
  X(space_goblin, "space goblin") \
  X(forest_goblin, "forest goblin") \
  X(goblin_archer, "goblin archer") \
  X(undead_goblin, "undead goblin") \
  X(space_ork, "space ork") \
  X(ork_thug, "ork thug") \
  X(ork_scout, "ork scout") \
  X(black_ork, "black ork") \
  X(ork_berserker, "ork berserker") \
  X(ork_shaman, "ork shaman") \
  X(cave_troll, "cave troll") \
  X(swamp_troll, "swamp troll") \
  X(zombie, "zombie") \
  X(shadow, "shadow") \
  X(spectre, "spectre") \
  X(vampire_spawn, "vampire spawn") \
  X(skeleton, "skeleton") \
  X(skeleton_archer, "skeleton archer") \
  X(skeleton_mage, "skeleton mage") \
  X(mummy, "mummy") \
  X(initiate, "initiate") \
  X(follower, "follower") \
  X(indoctrinated, "indoctrinated") \
  X(slime, "slime") \
  X(greater_slime, "greater slime") \
  X(harpy, "harpy") \
  X(hill_giant, "hill giant") \
  X(bandit, "bandit") \
  X(brigand, "brigand") \
  X(dark_dwarf, "dark dwarf") \
  X(angry_boar, "angry boar") \
  X(raging_bear, "raging bear") \
  X(drop_bear, "drop bear") \
  X(ael_crocodile, "ael crocodile") \
  X(venom_serpent, "venom serpent") \
  X(giant_crab, "giant crab") \
  X(giant_toad, "giant toad") \
  X(huge_spider, "huge spider")

#define BRV_DECLARE_SPAWN(id, name) void spawn_##id();
#define BRV_DECLARE_ARRIVAL(id, name) void id##_arrives();
BRV_SPAWN_KINDS(BRV_DECLARE_SPAWN)
BRV_ARRIVAL_KINDS(BRV_DECLARE_ARRIVAL)
#undef BRV_DECLARE_SPAWN
#undef BRV_DECLARE_ARRIVAL
