// The stat point screens and the character sheet between creation steps, with the shared cost rule.
#include "character/stat_points.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "character/appearance.h"
#include "character/attributes.h"
#include "character/character_state.h"
#include "character/creation_tables.h"
#include "locations/locations.h"
#include "locations/room_links.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/value_limits.h"
#include "world/wielded_weapon.h"

namespace {

// Ties one attribute's screen texts to the player value they show and to its change mark, so that
// both screens, the cost rule and the reports share one set of functions. A mark is 1 at rest, 2
// after a raise and 3 after a removal; the raise and lower functions set it, and the reports on
// the next redraw put it back to 1.
struct AttributeRow {
  std::string_view name;
  std::string_view label;
  std::string_view effect;
  std::string_view removal_word;
  std::string_view removal_short;
  int PlayerRecord::*value;
  int CharacterState::*mark;
};

// The order is part of the interface: a row's position plus one is the number the player types,
// and the raise and lower functions for strength and charisma pick rows 0 and 5 by index. Note
// that the short removal word for charisma is "rem cha" while the long one ends in "char".
constexpr std::array attribute_rows = std::to_array<AttributeRow>({
    {"Strength", ". Strength     = ", "damage & stamina loss in combat", "remove str", "rem str",
     &PlayerRecord::strength, &CharacterState::strength_change_mark},
    {"Dexterity", ". Dexterity    = ", "accuracy to hit and evasion", "remove dex", "rem dex", &PlayerRecord::dexterity,
     &CharacterState::dexterity_change_mark},
    {"Constitution", ". Constitution = ", "increases health and stamina", "remove con", "rem con",
     &PlayerRecord::constitution, &CharacterState::constitution_change_mark},
    {"Intelligence", ". Intelligence = ", "mana pool, spell power, spell hit", "remove int", "rem int",
     &PlayerRecord::intelligence, &CharacterState::intelligence_change_mark},
    {"Wisdom", ". Wisdom       = ", "memory drain and prayers", "remove wis", "rem wis", &PlayerRecord::wisdom,
     &CharacterState::wisdom_change_mark},
    {"Charisma", ". Charisma     = ", "trading and buying or selling", "remove char", "rem cha",
     &PlayerRecord::charisma, &CharacterState::charisma_change_mark},
});

constexpr std::string_view box_border = "+~~~~~~~~~~~~~~~~~~~~~~~~~+\n";

// Pads with spaces on the left, so 12 at width 5 becomes three spaces and "12". A number longer
// than the width is printed whole, and text past 31 characters would be cut by the buffer.
std::string right_aligned(int value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*d", width, value);
  return buffer;
}

// With true, each row goes on with the attribute's effect and its removal word, which suits the
// allocation screen that accepts those words. With false the row closes right after the value.
void print_box(bool allocation_ends) {
  print(dye_aqua("\nYour current stats are;\n"), dye_light_yellow(box_border));
  for (size_t i = 0; i < attribute_rows.size(); ++i) {
    const auto& row = attribute_rows[i];
    print(dye_light_yellow("|  "), dye_yellow(std::to_string(i + 1)), row.label, right_aligned(player.*row.value, 5));
    if (allocation_ends) {
      print(dye_light_yellow("| "), dye_grey(row.effect), dye_light_yellow(" | "), dye_grey("To remove a point type "),
            dye_yellow(row.removal_word), dye_grey(".\n"));
    } else {
      print(dye_light_yellow("|\n"));
    }
  }
  print(dye_light_yellow(box_border));
}

// Takes the value before the raise: 17 to 18 costs 1, 18 to 19 and 19 to 20 cost 2, and from 20 on
// each step costs 4.
int raise_cost(int value) { return value <= 17 ? 1 : value <= 19 ? 2 : 4; }
// Takes the value before the removal, so its limits lie one higher than those of the raise.
// Lowering 19 gives back 2, just what 18 to 19 cost; change both functions together or points can
// be gained by going up and down.
int lower_refund(int value) { return value <= 18 ? 1 : value <= 20 ? 2 : 4; }

// A raise the points cannot cover names what it needs and lets the message stand.
void raise_attribute(const AttributeRow& row, void (*let_message_stand)()) {
  int& value = player.*row.value;
  // With no points left the raise does nothing, prints nothing and leaves the mark alone.
  if (player.stat_points <= 0) return;
  const int cost = raise_cost(value);
  if (cost > player.stat_points) {
    // At least one point is held here, so a cost of 1 is covered and a shortfall can come from 2
    // or 4 alone.
    print(cost == 2 ? "You need 2 stat points to boost this stat.\n" : "You need 4 stat points to boost this stat.\n");
    // The caller chooses how to hold the message, a timed pause or a key press, because its screen
    // is drawn again right after.
    let_message_stand();
    return;
  }
  value += 1;
  player.stat_points -= cost;
  // Nothing is printed here; the mark lets the next redraw name the raised attribute.
  character.*row.mark = 2;
}

void lower_attribute(const AttributeRow& row) {
  int& value = player.*row.value;
  // A refusal at 10 changes neither points nor mark, so no removal is reported afterwards.
  if (value <= 10) {
    print("You cannot lower this stat below 10.\n");
    return;
  }
  // The refund has to be worked out before the value drops: from 19 it is 2, while 18 would give
  // 1.
  player.stat_points += lower_refund(value);
  value -= 1;
  character.*row.mark = 3;
}

void wait_for_key() { platform::console().wait_key(); }

void print_boost_line(const AttributeRow& row) { print(dye_aqua("You boosted " + std::string(row.name) + "\n")); }

// Reports a single mark per call, in table order, with raises ahead of removals, and resets that
// mark. Other marks wait for later calls.
void report_one_change() {
  for (const auto& row : attribute_rows) {
    if (character.*row.mark != 2) continue;
    print_boost_line(row);
    character.*row.mark = 1;
    return;
  }
  for (const auto& row : attribute_rows) {
    if (character.*row.mark != 3) continue;
    print(dye_aqua("You removed 1 " + std::string(row.name) + "\n"));
    character.*row.mark = 1;
    return;
  }
}

void points_to_spend(std::string_view over_twenty_line) {
  print(dye_bright_white("\nYou have "), dye_light_yellow_int(player.stat_points),
        dye_bright_white(" stat points to spend. Pick wisely!\n\n"),
        dye_light_red("Please note - boosting stats above 18 will cost you 2 stat points.\n"),
        dye_red(over_twenty_line),
        dye_light_green("Please choose a number from 1 to 6 to boost the corresponding stat.\n"));
}

// The row a line picks by its number, or nullptr.
const AttributeRow* row_by_number(const std::string& line) {
  for (size_t i = 0; i < attribute_rows.size(); ++i) {
    // Compares the whole line, so "01" or "1 " picks nothing and the caller asks again.
    if (line == std::to_string(i + 1)) return &attribute_rows[i];
  }
  return nullptr;
}

// Matches the long or short word exactly, including case and trailing spaces. A null result means
// the line is no removal.
const AttributeRow* row_by_removal(const std::string& line) {
  for (const auto& row : attribute_rows) {
    if (line == row.removal_word || line == row.removal_short) return &row;
  }
  return nullptr;
}

void print_age_line() {
  print(dye_yellow("Your age"), " = ", character.age, ". This makes you ");
  if (player.age_band == "Elder") print("an ");
  print(player.age_band, ".\n");
}

void print_birth_line() {
  // Drawing the sheet also stores the birth year, worked out afresh from the current year: age 25
  // in year 3500 gives 3475.
  birthday.birth_year = calendar.year_number - character.age;
  print(dye_yellow("You were born in the year "), birthday.birth_year, ", on day ", character.birth_day_answer, ", a ",
        birthday.birth_weekday, ", in the month of ", birthday.birth_month, ".\n");
}

// Prints a line per answer already given. The flag decides, not the text, so a chosen but empty
// name still gets its line.
void print_creation_answers() {
  if (character.first_name_chosen == 1) print(dye_yellow("\nYour first name is "), player.first_name, ".\n");
  if (character.surname_chosen == 1) print(dye_yellow("Your surname is "), player.surname, ".\n");
  if (character.gender_chosen == 1) print(dye_yellow("You are "), player.gender, ".\n");
  if (character.race_chosen == 1) print(dye_yellow("Your race is "), character.race, ".\n");
  if (character.age_chosen == 1) print_age_line();
  // The sentence names both day and month, so it waits until both are chosen.
  if (character.birth_day_chosen == 1 && character.birth_month_chosen == 1) print_birth_line();
  if (character.eye_colour_chosen == 1) print(dye_yellow("You have "), player.eye_colour, " eyes.\n");
  if (character.hair_colour_chosen == 1) print(dye_yellow("You have "), player.hair_colour, " hair.\n");
  if (looks.goaty_hair >= 2) print(dye_yellow("Your chin is decorated "), character.beard_text, ".\n");
  if (looks.long_beard_style >= 2) print(dye_yellow("Your chin is decorated "), character.beard_text, ".\n");
  if (character.hair_style_chosen == 1) print(dye_yellow("Your hair is "), player.hair_style, ".\n");
  if (character.skin_tone_chosen == 1) print(dye_yellow("Your skin is "), player.skin_tone, ".\n");
}

void set_vital_maxima() {
  // Has to run first, since the health formula below reads the constitution bonus.
  update_attribute_bonuses();
  // In 64 bits and saturated: at the limits of level and constitution the stamina maximum runs past its own.
  const std::int64_t level = player.level;
  const std::int64_t con_bonus = player.con_bonus;
  const std::int64_t con = player.constitution;
  const std::int64_t intelligence = player.intelligence;
  // The bonus counts once in the base and again for each level: at level 1 with a bonus of 0 this
  // is 30 + 10 = 40.
  player.health_max = saturated(con_bonus + 30 + (con_bonus + 10) * level, health_max_limit);
  // Multiplies before halving, so constitution 11 gives 33 / 2 = 16 per level besides the fixed
  // 10. At level 1 with constitution 10 the sum is 75 + 25 = 100.
  player.stamina_max = saturated(4 * con + 35 + (con * 3 / 2 + 10) * level, vital_max_limit);
  // The halving drops the remainder, so going from 10 to 11 intelligence adds 3 to the base and
  // nothing per level.
  player.mana_max = saturated(3 * intelligence + 20 + (intelligence / 2 + 10) * level, vital_max_limit);
}

}  // namespace

void creation_pause() { timed_pause(3); }

void raise_strength() { raise_attribute(attribute_rows[0], creation_pause); }
void raise_charisma() { raise_attribute(attribute_rows[5], creation_pause); }
void lower_strength() { lower_attribute(attribute_rows[0]); }

void creation_summary() {
  platform::console().clear_screen();
  print_box(false);
  print(dye_grey("\nApart from choosing your name and surname use numbers to make your choices.\nFor example,"),
        dye_yellow(" 1"), dye_grey(", "), dye_yellow("2"), dye_grey(", "), dye_yellow("3"), dye_grey(", etc."));
  print_creation_answers();
  // The hint above ends without a newline and the first name line begins with one, so the break is
  // added here when there is no such line.
  if (character.first_name_chosen != 1) print("\n");
  print("\n");
}

void race_age_bonus_lines() {
  // Prints nothing for a race not in the table. The age band is looked up inside the race's row,
  // so it needs the race first. No attribute changes here.
  if (const RaceRow* race = find_race(character.race)) {
    print(dye_aqua(race->race_line));
    if (const AgeBand* band = find_band_named(*race, player.age_band)) print(dye_aqua(band->age_line));
  }
  print(dye_light_red("The race & age bonus stats get added after you have allocated all your stat points.\n"));
}

// Draws the screen anew after each accepted line and runs until the points reach 0; there is no
// word for leaving early. Removals give points back, so they can keep the loop going.
void char_command() {
  for (;;) {
    platform::console().clear_screen();
    print_box(true);
    print(dye_grey("\nEvery stat also affects other random buy relevant things during your story.\n"));
    race_age_bonus_lines();
    if (player.stat_points > 0) {
      points_to_spend("Boosting over 20 points will cost you 4 stat points!\n");
      print(dye_grey("Character race & age will also affect your stats.\n"));
    }
    // Comes before the check for 0 points, so the raise that spends the last one is still
    // reported.
    report_one_change();
    if (player.stat_points == 0) {
      if (character.stat_screen_from_game == 1) {
        print("You have used up your stat points.\n");
        // Clearing the flag means a later visit ends with the key press below, unless the flag is
        // set again.
        character.stat_screen_from_game = 0;
        room_docking_bay();
        room_links().record_room_without_move();
        list_room_contents();
        return;
      }
      print(dye_red("\nYou have no stat points left.\n"));
      wait_for_key();
      return;
    }
    // An unknown line asks again without a redraw. A number or removal word leaves this inner loop
    // even when the change was refused.
    for (;;) {
      const std::string line = read_creation_answer();
      if (const AttributeRow* row = row_by_number(line)) {
        raise_attribute(*row, creation_pause);
        break;
      }
      if (const AttributeRow* row = row_by_removal(line)) {
        lower_attribute(*row);
        break;
      }
      print("Please choose stats correctly.\n");
    }
  }
}

// Unlike the allocation screen it takes no removal words, does not clear the console and can be
// left with points unspent.
void stat_points_screen() {
  for (;;) {
    print_box(false);
    if (player.stat_points > 0) {
      points_to_spend("Over 20 points will cost you 4 stat points!\n");
      print("Or type ", dye_yellow("exit"), " to leave.\n");
    }
    // Reports every raise still marked, not just one. Marks of 3 are left untouched.
    for (const auto& row : attribute_rows) {
      if (character.*row.mark != 2) continue;
      print_boost_line(row);
      character.*row.mark = 1;
    }
    if (player.stat_points == 0 && character.stat_screen_from_game == 1) {
      print("You have used up your stat points.\n");
      character.stat_screen_from_game = 0;
      wait_for_key();
      // Both ways out recompute the maxima and then the fighting values, so raised attributes take
      // effect on leaving. Current health, stamina and mana are not refilled.
      recompute_vital_maxima();
      derive_fighting_values();
      return;
    }
    for (;;) {
      const std::string line = read_creation_answer();
      if (const AttributeRow* row = row_by_number(line)) {
        raise_attribute(*row, wait_for_key);
        break;
      }
      if (line == "exit") {
        recompute_vital_maxima();
        derive_fighting_values();
        return;
      }
      print("Please choose stats correctly.\n");
    }
  }
}

void recompute_vital_maxima() { set_vital_maxima(); }

std::string read_creation_answer() {
  print(dye_purple(">"));
  return platform::console().read_line();
}

void recompute_vitals() {
  set_vital_maxima();
  // The maxima must be set before these copies, or the old ones would be filled in.
  player.health = player.health_max;
  player.stamina = player.stamina_max;
  player.mana = player.mana_max;
}
