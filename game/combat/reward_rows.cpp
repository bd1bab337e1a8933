// The reward table of every kind: experience, the drop's roll, the charges given back and the kinds' own steps.
#include <array>

#include "combat/families.h"
#include "combat/kill_rewards.h"

namespace {

// Holds the reward data of the creature kinds and finds a row by the kind's name. Each row joins
// plain numbers with three hook slots, so a kind with an ordinary reward is data alone, while one
// with a step of its own names a function, as the boss rat does with boss_rat_vengeance. The null
// hook below fills a slot that has nothing to run, so code that runs the hooks must test a slot
// before calling it. The table is constant, so it needs no set-up and can be read at any time.
constexpr RewardHook none = nullptr;

// The array takes its size from the list, so a new row needs no count changed. Fields are matched
// by position: the name, five numbers, then three hooks. Two numbers swapped by mistake still
// compile. The slot a hook stands in matters as well: the dengin counts use the first,
// space_ork_reputation and ork_scout_note the second, and boss_rat_vengeance and the take-outs the
// third. One function may serve several kinds, as thief_take_out does for the bandit and the
// brigand.
constexpr auto rows = std::to_array<RewardRow>({
    {"space rat", 10, 5, 2, -1, -1, none, none, none},
    {"forest rat", 23, 5, 4, -1, -1, none, none, none},
    {"feral rat", 38, 5, 6, -1, -1, none, none, none},
    {"boss rat", 200, 35, 40, -1, -1, none, none, boss_rat_vengeance},
    {"space goblin", 15, 7, 4, -1, -1, none, none, none},
    {"forest goblin", 30, 9, 6, -1, -1, none, none, none},
    {"goblin archer", 70, 12, 9, -1, -1, none, none, none},
    {"undead goblin", 140, 15, 12, -1, -1, none, none, none},
    {"space ork", 25, 9, 6, -1, -1, none, space_ork_reputation, none},
    {"ork thug", 45, 10, 9, -1, -1, none, none, none},
    {"ork scout", 85, 13, 12, -1, -1, none, ork_scout_note, none},
    {"black ork", 130, 16, 15, -1, -1, none, none, none},
    {"ork berserker", 190, 20, 18, -1, -1, none, none, none},
    {"ork raider", 250, 24, 22, -1, -1, none, none, none},
    {"ork shaman", 340, 25, 25, 7, -1, none, none, none},
    {"ork beastmaster", 450, 30, 31, -1, -1, none, none, none},
    {"ork assassin", 650, 40, 37, 3, -1, none, none, none},
    {"ork warlock", 950, 50, 46, 10, -1, none, none, none},
    {"btc troll", 150, 15, 35, -1, -1, none, none, none},
    {"cave troll", 280, 25, 45, -1, -1, dengin_cave_troll_count, none, none},
    {"swamp troll", 450, 40, 60, 3, -1, none, none, swamp_troll_take_out},
    {"mountain troll", 700, 60, 80, -1, -1, none, none, none},
    {"zombie", 25, 10, 5, -1, -1, none, none, none},
    {"shadow", 50, 15, 10, -1, -1, none, none, none},
    {"ghoul", 75, 20, 15, -1, -1, none, none, ghoul_take_out},
    {"spectre", 160, 30, 20, -1, -1, none, none, none},
    {"vampire spawn", 300, 40, 25, 2, -1, none, none, none},
    {"skeleton", 30, 12, 8, -1, -1, none, none, none},
    {"skeleton archer", 50, 18, 12, -1, -1, none, none, none},
    {"skeleton mage", 150, 25, 15, 6, -1, none, none, none},
    {"mummy", 500, 40, 25, -1, -1, none, none, none},
    {"death knight", 800, 55, 40, 3, -1, none, none, none},
    {"initiate", 30, 11, 3, 1, -1, none, none, none},
    {"follower", 60, 15, 7, 2, -1, none, none, none},
    {"indoctrinated", 110, 20, 11, 3, -1, none, none, none},
    {"fanatic", 160, 25, 17, 4, -1, none, none, none},
    {"slaver", 220, 30, 24, 3, -1, none, none, none},
    {"doomsayer", 280, 35, 30, 5, -1, none, none, none},
    {"organ collector", 350, 40, 35, 6, -1, none, none, none},
    {"leader", 500, 50, 45, 8, -1, none, none, none},
    {"dark prophet", 700, 60, 55, 10, -1, none, none, none},
    {"puppet master", 1100, 75, 70, 12, -1, none, none, none},
    {"slime", 20, 5, 5, -1, -1, dengin_slime_count, none, none},
    {"greater slime", 40, 5, 8, 5, -1, none, none, none},
    {"minotaur", 120, 10, 12, 3, -1, none, none, none},
    {"harpy", 100, 12, 16, 3, -1, none, none, none},
    {"medusa", 170, 14, 20, 4, -1, none, none, none},
    {"gargoyle", 200, 16, 24, -1, -1, none, none, none},
    {"werewolf", 300, 19, 28, 1, -1, none, none, none},
    {"sentient tree", 500, 30, 35, 4, -1, none, none, none},
    {"hill giant", 800, 35, 40, -1, -1, none, none, none},
    {"mountain giant", 1200, 40, 50, -1, -1, none, none, none},
    {"imp", 20, 5, 5, 3, -1, none, none, none},
    {"flame sprite", 40, 10, 5, 5, -1, none, none, none},
    {"hell hound", 70, 15, 10, 0, -1, none, none, none},
    {"fiend", 120, 15, 15, 4, -1, none, none, none},
    {"infernal warrior", 190, 20, 20, 2, -1, none, none, none},
    {"hell stalker", 280, 25, 25, 6, -1, none, none, none},
    {"inferno mage", 380, 35, 35, 7, -1, none, none, none},
    {"demon knight", 500, 50, 45, 8, -1, none, none, none},
    {"abyss sorcerer", 750, 70, 65, 10, -1, none, none, none},
    {"demon noble", 4000, 300, 400, 8, -1, none, none, none},
    {"bandit", 40, 5, 5, 0, -1, none, none, thief_take_out},
    {"brigand", 80, 10, 7, 0, -1, none, none, thief_take_out},
    {"dark dwarf", 140, 12, 9, 4, -1, none, none, none},
    {"dark elf", 200, 14, 11, 8, -1, none, none, none},
    {"ogre", 270, 16, 15, 0, -1, none, none, none},
    {"ogre brute", 350, 20, 19, 2, -1, none, none, none},
    {"ogre warrior", 450, 24, 23, 3, -1, none, none, none},
    {"ogre mage", 650, 35, 40, 12, -1, none, none, none},
    {"ogre warlord", 1000, 60, 70, 5, 2, none, none, none},
    {"ogre king", 1500, 100, 100, 6, 4, none, none, none},
    {"angry boar", 30, 5, 7, -1, -1, none, none, none},
    {"raging bear", 50, 7, 9, -1, -1, none, none, none},
    {"drop bear", 80, 9, 11, -1, -1, none, none, none},
    {"wild tiger", 120, 12, 13, -1, -1, none, none, none},
    {"bloodeye wolf", 170, 15, 15, -1, -1, none, none, none},
    {"ael crocodile", 230, 18, 17, -1, -1, none, none, none},
    {"venom serpent", 320, 20, 20, 8, -1, none, none, none},
    {"giant crab", 450, 23, 22, -1, -1, none, none, none},
    {"giant toad", 620, 26, 25, 3, -1, none, none, none},
    {"huge spider", 850, 30, 35, 4, -1, none, none, none},
    {"corvin slate", 1, 100, 200, -1, -1, none, none, none},
});

}  // namespace

// The span looks straight into the static table, so nothing is copied and it stays valid for the
// whole run. Rows come in the order written above, and callers cannot change them.
std::span<const RewardRow> reward_rows() { return rows; }

// Searches from the top for an exact, case-sensitive match, so the caller must pass the table's
// spelling: "btc troll" is found and "BTC troll" is not. Looking up "zombie" passes 22 rows of
// rats, goblins, orks and trolls before it matches. If a name were entered twice, the later row
// would never be returned.
const RewardRow* reward_row(std::string_view kind) {
  // The loop variable has to stay a reference, because its address is returned. With a copy, the
  // pointer would dangle as soon as the function ended.
  for (const RewardRow& row : rows)
    if (row.kind == kind) return &row;
  // An unknown kind gives null, so callers must check before reading. A pointer that is found
  // belongs to the table and must not be freed.
  return nullptr;
}
