// The room contents listing: its entries and wrapped printer, the "Also here is" line, presence and readiness.
#pragma once

#include <string>
#include <vector>

// One piece of a listing line; attribute -256 prints in the colour in force.
struct ListingEntry {
  std::string text;
  int attribute = -256;
  bool coloured = false;
};
using Listing = std::vector<ListingEntry>;

void add_plain_listing_entry(Listing& listing, const std::string& text);
void add_coloured_listing_entry(Listing& listing, const std::string& text, std::string_view colour_code);
// Prints the entries word by word, breaking lines before a word that would pass column 90.
void print_listing(const Listing& listing);
void print_listing_entries(const Listing& listing);

// "Also here is" and everything present in the current room, the line left open.
void list_room_contents();
// The townsfolk folder passes in their comings and goings, run before each listing.
extern void (*ambient_townsfolk_hook)();
// At the start of a turn: ends the open listing line (or the line after a fight).
void finish_listing_line();
// Called first by a printer whose text starts a line of its own: ends an open listing line, once.
void end_open_listing_line();

// 2 when any creature is in the player's room, else 1.
int any_creature_here();
// Before a move: every creature in the room being left may follow; all others may not.
void mark_possible_followers();

// The first creature of the kind in the player's room becomes ready to act at once.
void ready_kind_here(std::string_view kind, int readiness);

#define BRV_READY_KINDS(X) \
  X(forest_rat, "forest rat", 10) \
  X(feral_rat, "feral rat", 10) \
  X(forest_goblin, "forest goblin", 10) \
  X(goblin_archer, "goblin archer", 10) \
  X(undead_goblin, "undead goblin", 10) \
  X(ork_thug, "ork thug", 10) \
  X(ork_scout, "ork scout", 10) \
  X(black_ork, "black ork", 10) \
  X(ork_berserker, "ork berserker", 10) \
  X(ork_shaman, "ork shaman", 14) \
  X(cave_troll, "cave troll", 10) \
  X(swamp_troll, "swamp troll", 10) \
  X(zombie, "zombie", 10) \
  X(shadow, "shadow", 10) \
  X(ghoul, "ghoul", 10) \
  X(spectre, "spectre", 10) \
  X(vampire_spawn, "vampire spawn", 10) \
  X(skeleton, "skeleton", 10) \
  X(skeleton_archer, "skeleton archer", 10) \
  X(skeleton_mage, "skeleton mage", 10) \
  X(mummy, "mummy", 10) \
  X(fanatic, "fanatic", 10) \
  X(slaver, "slaver", 10) \
  X(slime, "slime", 10) \
  X(greater_slime, "greater slime", 10) \
  X(harpy, "harpy", 10) \
  X(werewolf, "werewolf", 10) \
  X(hill_giant, "hill giant", 10) \
  X(flame_sprite, "flame sprite", 10) \
  X(bandit, "bandit", 10) \
  X(brigand, "brigand", 10) \
  X(dark_dwarf, "dark dwarf", 10) \
  X(raging_bear, "raging bear", 10) \
  X(drop_bear, "drop bear", 10) \
  X(ael_crocodile, "ael crocodile", 10) \
  X(venom_serpent, "venom serpent", 10) \
  X(huge_spider, "huge spider", 10)

#define BRV_DECLARE_READY(id, name, value) void ready_##id##_here();
BRV_READY_KINDS(BRV_DECLARE_READY)
#undef BRV_DECLARE_READY
