// What the rest of the game calls of combat: rounds, readiness, death saves, ambushes, conditions, spawns and arrivals.
#pragma once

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

// One spawn or arrival by kind name ("space rat"); the named members below run these, each one kind's.
void spawn_creature_kind(std::string_view kind);
void creature_kind_arrives(std::string_view kind);

// The stat roll of a spawn, on `current_creature`.
void spawn_roll_stats();
void spawn_restore_base_stats();
void spawn_stat_jitter();
void spawn_area_readiness();
void spawn_level_adjust();

#define BRV_SPAWN_KINDS(X) \
  X(space_rat) \
  X(forest_rat) \
  X(feral_rat) \
  X(space_goblin) \
  X(forest_goblin) \
  X(goblin_archer) \
  X(undead_goblin) \
  X(space_ork) \
  X(ork_thug) \
  X(ork_scout) \
  X(black_ork) \
  X(ork_berserker) \
  X(ork_raider) \
  X(ork_shaman) \
  X(ork_beastmaster) \
  X(ork_assassin) \
  X(btc_troll) \
  X(cave_troll) \
  X(swamp_troll) \
  X(mountain_troll) \
  X(zombie) \
  X(shadow) \
  X(ghoul) \
  X(spectre) \
  X(vampire_spawn) \
  X(skeleton) \
  X(skeleton_archer) \
  X(skeleton_mage) \
  X(mummy) \
  X(death_knight) \
  X(initiate) \
  X(follower) \
  X(indoctrinated) \
  X(fanatic) \
  X(slaver) \
  X(doomsayer) \
  X(organ_collector) \
  X(slime) \
  X(greater_slime) \
  X(minotaur) \
  X(harpy) \
  X(medusa) \
  X(gargoyle) \
  X(werewolf) \
  X(sentient_tree) \
  X(hill_giant) \
  X(mountain_giant) \
  X(imp) \
  X(flame_sprite) \
  X(hell_hound) \
  X(fiend) \
  X(infernal_warrior) \
  X(hell_stalker) \
  X(inferno_mage) \
  X(demon_knight) \
  X(abyss_sorcerer) \
  X(bandit) \
  X(brigand) \
  X(dark_dwarf) \
  X(dark_elf) \
  X(ogre) \
  X(ogre_brute) \
  X(ogre_warrior) \
  X(ogre_mage) \
  X(angry_boar) \
  X(raging_bear) \
  X(drop_bear) \
  X(wild_tiger) \
  X(bloodeye_wolf) \
  X(ael_crocodile) \
  X(venom_serpent) \
  X(giant_crab) \
  X(giant_toad) \
  X(huge_spider)

#define BRV_ARRIVAL_KINDS(X) \
  X(space_rat) \
  X(forest_rat) \
  X(feral_rat) \
  X(space_goblin) \
  X(forest_goblin) \
  X(goblin_archer) \
  X(undead_goblin) \
  X(space_ork) \
  X(ork_thug) \
  X(ork_scout) \
  X(black_ork) \
  X(ork_berserker) \
  X(ork_shaman) \
  X(cave_troll) \
  X(swamp_troll) \
  X(zombie) \
  X(shadow) \
  X(spectre) \
  X(vampire_spawn) \
  X(skeleton) \
  X(skeleton_archer) \
  X(skeleton_mage) \
  X(mummy) \
  X(initiate) \
  X(follower) \
  X(indoctrinated) \
  X(slime) \
  X(greater_slime) \
  X(harpy) \
  X(hill_giant) \
  X(bandit) \
  X(brigand) \
  X(dark_dwarf) \
  X(angry_boar) \
  X(raging_bear) \
  X(drop_bear) \
  X(ael_crocodile) \
  X(venom_serpent) \
  X(giant_crab) \
  X(giant_toad) \
  X(huge_spider)

#define BRV_DECLARE_SPAWN(id) void spawn_##id();
#define BRV_DECLARE_ARRIVAL(id) void id##_arrives();
BRV_SPAWN_KINDS(BRV_DECLARE_SPAWN)
BRV_ARRIVAL_KINDS(BRV_DECLARE_ARRIVAL)
#undef BRV_DECLARE_SPAWN
#undef BRV_DECLARE_ARRIVAL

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
