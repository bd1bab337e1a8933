// The potion command and what a potion does: a drink by its slot's row, a coating spread on the main-hand weapon,
// the grey potions' boosts and their wear-off, and the coatings' work on a landed hit.
#include "alchemy/potions.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "alchemy/alchemy.h"
#include "alchemy/alchemy_links.h"
#include "alchemy/alchemy_state.h"
#include "alchemy/listings.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// The values index drink_texts, so the two must keep the same order. The shadow group also decides
// behaviour: its potions are refused outside combat and add skill boosts.
enum class TextGroup { health, mana_and_stamina, mana, shadow };

// The first text is for a drink that leaves charges, the second for the one that empties the
// potion.
struct DrinkTexts {
  std::string_view some, last;
};

constexpr std::array<DrinkTexts, 4> drink_texts{{
    {"You drink some of the potion, it restores some health and some stamina.\n",
     "You drink down the last of the potion, it restores some health and some stamina.\n"},
    {"You drink some of the potion, it restores some some mana and stamina.\n",
     "You drink down the last of the potion, it restores some some mana and stamina.\n"},
    {"You drink some of the potion, it restores some some mana.\n",
     "You drink down the last of the potion, it restores some some mana.\n"},
    {"You drink some of the potion, the shadows cling closer to your body.\n",
     "You drink down the last of the potion, the shadows cling closer to your body.\n"},
}};

// The slots' own rows: which texts they print, whether they cure poison, whether the last drink shows the debug lines.
struct DrinkRow {
  // Both ends are included and count from 1, like the slot numbers passed to drink_potion_slot.
  int first, last;
  TextGroup group;
  bool cures;
  bool debug_after_last;
};

// The rows cover slots 1 to 55 without a gap or overlap. Keep it so when splitting a row, because
// drink_row uses its result unchecked.
constexpr DrinkRow drink_rows[] = {
    {1, 5, TextGroup::health, false, true},
    {6, 9, TextGroup::health, true, true},
    {10, 10, TextGroup::health, true, false},
    {11, 11, TextGroup::mana_and_stamina, false, false},
    {12, 12, TextGroup::mana_and_stamina, false, true},
    {13, 13, TextGroup::mana_and_stamina, false, false},
    {14, 14, TextGroup::mana_and_stamina, false, true},
    {15, 15, TextGroup::mana_and_stamina, false, false},
    {16, 17, TextGroup::mana, false, false},
    {18, 20, TextGroup::mana, false, true},
    {21, 25, TextGroup::health, false, false},
    {26, 26, TextGroup::health, false, true},
    {27, 30, TextGroup::health, false, false},
    {31, 32, TextGroup::health, false, false},
    {33, 35, TextGroup::health, false, true},
    {36, 40, TextGroup::health, false, true},
    {41, 43, TextGroup::health, false, true},
    {44, 50, TextGroup::health, false, false},
    {51, 55, TextGroup::shadow, false, false},
};

// Slots 51 to 55 map to indices 0 to 4 of grey_potion_active and grey_added.
constexpr int first_grey_slot = 51;

// The slot must lie between 1 and 55. Slot 19, for example, finds the row 18 to 20.
const DrinkRow& drink_row(int slot) {
  return *std::ranges::find_if(drink_rows, [slot](const DrinkRow& r) { return slot >= r.first && slot <= r.last; });
}

// Reads the potion's own record, so it has to run before reset_potion clears it.
void debug_restored(const PotionRecord& p) {
  if (world.gm_mode != 1) return;
  print("health restored = ", p.health_restored, "\n", "stamina restored = ", p.stamina_restored, "\n");
}

// Works only when the potion carries the antidote mark 3 and the player is poisoned, state 2. Each
// drink removes quality / 10 + 1 turns, so quality 25 removes 3. If turns remain the player stays
// poisoned, otherwise the state returns to 1 and the turns are held at 0.
void cure_poison(const PotionRecord& p) {
  if (p.poison != 3 || fight.player_poisoned != 2) return;
  print("You feel the potion curing your poison.\n");
  fight.player_poison_turns -= p.quality / 10 + 1;
  if (fight.player_poison_turns > 0) return;
  fight.player_poisoned = 1;
  fight.player_poison_turns = 0;
  print(dye_light_green("You manage to shake off the poison!\n"));
}

// The same amounts go into the skills and into grey_added, which keeps a running total for this
// slot. Two drinks with a first boost of 7 raise hiding by 14, and grey_potion_wear_off can take
// back exactly 14, even after the potion's record has been reset.
void boost_from_grey(const PotionRecord& p, int slot) {
  const int g = slot - first_grey_slot;
  alchemy_state.grey_potion_active[g] = 2;
  const std::array<int, 3> boosts{p.boost_1, p.boost_2, p.boost_3};
  player.skill_hiding += boosts[0];
  player.skill_sneak += boosts[1];
  player.skill_backstab += boosts[2];
  for (int i = 0; i < 3; ++i) alchemy_state.grey_added[g][i] += boosts[i];
}

bool in_combat() { return alchemy_links().in_combat(); }

// The 20 kinds a coating can go on, in the order the on-hit checks run; the electrified longsword only as 1a.
constexpr std::array<std::string_view, 20> coatable_kinds{
    "farming tools",    "longsword",        "electrified longsword", "elven longsword",  "player sword",
    "dagger",           "rusty dagger",     "mithril dagger",        "player dagger",    "hand axe",
    "war axe",          "dwarven greataxe", "player small axe",      "player large axe", "spear",
    "adamantine spear", "player polearm",   "quarterstaff",          "mage staff",       "player mace"};

// Every other kind is looked up under the letters a, b and c.
bool coatable_instance(std::string_view kind, char letter) { return kind != "electrified longsword" || letter == 'a'; }

// Builds ids such as "longsword 1a" and calls visit on each weapon found; ids that are not in the
// pool are passed over. A visit that returns true ends the search within that kind only, and the
// next kind is still tried.
template <class Visit>
void each_coatable(Visit visit) {
  for (std::string_view kind : coatable_kinds) {
    for (char letter : {'a', 'b', 'c'}) {
      if (!coatable_instance(kind, letter)) continue;
      if (WeaponRecord* w = find_by_id(weapons, std::string(kind) + " 1" + letter)) {
        if (visit(kind, *w)) break;
      }
    }
  }
}

// Adds the coating's damage to damage_dealt when coating and foe match: holy oil on undead, poison
// on the rest. A mismatch adds nothing and prints why. Either way the hit uses up one turn of the
// coating.
void coating_check(WeaponRecord& w) {
  const bool undead = undead_2.engaged == "yes";
  const bool holy = w.coating_kind == 2;
  if (undead && holy) {
    print(dye_light_yellow("Holy oil shines on your weapon.\n"));
    combat_rolls.damage_dealt += w.coating_damage;
  } else if (!undead && w.coating_kind == 1) {
    print(dye_light_green("Poison glistens on your weapon.\n"));
    combat_rolls.damage_dealt += w.coating_damage;
  } else if (undead && w.coating_kind == 1) {
    print(dye_grey("Poison does not work on undead.\n"));
  } else if (holy) {
    print(dye_grey("Holy oil has no effect on non-undead.\n"));
  }
  // Counted after the damage, so a duration of 3 works on three hits, and the third also prints
  // the fading line.
  if (--w.coating_duration <= 0) {
    w.coating_duration = w.coating_damage = 0;
    if (holy) {
      print(dye_grey("The holy oil has faded from your weapon.\n"));
      // Kind 1 is the ordinary state that poison also uses. With the duration at 0,
      // weapon_coating_on_hit passes the weapon by.
      w.coating_kind = 1;
    } else {
      print(dye_grey("The poison has faded from your weapon.\n"));
    }
  }
  if (world.gm_mode == 1) {
    print(dye_purple("GM: Weapon state - Duration: "), w.coating_duration, ", Damage: ", w.coating_damage,
          ", Holy Oil: ", w.coating_kind, "\n");
  }
}

// A line naming a potion: owned slots first, so that a name is never hidden by a free slot's "apple".
int slot_named(const std::string& line, bool apply) {
  // An apply line must name the weapon exactly as player.main_hand holds it, with single spaces,
  // as in "apply Venom on longsword".
  const std::string weapon_part = " on " + player.main_hand;
  for (int owned_pass : {2, 1}) {
    for (std::size_t i = 0; i < potion_slots.size(); ++i) {
      const PotionRecord& p = potion_slots[i];
      // Pass 2 takes only the owned slots, pass 1 only the others.
      if ((owned_pass == 2) != (p.slot_state == 2)) continue;
      if (line == (apply ? "apply " + p.name + weapon_part : p.name)) return static_cast<int>(i) + 1;
    }
  }
  // Slots count from 1, so 0 is free to mean no match, and use_potion can test the result
  // directly.
  return 0;
}

}  // namespace

// Starts from a default record, which also gives the slot back its free state and its default
// name, then sets value and quality to 1.
void reset_potion(PotionRecord& potion) {
  potion = PotionRecord{};
  potion.value = 1;
  potion.quality = 1;
}

// Both refusals come before anything changes, so they cost no charge. After that come the effects,
// the caps, the charge, the cure and the text, with the reset last because the earlier steps read
// the record.
void drink_potion_slot(int slot) {
  PotionRecord& p = potion_slots[slot - 1];
  const DrinkRow& row = drink_row(slot);
  if (p.slot_state != 2) return print("You do not have that potion.\n");
  if (row.group == TextGroup::shadow && !in_combat()) return print("You need to be in combat to use this potion.\n");
  player.health += p.health_restored;
  player.stamina += p.stamina_restored;
  player.mana += p.mana_restored;
  // Harm is taken off before the cap, so healing above the maximum can absorb it. At 28 of 30
  // health, 12 restored and 6 harm give 34, capped to 30; capping first would leave 24.
  player.health -= p.coating_damage;
  if (row.group == TextGroup::shadow) boost_from_grey(p, slot);
  player.health = std::min(player.health, player.health_max);
  player.stamina = std::min(player.stamina, player.stamina_max);
  player.mana = std::min(player.mana, player.mana_max);
  --p.charges;
  if (row.cures) cure_poison(p);
  const DrinkTexts& texts = drink_texts[static_cast<int>(row.group)];
  // The Ouch line belongs to drinks that leave charges. The last drink prints its row's own text
  // whatever the harm.
  if (p.charges > 0) {
    print(p.health_restored < p.coating_damage
              ? "Ouch, you feel twinges in your stomach, this did you more harm than good.\n"
              : texts.some);
    return debug_restored(p);
  }
  print(texts.last);
  if (row.debug_after_last) debug_restored(p);
  reset_potion(p);
}

// Copies duration, damage and kind onto the coatable weapon in the main hand, replacing any
// coating already there. The charge is spent even when the weapon held is not a coatable kind,
// such as a shortbow.
void apply_potion_slot(int slot) {
  PotionRecord& p = potion_slots[slot - 1];
  if (p.slot_state != 2) return print("You do not have that potion.\n");
  // Written into the potion itself, so later uses of its remaining charges carry 3 and 4 as well.
  if ((slot == 38 || slot == 43 || slot == 53) && world.gm_mode == 1) {
    print("gm poison stuff applied\n");
    p.duration = 3;
    p.coating_damage = 4;
  }
  each_coatable([&p](std::string_view, WeaponRecord& w) {
    if (w.location == "in main hand") {
      w.coating_duration = p.duration;
      w.coating_damage = p.coating_damage;
      w.coating_kind = p.holy_oil;
    }
    // Returning false keeps the search going through every letter of the kind.
    return false;
  });
  if (--p.charges > 0) return print("You apply some of the thick liquid to your weapon.\n");
  print("You apply the last of the thick liquid to your weapon.\n");
  reset_potion(p);
}

// Undoes each active grey slot by the total it added, however many drinks that took.
void grey_potion_wear_off() {
  for (int g = 0; g < potion_slots_per_kind; ++g) {
    if (alchemy_state.grey_potion_active[g] != 2) continue;
    auto& added = alchemy_state.grey_added[g];
    player.skill_hiding -= added[0];
    player.skill_sneak -= added[1];
    player.skill_backstab -= added[2];
    // The total is cleared along with the active mark, so a second call takes nothing away and a
    // later drink starts again from zero.
    added = {};
    alchemy_state.grey_potion_active[g] = 1;
    print(dye_grey("The effects of the grey potion have worn off.\n"));
  }
}

// Adds to whatever damage_dealt already holds, so the hit's own damage must be set before this is
// called.
void weapon_coating_on_hit() {
  // At most one instance of a kind acts: the first held in the main hand with hits left.
  each_coatable([](std::string_view, WeaponRecord& w) {
    // An instance that is not in hand or has no coating left returns false, which lets the next
    // letter of the same kind be tried.
    if (w.location != "in main hand" || w.coating_duration < 1) return false;
    coating_check(w);
    return true;
  });
}

// Repeats until a line is understood. The two command words are tested before any potion name,
// then a bare name to drink, then the apply form.
void use_potion() {
  print("Which potion do you want to use?", "\nType in the ", dye_yellow("potion name"),
        ", or to apply a poison or oil ", dye_yellow("apply <potion name> on <weapon>\n"), "Type ",
        dye_yellow("?potions"), " to see your available potions.\n", "Type ", dye_yellow("cancel"),
        " if you do not want to use a potion.\n");
  for (;;) {
    print(dye_yellow(">"));
    const std::string line = platform::console().read_line();
    if (line == "cancel") return;
    if (line == "?potions") {
      list_potion_pouch();
      continue;
    }
    // A name that fits only a free slot also ends the command, with the refusal from
    // drink_potion_slot.
    if (const int slot = slot_named(line, false)) return drink_potion_slot(slot);
    if (const int slot = slot_named(line, true)) return apply_potion_slot(slot);
    print("You do not have a potion named that. Or you do not have that weapon in your main hand.\n");
  }
}

// The flag is 2 only while the dialogue runs. Each way out of use_potion returns here, so it is
// set back to 1 after a cancel or a refusal too.
void use_potion_in_fight() {
  alchemy_state.combat_potion_dialogue = 2;
  use_potion();
  alchemy_state.combat_potion_dialogue = 1;
}
