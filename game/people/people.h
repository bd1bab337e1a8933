// What the rest of the game calls of the townsfolk, dialogue and quests subsystem.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// The quests' flags: 1 not yet, 2 done; the mayor's 1 not asked, 2 asked, 3 completed.
struct QuestState {
  int hammer_found = 1;
  int hammer_returned = 1;
  int mayor_quest_state = 1;
};
extern QuestState quest_state;

// Ernie's dice: the last bet typed (0 to 20), the stake every roll plays for, and the player's net winnings.
struct DiceState {
  unsigned dice_bet = 0;
  int dice_stake = 0;
  int ernie_winnings = 0;
};
extern DiceState dice_state;

// The pets: 25 petted flags (three an area, Thornwick first, the trading post eighth, then the chicken), the
// Animal Pet Master mark, and the last attempt's two sides and outcome (1 stayed, 2 ran away).
struct PetState {
  std::array<int, 25> petted{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int animal_pet_master_flag = 1;
  int runs_away = 0;
  int base_pet_chance = 0;
  int pet_outcome = 0;
};
extern PetState pet_state;

// One Animal Lore training step against the animal's difficulty (the character folder wires it).
extern void (*train_animal_lore_hook)(int difficulty);

// "look at" an animal: its description when it is here, else that it is not.
void look_at_small_dog();
void look_at_kitten();
void look_at_chicken();
void look_at_rabbit();
void look_at_squirrel();
void look_at_owl();

// "talk to ernie": dice, the chest service's hint or the rogues guild.
void talk_ernie();
// Ernie's games, opened by the answer `said`; returns the last answer said, which talk_ernie then answers.
std::string ernie_dice_game(std::string said);
