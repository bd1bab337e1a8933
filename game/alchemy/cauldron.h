// The cauldron: the brewing run's five stages, the stage prompt, the outcome, the recipes and the new potions by kind.
#pragma once

#include <string_view>

#include "alchemy/alchemy_state.h"
#include "alchemy/reagents.h"

// The brewing values the world does not already hold.
struct BrewState {
  int potion_charges = 1;
  int potion_duration = 1;
  int potion_coating_damage = 0;
  int alchemy_success_chance = 1;
  int antidote_brew_flag = 1;  // 2 from the light red recipe until its potion is filled
};
extern BrewState brew;

void use_cauldron();
// One stage's question and answers; the answer that ended it stands in alchemy_state.cauldron_answer.
void cauldron_stage(int stage);

// The reagent a line typed at a stage prompt names: a counted form or a satchel slot.
struct CauldronIngredient {
  ForageItemRecord* record = nullptr;
  bool satchel = false;
};
CauldronIngredient find_cauldron_ingredient(std::string_view line);

void brew_outcome();
void cauldron_recipes();
void cauldron_reset();
void name_potion(struct PotionRecord& potion);
