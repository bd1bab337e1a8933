// The reading steps the recipes and the spellbook share: the roll, the dots and the time a reading takes.
#include "items/reading.h"

#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/player.h"

BRV_STATE(ReadingState, reading)

void roll_reading() { reading.reading_roll = player.skill_scholarship / 3 + platform::rand() % 6; }

void trying_to_read(int dots) {
  print("Trying to read");
  for (int dot = 1; dot <= dots; ++dot) timed_pause(1, [dot, dots] { print(dot < dots ? "." : ".\n"); });
}

void spend_reading_time(int base_minutes) {
  reading.reading_minutes = base_minutes - player.skill_scholarship / 4;
  if (reading.reading_minutes < 3) reading.reading_minutes = 3;
  calendar.clock_minutes += reading.reading_minutes;
  advance_clock();
  timed_pause(reading.reading_minutes - 3);
}
