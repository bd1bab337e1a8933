// Races, their age bands and modifiers with every text the creation and allocation screens print for them.
#include "character/creation_tables.h"

// clang-format off
constexpr std::array<RaceRow, 6> race_rows = {{
    {"Human", "Humans", " receive +1 charisma, -1 wisdom.\n", {0, 0, 0, 0, -1, 1},
     "You chose Human. Humans, so you receive +1 charisma and -1 wisdom from your race.\n",
     {{{18, 30, "Young", {0, 1, 1, 0, -1, 0}, "Young humans are aged between 18 to 30\n",
        "and receive + 1 constitution, +1 dexterity and -1 wisdom.\n",
        "You chose a young human, so you receive +1 constitution, +1 dexterity and -1 wisdom.\n"},
       {31, 60, "Middle-aged", {0, 0, 0, 0, 1, 0}, "Middle-aged humans are aged between 31 to 60\n", "and receive + 1 to wisdom.\n",
        "You chose a middle-aged human, so you receive +1 to wisdom.\n"},
       {61, 80, "Elder", {0, 0, -1, 1, 1, 0}, "Elder humans are aged between 61 to 80\n",
        "and receive +1 intelligence, +1 wisdom and -1 constitution.\n",
        "You chose an elder human, so you receive +1 intelligence, +1 wisdom and -1 constitution.\n"}}}},
    {"Elf", "Elves", " receive +1 intelligence, -1 constitution.\n", {0, 0, -1, 1, 0, 0},
     "You chose Elf, so you receive +1 intelligence and -1 constitution from your race.\n",
     {{{50, 100, "Young", {-1, 0, -1, 1, 0, 1}, "Young elfs are aged between 50 to 100\n",
        "and receive +1 intelligence, +1 charisma, and -1 constitution.\n",
        "You chose a young elf, so you receive +1 intelligence, +1 charisma, -1 constitution and -1 strength.\n"},
       {101, 250, "Middle-aged", {-1, 0, -1, 1, 0, 2}, "Middle-aged elfs are aged between 101 to 250\n",
        "and receive +1 intelligence, +2 charisma, -1 strength and -1 constitution.\n",
        "You chose a middle-aged elf, so you receive +1 intelligence, +2 charisma, -1 constitution and -1 strength.\n"},
       {251, 400, "Elder", {-1, 0, -2, 2, 0, 2}, "Elder elfs are aged between 251 to 400\n",
        "and receive +2 intelligence, +2 charisma, -1 strength and -2 constitution.\n",
        "You chose an elder elf, so you receive +2 intelligence, +2 charisma, -2 constitution and -1 strength.\n"}}}},
    {"Dwarf", "Dwarves", " receive +1 strength, -1 intelligence.\n", {1, 0, 0, -1, 0, 0},
     "You chose Dwarf, so you receive +1 strength and -1 intelligence from your race.\n",
     {{{35, 70, "Young", {1, 0, 1, 0, -1, 0}, "Young dwarfs are aged between 35 to 70\n",
        "and receive +1 strength, +1 constitution and -1 wisdom.\n",
        "You chose a young dwarf, so you receive +1 strength, +1 constitution and -1 wisdom.\n"},
       {71, 150, "Middle-aged", {2, -1, 1, 0, -1, 0}, "Middle-aged dwarfs are aged between 71 to 150\n",
        "and receive no +2 strength, +1 constitution, -1 dexterity and -1 wisdom.\n",
        "You chose a middle-aged dwarf, so you receive +2 strength, +1 constitution, -1 dexterity and -1 wisdom.\n"},
       {151, 300, "Elder", {2, -2, 2, 0, -1, 0}, "Elder dwarfs are aged between 151 to 300\n",
        "and receive +2 strength, +2 constitution and -2 dexterity and -1 wisdom.\n",
        "You chose an elder dwarf, so you receive +2 strength, +2 constitution, -2 dexterity and -1 wisdom.\n"}}}},
    {"Halfling", "Halflings", " receive +1 dexterity, -1 strength.\n", {-1, 1, 0, 0, 0, 0},
     "You chose Halfling, so you receive +1 dexterity and -1 strength from your race.\n",
     {{{20, 35, "Young", {-1, 2, 0, 0, 0, 0}, "Young halflings are aged between 20 to 35\n", "and receive +2 dexterity and -1 strength.\n",
        "You chose a young halfling, so you receive +2 dexterity and -1 strength.\n"},
       {36, 65, "Middle-aged", {-1, 2, -1, 0, 1, 0}, "Middle-aged halflings are aged between 36 to 65\n",
        "and receive +2 dexterity, +1 wisdom, -1 strength and -1 constitution.\n",
        "You chose a middle-aged halfling, so you receive +2 dexterity, +1 wisdom, -1 strength and -1 constitution.\n"},
       {66, 90, "Elder", {-1, 2, -2, 1, 1, 0}, "Elder halflings are aged between 66 to 90\n",
        "and receive +2 dexterity, +1 intelligence and +1 wisdom, -2 strength and -1 constitution.\n",
        "You chose an elder halfling, so you receive +2 dexterity, +1 intelligence and +1 wisdom, -1 strength and -2 constitution.\n"}}}},
    {"Gnome", "Gnomes", " receive +1 wisdom, -1 strength.\n", {-1, 0, 0, 0, 1, 0},
     "You chose Gnome, so you receive +1 wisdom and -1 strength from your race.\n",
     {{{30, 55, "Young", {-1, 0, 0, 1, 1, 0}, "Young gnomes are aged between 30 to 55\n",
        "and receive +1 intelligence, +1 wisdom and -1 strength.\n",
        "You chose a young gnome, so you receive +1 intelligence, +1 wisdom and -1 strength.\n"},
       {56, 80, "Middle-aged", {-1, 0, -1, 1, 2, 0}, "Middle-aged gnomes are aged between 56 to 80\n",
        "and receive +1 intelligence, +2 wisdom, - 1 strength and constitution.\n",
        "You chose a middle-aged gnome, so you receive +1 intelligence, +2 wisdom, -1 strength and -1 constitution.\n"},
       {81, 120, "Elder", {-1, 0, -2, 1, 3, 0}, "Elder gnomes are aged between 81 to 120\n",
        "and receive +1 intelligence, +3 wisdom, -1 strength and -2 constitution.\n",
        "You chose an elder gnome, so you receive +1 intelligence, +3 wisdom, -1 strength and -2 constitution.\n"}}}},
    {"Dragonkin", "Dragonkin", " receive +1 constitution, -1 charisma.\n\n", {0, 0, 1, 0, 0, -1},
     "You chose Dragonkin, so you receive +1 constitution and -1 charisma from your race.\n",
     {{{25, 40, "Young", {1, 0, 1, 0, 0, -1}, "Young dragonkinds are aged between 25 to 40\n",
        "and receive +1 strength, +1 constitution and -1 charisma.\n",
        "You chose a young dragonkin, so you receive +1 strength, +1 constitution and -1 charisma.\n"},
       {41, 70, "Middle-aged", {2, 0, 1, 0, -1, -1}, "Middle-aged dragonkinds are aged between 41 to 70\n",
        "and receive +2 strength, +1 constitution, -1 wisdom and charisma.\n",
        "You chose a middle-aged dragonkin, so you receive +2 strength, +1 constitution, -1 wisdom and -1 charisma.\n"},
       {71, 100, "Elder", {3, 0, 1, -1, -1, -1}, "Elder dragonkinds are aged between 71 to 100\n",
        "and receive +3 strength, +1 constitution, -1 intelligence, wisdom and charisma.\n",
        "You chose an elder dragonkin, so you receive +3 strength, +1 constitution, -1 intelligence, -1 wisdom and -1 charisma.\n"}}}},
}};
// clang-format on

constexpr std::array<MenuChoice, 10> birth_month_choices = {{
    {". Lux\n", "Lux"},
    {". Mystrel\n", "Mystrel"},
    {". Rose\n", "Rose"},
    {". Troy\n", "Troy"},
    {". Inferni\n", "Inferni"},
    {". Poppy\n", "Poppy"},
    {". Mauri\n", "Mauri"},
    {". Sailad\n", "Sailad"},
    {". Orion\n", "Orion"},
    {". Tenebris\n", "Tenebris"},
}};

// The texts in `shown` begin with ". " and end in a newline because the menu's number is printed
// in front of them. The rows hold no number of their own, so their order in the array is the order
// of the menu, and moving a row changes what a given answer stands for.
constexpr std::array<MenuChoice, 8> eye_choices = {{
    {". Black\n", "black"},
    {". Brown\n", "brown"},
    {". Blue\n", "blue"},
    {". Green\n", "green"},
    {". Hazel\n", "hazel"},
    {". Grey\n", "grey"},
    {". Red\n", "red"},
    {". Violet\n", "violet"},
}};

// The stored words are lower case while the shown ones are capitalised, so code that compares a
// character's hair colour must use the stored form, "dark brown" and not "Dark Brown". The length
// 11 is also written in the header's extern declaration and the two must agree. One row too many
// does not compile, but one too few does and leaves a last choice with two empty texts.
constexpr std::array<MenuChoice, 11> creation_hair_colour_choices = {{
    {". Black\n", "black"},
    {". Dark Brown\n", "dark brown"},
    {". Brown\n", "brown"},
    {". Light Brown\n", "light brown"},
    {". Auburn\n", "auburn"},
    {". Red\n", "red"},
    {". Strawberry Blonde\n", "strawberry blonde"},
    {". Blonde\n", "blonde"},
    {". Greying\n", "greying"},
    {". Grey\n", "grey"},
    {". White\n", "white"},
}};

// Order matters here: the three scaled tones, for a Dragonkin, must stay at the end (indexes 4 to
// 6), so that the other races can be offered the first four by count alone. A new tone for
// everybody belongs before them. The shown and the stored wording may differ, as in the last row
// with "golden" and "gold", so compare against `stored`.
constexpr std::array<MenuChoice, 7> skin_choices = {{
    {". Light\n", "light"},
    {". Fair\n", "fair"},
    {". Light brown\n", "light brown"},
    {". Dark\n", "dark"},
    {". Fair with a few tinted green scales\n", "fair with a few tinted green scales"},
    {". Light brown with a few tinted red scales\n", "light brown with a few tinted red scales"},
    {". Dark with a few tinted golden scales\n", "dark with a few tinted gold scales"},
}};

// The number a player sees and the style code are separate things. Number 12 occurs twice, once
// for "male" and once for "female", so a row is identified by number and gender together: men see
// 1 to 14, women 1 to 12. The bearded styles reuse the code of the hair they go with and differ in
// the counters. A man's 12 gives code 11, the same as plain "Bald", with long_beard 19, and his 13
// gives code 4 with goatee 19, while a woman's 12 gives code 12.
constexpr std::array<HairStyleChoice, 15> creation_hair_style_choices = {{
    {1, "", ". Long and flowing\n", 1, 0, 0},
    {2, "", ". Long and straight\n", 2, 0, 0},
    {3, "", ". Long and curly\n", 3, 0, 0},
    {4, "", ". Long and wavy\n", 4, 0, 0},
    {5, "", ". Short and straight\n", 5, 0, 0},
    {6, "", ". Short and curly\n", 6, 0, 0},
    {7, "", ". Short and wavy\n", 7, 0, 0},
    {8, "", ". Short with shaved sides\n", 8, 0, 0},
    {9, "", ". Long hair tied with a long ponytail\n", 9, 0, 0},
    {10, "", ". Short hair tied with a ponytail\n", 10, 0, 0},
    {11, "", ". Bald\n", 11, 0, 0},
    {12, "male", ". Bald with a long, neatly groomed beard\n", 11, 19, 0},
    {13, "male", ". Long and wavy hair with a neatly styled goatee beard\n", 4, 0, 19},
    {14, "male", ". Short with shaved sides hair with a neatly styled goatee beard\n", 8, 0, 19},
    {12, "female", ". Long braided hair\n", 12, 0, 0},
}};

namespace {

// Checks that the bands of each race run upwards and join without gap or overlap, which is what
// lets find_age_band return the first match and be sure that it is the sole one. It is constexpr
// so that the static_assert below can run it during the build.
constexpr bool bands_well_formed() {
  for (const auto& race : race_rows) {
    // The index is needed because each band is compared with the one before it.
    for (size_t i = 0; i < race.bands.size(); ++i) {
      // Equal ends pass, so a band of a single year is allowed.
      if (race.bands[i].from > race.bands[i].to) return false;
      // The first band has no predecessor and may start at any age, and testing i > 0 first also
      // keeps bands[i - 1] inside the array. For Human the second band starts at 31, which is 30 +
      // 1. A start of 32 would leave age 31 without a band, and a start of 30 would put that age
      // in two.
      if (i > 0 && race.bands[i].from != race.bands[i - 1].to + 1) return false;
    }
  }
  return true;
}
// A bad edit of the age limits stops the build here instead of showing up as a missing band in
// play. The check reads the numbers alone: the ages and bonuses are spelled out again in the texts
// of each row, so those have to be changed by hand along with `from`, `to` and `modifier`.
static_assert(bands_well_formed());

}  // namespace

// Searches by the singular name, matched exactly and with case, so "Elf" is found while "elf" and
// "Elves" give nullptr. The result points into the constant table: it stays valid for the whole
// run and must not be freed.
const RaceRow* find_race(std::string_view race) {
  for (const auto& row : race_rows) {
    if (row.race == race) return &row;
  }
  return nullptr;
}

// Since the bands join up, nullptr means that the age lies below the first band or above the last,
// which makes this usable as a range check for the race. For Human, 30 is Young and 31 is
// Middle-aged, while 17 and 81 have no band.
const AgeBand* find_age_band(const RaceRow& race, int age) {
  for (const auto& band : race.bands) {
    // Both ends belong to the band, matching the "+ 1" rule that bands_well_formed enforces.
    if (age >= band.from && age <= band.to) return &band;
  }
  return nullptr;
}

// Finds a band by its word when the age is not at hand. The race is needed because all races use
// the same three words: "Young" is 18 to 30 for a Human but 50 to 100 for an Elf. The match is
// exact, including the capital and the hyphen of "Middle-aged".
const AgeBand* find_band_named(const RaceRow& race, std::string_view band) {
  for (const auto& b : race.bands) {
    if (b.band == band) return &b;
  }
  // An empty or unknown word ends up here, so callers need to test the result before using it.
  return nullptr;
}
