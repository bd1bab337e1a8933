// The time subsystem's upkeep at each carry of the clock: buffs, prayers, the hour's weather, the new day and the
// birthday raise.
#include <array>
#include <string_view>

#include "character/character_state.h"
#include "locations/locations.h"
#include "magic/magic.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "time/daily_refresh.h"
#include "time/sleepiness.h"
#include "time/time_state.h"
#include "time/upkeep.h"
#include "time/weather.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/player.h"
#include "world/skill_table.h"
#include "world/wielded_weapon.h"

namespace {

// Supplies the work that hangs on the clock's carries, handing its functions to the record
// returned by clock_upkeep() during static initialisation. The clock then calls them back for a
// carried minute, hour or date, for the hours as a whole and at the end of a step. When the day
// has turned, the daily refresh runs before the earth shield is checked. A birthday raise is
// tracked by a flag per attribute, where 2 means in force and 1 taken back.
struct BirthdayRaise {
  int PlayerRecord::*attribute;
  int TimeState::*flag;
  std::string_view line;
};

// The birthday roll, 0 to 5, indexes this table, so the row order decides which attribute a roll
// raises.
constexpr std::array<BirthdayRaise, 6> birthday_raises{{
    {&PlayerRecord::strength, &TimeState::birthday_bonus_strength, "You feel much stronger today.\n"},
    {&PlayerRecord::dexterity, &TimeState::birthday_bonus_dexterity, "You feel more dexterous today.\n"},
    {&PlayerRecord::constitution, &TimeState::birthday_bonus_constitution,
     "Waking up this morning you feel the constitution of an Ox within you.\n"},
    {&PlayerRecord::intelligence, &TimeState::birthday_bonus_intelligence,
     "The stars align and you feel your brain sparkle with intelligence \n"},
    {&PlayerRecord::wisdom, &TimeState::birthday_bonus_wisdom, "The wisdom of the gods shines upon you today.\n"},
    {&PlayerRecord::charisma, &TimeState::birthday_bonus_charisma, "Your charm feel extraordinary this day.\n"},
}};

// The spell sets the end hour to the casting hour plus 1 without wrapping; an end hour of 24 or more moves into
// the new day when the day turns, so a shield cast in hour 23 ends at midnight instead of lasting for ever.
void wear_off_earth_shield(bool day_turned) {
  if (earth_shield.earth_shield_active != 2) return;
  if (day_turned && earth_shield.earth_shield_until_hour > 23) earth_shield.earth_shield_until_hour -= 24;
  if (calendar.clock_hours < earth_shield.earth_shield_until_hour) return;
  print(dye_light_red("\nYour earth shield buff has worn off.\n"));
  // The amount stored with the shield is taken off once; the state 1 set next stops later calls at
  // the first check.
  player.armour -= earth_shield.earth_shield_amount;
  earth_shield.earth_shield_active = 1;
}

void birthday_check() {
  if (is_players_birthday() && time_state.birthday_done == 0) {
    print(dye_aqua("\nCongratulations it is your birthday today!\n"));
    character.age += 1;
    time_state.birthday_done = 1;
    time_state.birthday_boon_roll = platform::rand() % 6;
    const BirthdayRaise& raise = birthday_raises[static_cast<std::size_t>(time_state.birthday_boon_roll)];
    player.*raise.attribute += 5;
    // Carry weight and damage depend on the attributes, so they are derived again after each
    // change, here and when the raise ends.
    derive_fighting_values();
    print(raise.line);
    time_state.*raise.flag = 2;
  }
  // Only the day is compared, so the first check on any other day clears the mark and ends the
  // raise.
  if (player.birth_day != calendar.day_of_month) {
    time_state.birthday_done = 0;
    for (const BirthdayRaise& raise : birthday_raises) {
      // Only a raise still in force loses its 5 points, which keeps repeated checks from lowering
      // the attribute again.
      if (time_state.*raise.flag != 2) continue;
      player.*raise.attribute -= 5;
      time_state.*raise.flag = 1;
      derive_fighting_values();
    }
  }
}

void minute_carried() {
  time_state.minute_passed = 2;
  expire_minute_buffs();
  expire_prayers();
}

void hour_carried() {
  time_state.sky_announced = 1;
  tick_cooldowns(3);
  expire_soul_buffs();
  close_mausoleum_door();
  show_weather_of_day();
}

void hours_carried(bool day_turned) {
  if (day_turned) {
    time_state.daily_refresh = 1;
    do_daily_refresh();
    time_state.sweep_day_counter += 1;
  }
  wear_off_earth_shield(day_turned);
}

void step_done() {
  // A step whose move failed leaves sleepiness as it was.
  if (!take_failed_move()) update_sleepiness();
  if (player.stamina <= 0) player.stamina = 0;
  update_sky();
}

const bool upkeep_set = [] {
  clock_upkeep() = {.minute_carried = minute_carried,
                    .hour_carried = hour_carried,
                    .hours_carried = hours_carried,
                    .date_carried = birthday_check,
                    .step_done = step_done};
  return true;
}();

}  // namespace
