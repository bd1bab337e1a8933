// What a reading leaves behind: the last roll and the game minutes it took, and the shared reading steps.
#pragma once

struct ReadingState {
  int reading_roll = 0;     // Scholarship / 3 + a roll of 0 to 5
  int reading_minutes = 0;  // a base less Scholarship / 4, at least 3
};
extern ReadingState reading;

// Rolls `reading_roll`.
void roll_reading();
// "Trying to read" and one dot a second, the last ending the line.
void trying_to_read(int dots);
// The game minutes of a reading from its base, on the clock, then the real seconds beyond three minutes.
void spend_reading_time(int base_minutes);
