// Readiness: every creature in the player's room grows readier by its kind's gain, and twelve points make one readiness.
#include <array>

#include "combat/combat.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "platform/dice.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// A kind's gain per tick: base + d(die); in a fight also fight_base + d(fight_die) (die 0: no roll).
struct GainRow {
  std::string_view kind;
  int base, die, fight_base, fight_die;
};

// Rows are found by name, so their order has no effect on the gain. A boss rat gains 12 to 14 and
// earns a point at each tick, while a space rat has no gain of its own and grows only by the 1 or
// 2 that a fight adds.
constexpr std::array<GainRow, 82> gains{{
    {"space rat", 0, 0, 0, 0},
    {"forest rat", 0, 2, 0, 0},
    {"feral rat", 2, 0, 0, 0},
    {"boss rat", 12, 3, 0, 0},
    {"space goblin", 1, 0, 0, 0},
    {"forest goblin", 1, 2, 0, 0},
    {"goblin archer", 1, 3, 0, 0},
    {"undead goblin", 1, 4, 0, 0},
    {"space ork", 1, 2, 0, 0},
    {"ork thug", 1, 3, 0, 0},
    {"ork scout", 2, 4, 0, 0},
    {"black ork", 4, 2, 0, 0},
    {"ork berserker", 5, 4, 0, 0},
    {"ork raider", 3, 4, 0, 0},
    {"ork shaman", 5, 5, 0, 0},
    {"ork beastmaster", 6, 7, 0, 0},
    {"ork assassin", 6, 7, 4, 0},
    {"ork warlock", 8, 8, 0, 0},
    {"btc troll", 5, 5, 0, 0},
    {"cave troll", 6, 6, 0, 0},
    {"swamp troll", 7, 7, 0, 0},
    {"mountain troll", 8, 8, 0, 0},
    {"zombie", 0, 2, 0, 0},
    {"shadow", 2, 2, 0, 0},
    {"ghoul", 2, 3, 0, 0},
    {"spectre", 5, 5, 0, 0},
    {"vampire spawn", 6, 7, 0, 0},
    {"skeleton", 0, 2, 0, 0},
    {"skeleton archer", 1, 2, 0, 0},
    {"skeleton mage", 2, 3, 0, 0},
    {"mummy", 5, 5, 0, 0},
    {"death knight", 9, 9, 0, 0},
    {"initiate", 1, 2, 0, 0},
    {"follower", 1, 2, 0, 0},
    {"indoctrinated", 2, 2, 0, 0},
    {"fanatic", 3, 2, 0, 0},
    {"slaver", 4, 3, 0, 0},
    {"doomsayer", 4, 5, 0, 0},
    {"organ collector", 7, 7, 0, 0},
    {"leader", 6, 6, 0, 0},
    {"dark prophet", 8, 8, 0, 0},
    {"puppet master", 9, 9, 0, 0},
    {"slime", 0, 2, 0, 0},
    {"greater slime", 2, 2, 0, 0},
    {"minotaur", 6, 4, 0, 0},
    {"harpy", 3, 3, 0, 0},
    {"medusa", 4, 5, 0, 0},
    {"gargoyle", 4, 4, 0, 0},
    {"werewolf", 4, 6, 0, 0},
    {"sentient tree", 4, 4, 0, 0},
    {"hill giant", 4, 8, 0, 0},
    {"mountain giant", 5, 10, 0, 0},
    {"imp", 1, 2, 0, 0},
    {"flame sprite", 2, 2, 0, 0},
    {"hell hound", 3, 3, 0, 0},
    {"fiend", 4, 4, 0, 0},
    {"infernal warrior", 6, 6, 0, 0},
    {"hell stalker", 8, 8, 0, 0},
    {"inferno mage", 8, 8, 0, 0},
    {"demon knight", 9, 9, 0, 0},
    {"abyss sorcerer", 9, 10, 0, 0},
    {"demon noble", 11, 11, 0, 0},
    {"bandit", 2, 2, 0, 0},
    {"brigand", 2, 2, 0, 0},
    {"dark dwarf", 2, 3, 0, 0},
    {"dark elf", 3, 3, 0, 0},
    {"ogre", 4, 5, 0, 0},
    {"ogre brute", 4, 6, 0, 0},
    {"ogre warrior", 5, 7, 0, 0},
    {"ogre mage", 5, 8, 0, 0},
    {"ogre warlord", 9, 9, 0, 0},
    {"ogre king", 10, 10, 0, 0},
    {"angry boar", 2, 2, 0, 0},
    {"raging bear", 5, 4, 0, 0},
    {"drop bear", 2, 2, 0, 0},
    {"wild tiger", 3, 3, 0, 0},
    {"bloodeye wolf", 3, 3, 2, 0},
    {"ael crocodile", 4, 4, 0, 3},
    {"venom serpent", 4, 6, 0, 3},
    {"giant crab", 5, 5, 0, 0},
    {"giant toad", 7, 6, 0, 0},
    {"huge spider", 8, 8, 0, 0},
}};

// Gives 0 to n - 1, so a die of 3 adds at most 2. For zero it returns without drawing, which
// leaves the sequence of rolls as it was.
int d(int n) { return n > 0 ? platform::rand() % n : 0; }
// The player's engaged_with holds the word "no" outside a fight and a family's word during one, as
// turn_to_attack writes it.
bool in_a_fight() { return player.engaged_with != "no"; }

// A kind without a row gives a null pointer, which the family tick takes as a reason to skip that
// kind.
const GainRow* gain_of(std::string_view kind) {
  for (const GainRow& row : gains)
    if (row.kind == kind) return &row;
  return nullptr;
}

// The gain is drawn only for a kind with an instance here, so ticks elsewhere leave the dice alone.
bool any_in_room(CreatureFamily family, int kind) {
  for (const CreatureRecord& r : kind_pool(family, kind))
    if (r.room == world.location) return true;
  return false;
}

// Works on current_creature and fight_state.readiness_gain, so the family tick has to set both
// before the call; a null creature would be dereferenced here.
void readiness_tick() {
  CreatureRecord& r = *current_creature;
  r.readiness_progress += fight_state.readiness_gain;
  // Drawn for each creature on its own, so two of the same kind can grow at different speeds in a
  // fight although they share the kind's gain.
  if (in_a_fight()) r.readiness_progress += 1 + platform::rand() % 2;
  // One tick gives one readiness at most and carries the rest over: progress 11 with a gain of 5
  // makes 16, which adds a point and leaves 4.
  if (r.readiness_progress >= 12) {
    ++r.readiness;
    r.readiness_progress -= 12;
  }
}

}  // namespace

// Draws one gain for each kind found in the player's room and gives it to all of that kind there.
// The draws are made in the order of the family's kind names, so changing that order changes which
// kind gets which roll.
void readiness_tick_family(CreatureFamily family) {
  const auto names = family_kind_names(family);
  for (std::size_t k = 0; k < names.size(); ++k) {
    // Presence first: most kinds have nobody here, and the gain is looked up by name.
    if (!any_in_room(family, static_cast<int>(k))) continue;
    const GainRow* row = gain_of(names[k]);
    if (!row) continue;
    // A die of 1 could only give zero, so it is not rolled and no draw is used up.
    fight_state.readiness_gain = row->base + (row->die > 1 ? d(row->die) : 0);
    // In a fight a bloodeye wolf gains 3 plus 0 to 2 plus 2, so 5 to 7, and an ael crocodile gets
    // a second roll of 0 to 2 on top of its first.
    if (in_a_fight()) fight_state.readiness_gain += row->fight_base + d(row->fight_die);
    for (CreatureRecord& r : kind_pool(family, static_cast<int>(k))) {
      if (r.room != world.location) continue;
      // The shared pointer is moved to each creature in turn and not put back, so after a tick it
      // may rest on another creature than the one picked before.
      current_creature = &r;
      readiness_tick();
    }
  }
}

// The order of the families also fixes the order of the dice, since each family draws as its turn
// comes.
void readiness_tick_all() {
  for (CreatureFamily f : monster_order()) readiness_tick_family(f);
}
