// What the rest of the game calls of the townsfolk, dialogue and quests subsystem.
#pragma once

#include <string>

#include "people/quest_start.h"

// Before the room listing: townsfolk and the woods' animals come and go.
void ambient_townsfolk_trigger();
// At most one townsperson or animal here walks off; then each arrival group may bring one in.
void townsfolk_leave();
void townsfolk_arrive();

// "yes" while the rabbit or the squirrel has just run off during this listing.
struct WoodlandFlags {
  std::string rabbit_just_left = "no";
  std::string squirrel_just_left = "no";
};
extern WoodlandFlags woodland_flags;

// The small pouch's contents, shown after Mohrt has taken the parts for a repair (the items folder wires it).
extern void (*show_small_pouch)();


// The quests' flags: 1 not yet, 2 done; the mayor's 1 not asked, 2 asked, 3 completed; the house listed while 2.
struct QuestState {
  int hammer_found = 1;
  int hammer_returned = 1;
  int mayor_quest_state = 1;
  int house_for_sale = 2;
};
extern QuestState quest_state;

// Ernie's dice: the last bet typed (0 to 20), the stake every roll plays for, and the player's net winnings.
struct DiceState {
  unsigned dice_bet = 0;
  int dice_stake = 0;
  int ernie_winnings = 0;
};
extern DiceState dice_state;

// "talk to ernie": dice, the chest service's hint or the rogues guild.
void talk_ernie();
int ernie_dice_game();
