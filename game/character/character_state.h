// The character's own values outside the player record: age, creation progress and the stat screens' change marks.
#pragma once

#include <string>

struct CharacterState {
  int age = 0;
  int character_created = 0;
  // Creation steps answered (1) or not yet (0).
  int first_name_chosen = 0;
  int surname_chosen = 0;
  int gender_chosen = 0;
  int race_chosen = 0;
  int age_chosen = 0;
  int birth_day_chosen = 0;
  int birth_month_chosen = 0;
  int eye_colour_chosen = 0;
  int hair_colour_chosen = 0;
  int hair_style_chosen = 0;
  int skin_tone_chosen = 0;
  int age_line_pending = 0;
  std::string unread_input;  // what followed the age on its line, not yet read
  // Per attribute, strength first: 2 raised, 3 lowered, 1 reported.
  int strength_change_mark = 0;
  int dexterity_change_mark = 0;
  int constitution_change_mark = 0;
  int intelligence_change_mark = 0;
  int wisdom_change_mark = 0;
  int charisma_change_mark = 0;
  int stat_screen_from_game = 0;
  int in_hairdresser_chair = 1;  // 2 while sitting in the chair; the hairdresser cuts only then
  int drunk_threshold = 0;       // the drink level the last sobering step left, 0 sober

  // The race, the mind's state, the beard, the birth day typed and the learning load's limit and cap.
  std::string race = "angel";
  std::string mind_status;
  std::string beard_text;
  std::string birth_day_answer = "1";
  int learning_load_limit = 210;
  int learning_load_cap = 225;
};
extern CharacterState character;
