// Climbing in a burglary: up the alley's feature onto the roof, down from the roof into the garden, and falls.
#include <string>

#include "commands/command_registry.h"
#include "crime/burglary.h"
#include "crime/burglary_texts.h"
#include "crime/crime_links.h"
#include "crime/waits.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

int roll(int n) { return platform::rand() % n; }

void set_climbing_reference(int value) {
  if (int* v = crime_links().training_value("climbing")) *v = value;
}

// The five minutes are added whether or not the climb succeeds. Skill sets the wait: at 200 or
// more it is 2 dots, at 100 three thresholds lie above it, making 5, and below 40 it is 7.
void climb_delay() {
  calendar.clock_minutes += 5;
  int count = 2;
  for (int threshold : {200, 160, 120, 80, 40})
    if (player.skill_climbing < threshold) ++count;
  dots(count);
}

// Spikes count once even if held in both hands. With skill 40, a dexterity bonus of 2 and both
// hands free, the result runs from 0 + 3 + 13 + 2 = 18 to 29.
int burglary_climb_roll() {
  int r = roll(12);
  if (player.main_hand == "climbing spikes" || player.off_hand == "climbing spikes") r += 5;
  if (player.main_hand_used == 0 && player.off_hand_used == 0) r += 3;
  r += player.skill_climbing / 3 + player.dex_bonus;
  if (world.gm_mode == 1) r += 100;
  return r;
}

// The roll must beat the difficulty; a tie fails.
bool climb_check(int difficulty) {
  set_climbing_reference(difficulty);
  return difficulty < burglary_climb_roll();
}

void climbed(std::string_view debug_label, ColouredText (*dye)(std::string_view), int difficulty, std::string_view room,
             std::string_view line) {
  if (world.gm_mode == 1) print(dye(std::string(debug_label) + std::to_string(difficulty)), "\n");
  // Training comes before the reference goes back to 1, so it runs while the difficulty set by
  // climb_check is still in place.
  crime_links().train_climbing();
  set_climbing_reference(1);
  crime_links().enter_room(room);
  crime_links().update_mapper_room(line);
}

struct FallRow {
  int up_to;
  std::string_view text;
  ColouredText (*dye)(std::string_view);
  int base;
  int spread;
};
// Rows must stay in rising order of up_to, because the first one that fits is used. The huge last
// limit catches every remaining fall.
constexpr FallRow fall_rows[] = {{9, "You take no damage from the fall.\n", dye_default, 0, 0},
                                 {19, "You take minor damage from the fall.\n", dye_light_red, 8, 5},
                                 {29, "You take moderate damage from the fall.\n", dye_light_red, 16, 10},
                                 {1 << 30, "You take severe damage from the fall.\n", dye_red, 32, 15}};

// With skill 50 and a bonus of 2, f runs from -10 to 29, so a severe fall cannot happen; at 29 the
// loss is 16 plus 0 to 9. Health may drop below zero here, as nothing is clamped.
void fall_damage() {
  const int f = 2 + roll(40) - player.skill_climbing / 5 - player.dex_bonus;
  for (const FallRow& row : fall_rows) {
    if (f > row.up_to) continue;
    print(row.dye(row.text));
    if (row.spread > 0) player.health -= row.base + roll(row.spread);
    return;
  }
}

void climb_down_garden(const NamedVariant& garden, std::string_view line) {
  // Failing on the way down does no damage and leaves the player on the roof, unlike a failed
  // climb from the alley.
  if (!climb_check(garden.difficulty)) {
    print("You fail to climb down into the ", garden.name, " and climb back onto the roof.\n");
    return;
  }
  print("You climb down to the ", garden.name, ".\n");
  climbed("DEBUG: climbing GARDEN - difficulty = ", dye_aqua, garden.difficulty, "garden1", line);
}

void climb_up_alley(const NamedVariant& feature, std::string_view line) {
  if (hands_full_text() == 2) return;
  if (!climb_check(feature.difficulty)) {
    print("You fail to climb the ", feature.name, " and fall back down.\n");
    fall_damage();
    return;
  }
  print("You climb up the ", feature.name, " and onto the roof.\n");
  climbed("DEBUG: climbing ALLEY - difficulty = ", dye_blue, feature.difficulty, "roof1", line);
}

}  // namespace

// The hands and mount refusals come before climb_delay, so they cost no time, and neither does a
// name that fits nothing here.
void burglary_climb_command(std::string_view name, std::string_view line) {
  if (hands_full_text() == 2) return;
  if (crime_links().movement_speed() >= 2) {
    print("You can't climb whilst mounted on something\n");
    return;
  }
  // The fourth roll is read only once the count has reached 4. The name must equal the rolled
  // garden's name in full.
  if (world.location == "roof1" && burglary.roof_generation_count >= 4 &&
      roof_gardens[burglary.roof_rolls[3]].name == name) {
    print("You attempt to climb the ", name, ".");
    climb_delay();
    climb_down_garden(roof_gardens[burglary.roof_rolls[3]], line);
    return;
  }
  if (world.location == "alley1" && burglary.alley_generation_count >= 4 &&
      alley_features[burglary.alley_rolls[3]].name == name) {
    print("You attempt to climb the ", name, ".");
    climb_delay();
    if (world.gm_mode == 1) print(dye_blue("DEBUG: after climbing timer\n"));
    climb_up_alley(alley_features[burglary.alley_rolls[3]], line);
    return;
  }
  print("There is no ", name, " to climb.\n");
}

namespace {

// Returns done even when there was nothing to climb, so the line is not offered to later rows.
RowResult climb_row(const ChainMatch& m) {
  burglary_climb_command(m.rest, m.line);
  return RowResult::done;
}

const CommandBinding bind_climb("climb_", climb_row);

}  // namespace
