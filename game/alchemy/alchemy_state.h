// The alchemy subsystem's own state: the last search's numbers and the flags its dialogues raise.
#pragma once

#include <array>
#include <string>

struct AlchemyState {
  int forage_chance_failure = 0;
  int forage_seconds = 0;
  int forage_roll = 0;
  int forage_herb_roll = 0;
  std::string mortar_choice;  // the last answer to the mortar's herb question
  int crush_quality_step = 0;
  int herbs_mushed = 0;            // 2 once a crush ruined the batch
  int in_mortar_dialogue = 1;      // 2 while the mortar command runs
  int in_potion_appraisal = 1;     // 2 while the appraise potion dialogue runs
  int combat_potion_dialogue = 1;  // 2 while the potion dialogue runs from the fight
  // Per grey slot 51 to 55: 2 from a drink until the wear-off, and the hiding, sneak and backstab its drinks added.
  std::array<int, 5> grey_potion_active{1, 1, 1, 1, 1};
  std::array<std::array<int, 3>, 5> grey_added{};

  // The cauldron's last answer and stage inputs, the brew's difficulty and quality, and the room's forage rule.
  std::string cauldron_answer;
  std::array<std::string, 5> cauldron_stage_inputs;
  int potion_creation_difficulty = 3;
  int potion_quality = 2;
  std::string forage_allowed = "yes";
};
extern AlchemyState alchemy_state;
