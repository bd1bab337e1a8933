// What the rest of the game calls of combat: rounds, readiness, death saves, ambushes, conditions, spawns and arrivals.
#pragma once

#include "world/fight.h"

#include <cstddef>
#include <span>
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
int creature_ambush_check(std::string_view line);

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

// The ammunition chosen for shooting: arrows 1 none, 2 common, 3 elven; quarrels 1 none, 2 common, 3 dwarven.
struct AmmunitionChoice {
  int arrow_choice = 1;
  int quarrel_choice = 1;
};
extern AmmunitionChoice ammunition_choice;

// One spawn or arrival by kind name ("space rat"); the named members below run these, each one kind's.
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

// Every kind with a spawn member `spawn_<kind>()`, and whether it has an arrival member `<kind>_arrives()` as well.
#define BRV_SPAWN_KINDS(X) \
  X(space_rat, 1) \
  X(forest_rat, 1) \
  X(feral_rat, 1) \
  X(space_goblin, 1) \
  X(forest_goblin, 1) \
  X(goblin_archer, 1) \
  X(undead_goblin, 1) \
  X(space_ork, 1) \
  X(ork_thug, 1) \
  X(ork_scout, 1) \
  X(black_ork, 1) \
  X(ork_berserker, 1) \
  X(ork_raider, 0) \
  X(ork_shaman, 1) \
  X(ork_beastmaster, 0) \
  X(ork_assassin, 0) \
  X(btc_troll, 0) \
  X(cave_troll, 1) \
  X(swamp_troll, 1) \
  X(mountain_troll, 0) \
  X(zombie, 1) \
  X(shadow, 1) \
  X(ghoul, 0) \
  X(spectre, 1) \
  X(vampire_spawn, 1) \
  X(skeleton, 1) \
  X(skeleton_archer, 1) \
  X(skeleton_mage, 1) \
  X(mummy, 1) \
  X(death_knight, 0) \
  X(initiate, 1) \
  X(follower, 1) \
  X(indoctrinated, 1) \
  X(fanatic, 0) \
  X(slaver, 0) \
  X(doomsayer, 0) \
  X(organ_collector, 0) \
  X(slime, 1) \
  X(greater_slime, 1) \
  X(minotaur, 0) \
  X(harpy, 1) \
  X(medusa, 0) \
  X(gargoyle, 0) \
  X(werewolf, 0) \
  X(sentient_tree, 0) \
  X(hill_giant, 1) \
  X(mountain_giant, 0) \
  X(imp, 0) \
  X(flame_sprite, 0) \
  X(hell_hound, 0) \
  X(fiend, 0) \
  X(infernal_warrior, 0) \
  X(hell_stalker, 0) \
  X(inferno_mage, 0) \
  X(demon_knight, 0) \
  X(abyss_sorcerer, 0) \
  X(bandit, 1) \
  X(brigand, 1) \
  X(dark_dwarf, 1) \
  X(dark_elf, 0) \
  X(ogre, 0) \
  X(ogre_brute, 0) \
  X(ogre_warrior, 0) \
  X(ogre_mage, 0) \
  X(angry_boar, 1) \
  X(raging_bear, 1) \
  X(drop_bear, 1) \
  X(wild_tiger, 0) \
  X(bloodeye_wolf, 0) \
  X(ael_crocodile, 1) \
  X(venom_serpent, 1) \
  X(giant_crab, 1) \
  X(giant_toad, 1) \
  X(huge_spider, 1)

#define BRV_WHEN_1(...) __VA_ARGS__
#define BRV_WHEN_0(...)

#define BRV_DECLARE_MEMBERS(id, arrives) \
  void spawn_##id(); \
  BRV_WHEN_##arrives(void id##_arrives();)
BRV_SPAWN_KINDS(BRV_DECLARE_MEMBERS)
#undef BRV_DECLARE_MEMBERS

// A kind's name spelled from its member's identifier: space_rat gives "space rat".
template <std::size_t N>
struct KindName {
  char text[N]{};
  constexpr KindName(const char (&id)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = id[i] == '_' ? ' ' : id[i];
  }
};
template <KindName Id>
constexpr std::string_view kind_name() {
  return {Id.text, sizeof(Id.text) - 1};
}

// The kinds the members above name, in their order; a test holds them to the creature kinds table.
std::span<const std::string_view> spawn_member_kinds();
std::span<const std::string_view> arrival_member_kinds();
