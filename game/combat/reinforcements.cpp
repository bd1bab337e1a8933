// Creatures joining a fight: once the gate opens, each family may notice one more of its first present kind.
#include <array>

#include "combat/combat.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "platform/dice.h"
#include "text/coloured_text.h"

namespace {

// A tier of a family's check order: its 1-in-N roll and its kinds by name (an empty name ends the list).
struct Tier {
  // A tier passes when rand() % one_in is 1, so a value of 1 could never pass. Tiers a row does
  // not list are zero-filled, which is what gives them the ending 0.
  int one_in;
  // A shorter list leaves the rest as empty views; a full list of seven, such as the second undead
  // tier, ends with the array itself.
  std::array<std::string_view, 7> kinds;
};
// The family finds the creature records and the spawn picks the roll to set. Both must mean the
// same creatures, because spawn_creature_kind checks the roll of the kind's own spawn row and does
// nothing unless it is 1.
struct NoticeRow {
  CreatureFamily family;
  SpawnFamily spawn;
  std::array<Tier, 5> tiers;  // one_in 0 ends the list
};

using F = CreatureFamily;
using S = SpawnFamily;
// Kinds left out never bring reinforcements.
constexpr std::array<NoticeRow, 10> notice_rows{{
    {F::rat, S::rats, {{{4, {"space rat", "forest rat", "feral rat"}}}}},
    {F::goblin, S::goblins, {{{4, {"space goblin", "forest goblin"}}, {3, {"goblin archer", "undead goblin"}}}}},
    {F::ork,
     S::orks,
     {{{4, {"space ork", "ork thug"}},
       {3, {"ork scout", "black ork"}},
       {3, {"ork berserker", "ork raider", "ork shaman", "ork beastmaster"}},
       {3, {"ork assassin"}}}}},
    {F::troll, S::trolls, {{{3, {"btc troll", "cave troll", "swamp troll", "mountain troll"}}}}},
    {F::undead,
     S::undead,
     {{{4, {"zombie", "skeleton", "shadow"}},
       {3, {"ghoul", "spectre", "vampire spawn", "skeleton archer", "skeleton mage", "mummy", "death knight"}}}}},
    {F::cultist,
     S::cultists,
     {{{3, {"initiate", "follower", "indoctrinated"}}, {3, {"fanatic", "slaver", "doomsayer", "organ collector"}}}}},
    {F::mbeast,
     S::monsters,
     {{{3, {"slime"}},
       {3, {"greater slime", "minotaur", "harpy", "medusa", "gargoyle"}},
       {3, {"werewolf", "sentient tree"}},
       {3, {"hill giant", "mountain giant"}}}}},
    {F::demon,
     S::demons,
     {{{3, {"imp", "flame sprite"}},
       {3, {"hell hound", "fiend", "infernal warrior", "hell stalker"}},
       {3, {"inferno mage", "demon knight"}},
       {3, {"abyss sorcerer"}}}}},
    {F::humanoid,
     S::humanoids,
     {{{4, {"bandit", "brigand"}},
       {3, {"dark dwarf", "dark elf"}},
       {2, {"ogre", "ogre brute", "ogre warrior"}},
       {3, {"ogre mage"}}}}},
    {F::manimal,
     S::beasts,
     {{{4, {"angry boar", "raging bear"}},
       {3, {"drop bear", "wild tiger"}},
       {2, {"bloodeye wolf"}},
       {2, {"ael crocodile", "venom serpent", "giant crab", "giant toad"}},
       {3, {"huge spider"}}}}},
}};

// One record with present at 1 is enough. A name that find_kind does not know, or that belongs to
// another family, counts as absent, so a misspelt table entry is passed over without an error.
bool kind_present(CreatureFamily in_family, std::string_view kind) {
  CreatureFamily family{};
  int index = 0;
  if (!find_kind(kind, family, index) || family != in_family) return false;
  for (const CreatureRecord& r : kind_pool(family, index))
    if (r.present == 1) return true;
  return false;
}

// The noticed kind's name, or an empty name.
std::string_view notice_pass(const NoticeRow& row) {
  // Tiers are chained: a later one is rolled only when the earlier ones passed and had no present
  // kind. A goblin archer with no space or forest goblin present needs rand() % 4 == 1 and then
  // rand() % 3 == 1, about one chance in twelve.
  for (const Tier& tier : row.tiers) {
    if (tier.one_in == 0) break;
    // A failed roll ends the family's whole pass, not just this tier.
    if (platform::rand() % tier.one_in != 1) return {};
    for (std::string_view kind : tier.kinds) {
      if (kind.empty()) break;
      // List order is priority: with a space rat and a feral rat both present, the space rat is
      // the one returned.
      if (kind_present(row.family, kind)) return kind;
    }
  }
  return {};
}

// For display only. The spawn lookup needs the table's own spelling, so the caller keeps the
// unchanged name beside this one.
std::string shown_name(std::string_view kind) {
  if (kind == "btc troll") return "BTC troll";
  if (kind == "vampire spawn") return "vampire";
  if (kind == "indoctrinated") return "indoctrinated cultist";
  return std::string(kind);
}

}  // namespace

void notice_hidden_creatures() {
  // The roll can only open the gate, never shut it, so a gate already at 1 lets the pass run
  // whatever comes up.
  if (platform::rand() % 4 == 1) fight_state.notice_gate = 1;
  if (fight_state.notice_gate != 1) return;
  for (const NoticeRow& row : notice_rows) {
    const std::string_view name = notice_pass(row);
    if (name.empty()) continue;
    const std::string shown = shown_name(name);
    // The article follows the shown name, which is never empty here: "ork thug" takes "an", and
    // "BTC troll" takes "a" because its capital is not in the list.
    const bool vowel = std::string_view("aeiou").find(shown[0]) != std::string_view::npos;
    print(dye_grey_string("Out of the corner of your eye you notice " + std::string(vowel ? "an " : "a ") + shown +
                          ".\n"));
    // Must come before the spawn call, which returns at once on any other roll.
    spawn_roll(row.spawn) = 1;
    spawn_creature_kind(name);
  }
  // The gate shuts after the pass even if no family noticed anything.
  fight_state.notice_gate = 0;
}
