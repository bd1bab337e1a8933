// The combat turn prompt: the commands that fit the weapon, class, hiding and distance, or the short line.
#include <string_view>
#include <vector>

#include "combat/combat_actions.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"
#include "world/wielded_weapon.h"

namespace {

using Words = std::vector<std::string_view>;

// The words of a list in yellow: ", " between them, the last two joined by `last_join`, then `end`.
void print_words(const Words& words, std::string_view last_join, std::string_view end) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The last word takes last_join in place of the comma, so three words with ", or " read "a, b,
    // or c"; a single word gets no joiner.
    if (i > 0) print(i + 1 == words.size() ? last_join : ", ");
    print(dye_yellow(words[i]));
  }
  print(end);
}

std::string_view firing_word() {
  const std::string& hand = player.main_hand;
  if (hand == "shortbow" || hand == "longbow") return "loose";
  if (hand == "light crossbow" || hand == "heavy crossbow" || hand == "blaster" || hand == "heavy blaster")
    return "shoot";
  // Empty means the hand holds no weapon with a firing word, and add_shot_words then adds nothing.
  return {};
}

bool hidden_rogue() { return world.hidden == 2 && player.class_name == "Rogue"; }
unsigned fighter_rank() { return guilds.fighter_rank; }
// Charging needs fighter rank 6 and a gap of 2 or 3, so it is not offered face to face or from
// further away.
bool can_charge() { return fighter_rank() >= 6 && (player.distance == 2 || player.distance == 3); }

// The optional snipe and firing words, in the place the lists give them.
void add_shot_words(Words& words) {
  // Snipe replaces the firing word: a hidden Rogue with a longbow is offered "snipe", not "loose".
  if (hidden_rogue()) words.push_back("snipe");
  else if (!firing_word().empty()) words.push_back(firing_word());
}

void you_can(const Words& words) {
  print("You can ");
  print_words(words, ", or ", ".\n");
}

void potion_hint() {
  // The potion hint is left out on these three floors.
  const std::string& zone = world.zone;
  if (zone == "space station 1st floor" || zone == "space station 2nd floor" || zone == "space station 3rd floor")
    return;
  print("If you have a potion you can ", dye_yellow("use potion"), " and then type in the potion name.\n");
}

void help_lists() {
  // The weapon class must be current before this runs, which is why combat_turn_prompt calls its
  // weapon steps first. The blocks below are independent tests rather than one else chain, so a
  // change to one range does not shift the others.
  const std::string& weapon = fight_state.wielded_weapon_class;
  const bool polearm = weapon == "polearm";
  const int distance = player.distance;
  // A polearm still reaches at distance 2, so its closing-in list starts at 3, while for other
  // weapons it starts at 2.
  if ((distance >= 2 && !polearm) || (distance >= 3 && polearm)) {
    Words words;
    add_shot_words(words);
    words.push_back("advance");
    if (can_charge()) words.push_back("charge");
    words.insert(words.end(), {"cast spell", "retreat"});
    // With a charge available this reads "Do you want to draw a weapon, advance, charge, cast
    // spell or retreat?".
    print("Do you want to", dye_yellow(" draw"), " a weapon, ");
    print_words(words, " or ", "?\n");
  }
  if (player.main_hand_used == 0 && distance <= 1)
    you_can({"punch", "kick", "hand chop", "front kick", "feint", "parry", "dodge", "cast spell", "retreat"});
  if (player.main_hand_used == 1 && distance <= 2 && polearm) {
    Words words{"jab", "slice", "chop", "thrust", "feint", "parry", "dodge"};
    // At distance 2 a polearm can strike and also step closer, so both kinds of command are
    // listed.
    if (distance == 2) words.push_back("advance");
    if (can_charge()) words.push_back("charge");
    words.insert(words.end(), {"cast spell", "retreat"});
    you_can(words);
  }
  if (world.hidden == 2 && weapon == "dagger" && distance <= 1 && player.class_name == "Rogue") {
    you_can({"backstab", "slice", "chop", "thrust", "feint", "parry", "dodge", "cast spell", "retreat"});
    potion_hint();
    // Returning keeps the general close-range list from following the backstab one. It also skips
    // the shared ending, so the potion hint is printed here first.
    return;
  }
  if (player.main_hand_used == 1 && distance <= 1) {
    Words words{"jab", "slice", "chop", "thrust"};
    add_shot_words(words);
    words.insert(words.end(), {"feint", "parry", "dodge", "cast spell", "retreat"});
    you_can(words);
  }
  if (family_records(CreatureFamily::rat).engaged[0] == "yes")
    print("If you have a medipack you can also ", dye_yellow("get my medipack"), " and ", dye_yellow("use medipack"),
          ".\n");
  potion_hint();
  if (world.zone == "space station 1st floor")
    print(dye_grey("Type "), dye_yellow("help off"), dye_grey(" or "), dye_yellow("help on"),
          dye_grey(" to turn combat help text on or off, or see the manual for more commands.\n"));
}

}  // namespace

void combat_turn_prompt() {
  evaluate_wielded_weapon();
  fight_links().held_weapon_class();
  // Set on both paths, whether the player sees the full lists or the short line.
  fight_state.enemy_turns_done = 1;
  if (world.help_text == 2) help_lists();
  else print(dye_aqua("It is your turn, what will you do?\n"));
}
