// The state of time, fatigue and rest: turn flags, weather, drink, sleep, bleeding, gate passes and the notice board.
#pragma once

#include <array>

// What the drinks since the last sobering up have taken from the attributes.
struct DrinkLoss {
  int strength = 0, dexterity = 0, wisdom = 0, intelligence = 0, charisma = 0;
};

struct TimeState {
  // Clock turn flags and the birthday.
  int minute_passed = 1;      // 2 when this clock step carried into a new minute
  int daily_refresh = 1;      // 1 a new day's weather is still to be drawn, 2 drawn
  int sweep_day_counter = 1;  // at 3 the main loop sweeps stray items
  int birthday_done = 0;
  int birthday_boon_roll = 3;  // the attribute the last birthday raised, strength 0 to charisma 5
  int birthday_bonus_strength = 1;
  int birthday_bonus_dexterity = 1;
  int birthday_bonus_constitution = 1;
  int birthday_bonus_intelligence = 1;
  int birthday_bonus_wisdom = 1;
  int birthday_bonus_charisma = 1;

  // Sleepiness and drink.
  int sleep_message_countdown = 12;
  int collapse_pending = 1;
  int four_days_of_doom_unlocked = 1;
  DrinkLoss drink_taken;
  bool drink_seeded = false;

  // Weather and sky.
  int day_msg = 1;
  int sky_text_code = 1;
  int sky_announced = 1;

  // Stamina, rest and sleep.
  int stamina_line_standalone = 0;
  int moves_without_stamina = 0;
  int paid_room = 1;

  // Bleeding.
  int moved_this_turn = 1;

  // The mining consortium's contract, one above the kills that count.
  int slime_contract_kills = 1;
  int cave_troll_contract_kills = 1;
};
extern TimeState time_state;
