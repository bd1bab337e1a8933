// The stealth values, the timer, the armour penalties and the perception of the engaged creature.
#include "crime/stealth.h"
#include "crime/waits.h"

#include <array>
#include <span>

#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/creatures.h"
#include "world/player.h"

// Supplies the shared stealth numbers: the penalty that armour puts on hiding and sneaking, the
// timer text, and how perceptive the current opponent is. The penalties are stored when their
// functions are called, so a change of armour shows only after the next call. The perception is
// found by walking the creature kinds in a fixed order until one has an engaged record.
BRV_STATE(StealthState, stealth)

namespace {

// Searched in this order: the first kind with an engaged record gives the perception.
constexpr auto perception_order = std::to_array<std::string_view>({
    "space rat",       "forest rat",     "feral rat",     "boss rat",
    "space goblin",    "forest goblin",  "goblin archer", "undead goblin",
    "space ork",       "ork thug",       "ork scout",     "black ork",
    "ork berserker",   "ork raider",     "ork shaman",    "ork beastmaster",
    "ork assassin",    "ork warlock",    "btc troll",     "cave troll",
    "swamp troll",     "mountain troll", "zombie",        "shadow",
    "ghoul",           "spectre",        "vampire spawn", "skeleton",
    "skeleton archer", "skeleton mage",  "mummy",         "death knight",
    "Corvin Slate",    "initiate",       "follower",      "indoctrinated",
    "fanatic",         "slaver",         "doomsayer",     "organ collector",
    "leader",          "dark prophet",   "puppet master", "imp",
    "flame sprite",    "hell hound",     "fiend",         "infernal warrior",
    "hell stalker",    "inferno mage",   "demon knight",  "abyss sorcerer",
    "demon noble",     "bandit",         "brigand",       "dark dwarf",
    "dark elf",        "ogre",           "ogre brute",    "ogre warrior",
    "ogre mage",       "ogre warlord",   "ogre king",     "slime",
    "greater slime",   "minotaur",       "harpy",         "medusa",
    "gargoyle",        "werewolf",       "sentient tree", "hill giant",
    "mountain giant",  "angry boar",     "raging bear",   "drop bear",
    "wild tiger",      "bloodeye wolf",  "ael crocodile", "venom serpent",
    "giant crab",      "giant toad",     "huge spider",
});
// Catches a kind dropped or added by accident; a deliberate change to the list must change this
// number too.
static_assert(perception_order.size() == 83);

// This one kind has its own record store, so it is fetched from there and not through
// kind_instances.
std::span<CreatureRecord> perception_kind(std::string_view kind) {
  if (kind == "Corvin Slate") return corvin_slate_records.instances();
  return kind_instances(kind);
}

// Whole-number division drops the half: armour 3 gives 9 / 2 = 4, and armour 1 gives 1.
int stealth_armour_penalty() { return player.armour * 3 / 2; }

}  // namespace

void timer_text() {
  print(stealth.stealth_timer_seconds, " seconds");
  dots(stealth.stealth_timer_seconds);
}

void armour_hide_penalty() { stealth.armour_stealth_penalty = stealth_armour_penalty(); }
void armour_sneak_penalty() { stealth.sneak_armour_penalty = stealth_armour_penalty(); }

int current_enemy_perception() {
  // Cleared first, so the result is 0 when nobody is engaged and not the value of an earlier
  // fight.
  stealth.enemy_perception = 0;
  for (std::string_view kind : perception_order) {
    const std::span<CreatureRecord> records = perception_kind(kind);
    for (const CreatureRecord& r : records) {
      if (r.engaged != "yes") continue;
      // The kind's first record speaks for the whole kind, whichever record is engaged. It exists,
      // since the loop is already inside the list.
      stealth.enemy_perception = records.front().perception;
      return stealth.enemy_perception;
    }
  }
  return stealth.enemy_perception;
}
