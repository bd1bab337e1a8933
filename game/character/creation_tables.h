// The tables of character creation: races with their age bands, and the menus of birth month, eyes, hair and skin.
#pragma once

#include <array>
#include <string_view>

// Added to strength, dexterity, constitution, intelligence, wisdom and charisma, in that order.
using AttributeModifier = std::array<int, 6>;

struct AgeBand {
  int from;
  int to;
  std::string_view band;  // "Young", "Middle-aged" or "Elder"
  AttributeModifier modifier;
  std::string_view prompt_line;  // the age screen's band line
  std::string_view bonus_line;   // the age screen's bonus line, printed as it stands
  std::string_view age_line;     // the allocation screen's line for this band
};

struct RaceRow {
  std::string_view race;
  std::string_view plural;
  std::string_view bonus_text;  // behind the plural on the race screen
  AttributeModifier modifier;
  std::string_view race_line;  // the allocation screen's line for this race
  std::array<AgeBand, 3> bands;
};
extern const std::array<RaceRow, 6> race_rows;

// The row of a race name, or nullptr.
const RaceRow* find_race(std::string_view race);
// The band of an age for a race, or nullptr.
const AgeBand* find_age_band(const RaceRow& race, int age);
const AgeBand* find_band_named(const RaceRow& race, std::string_view band);

// A numbered menu choice: what is shown behind the number and what is stored.
struct MenuChoice {
  std::string_view shown;
  std::string_view stored;
};
extern const std::array<MenuChoice, 10> birth_month_choices;
extern const std::array<MenuChoice, 8> eye_choices;
extern const std::array<MenuChoice, 11> creation_hair_colour_choices;
extern const std::array<MenuChoice, 7> skin_choices;  // the last three for a Dragonkin only

struct HairStyleChoice {
  int number;
  std::string_view gender;  // empty: shown to all
  std::string_view shown;
  int style_code;
  int long_beard;  // grooming counters set by the bearded styles, 0 for none
  int goatee;
};
extern const std::array<HairStyleChoice, 15> creation_hair_style_choices;
