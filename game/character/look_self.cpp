// "look self": the character described in fixed sentences, the worn list wrapped to its width; and the money and experience lines.
#include <array>
#include <string>
#include <string_view>

#include "character/appearance.h"
#include "character/character_state.h"
#include "character/screens.h"
#include "character/tattoo.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"

namespace {

// Prints the character sheet and the purse, experience and satoshi lines straight from the global
// records. look_self first refreshes the calendar, beard and tattoo texts, and then calls the
// small line printers in reading order, each of which ends its own line. Race, class rank, health
// and clothing are driven by tables, whose member pointers let one loop read many fields. The worn
// items are joined into one string and then cut into lines, so the wrapping knows nothing of
// slots.
struct RacePhrase {
  std::string_view race;
  std::string_view phrase;
};

constexpr std::array race_phrases = std::to_array<RacePhrase>({
    {"Human", "A Human"},
    {"Elf", "An Elven"},
    {"Dwarf", "A Dwarven"},
    {"Halfling", "A Halfling"},
    {"Gnome", "A Gnome"},
    {"Dragonkin", "A Dragonkin"},
});

struct ClassRank {
  std::string_view class_name;
  unsigned GuildState::*rank;
};

// Traveller has no row because print_name_line skips the rank for it. A further class needs a row
// here, or the word "rank" is printed without a number.
constexpr std::array class_ranks = std::to_array<ClassRank>({
    {"Fighter", &GuildState::fighter_rank},
    {"Mage", &GuildState::mage_rank},
    {"Rogue", &GuildState::rogue_rank},
    {"Trader", &GuildState::trader_rank},
    {"Farmer", &GuildState::farmer_rank},
    {"Cleric", &GuildState::cleric_rank},
});

struct HealthBand {
  int tenths;  // of the maximum that the health reaches
  std::string_view text;
};

// Must stay sorted from high to low, since print_health_line stops at the first band reached. The
// lowest band has to be last, because it also serves as the fallback.
constexpr std::array health_bands = std::to_array<HealthBand>({
    {10, "is at peak condition, showing no signs of injury or fatigue.\n"},
    {9, "has minor injuries, superficial and not significantly impacting their well-being.\n"},
    {8, "has some bruises and welts, with some deeper scratches and light wounds, mostly insignificant wounds.\n"},
    {7, "has injuries which mildy serious, with slight bleeding and discomfort becoming apparent.\n"},
    {6, "has a few deep cuts and is noticably injured, with widespread bruising and clear physical strain.\n"},
    {5, "is at half strength, showing some severe wounds, bruising and cuts are visible and occasionally staggers.\n"},
    {4, "has several deep cuts and noticeably staggers with labored breathing.\n"},
    {3, "is getting critical, with life-threatening injuries and visible weakness.\n"},
    {2, "is severly injured with catastrophic damage, deep cuts and bruises with possible internal bleeding.\n"},
    {1, "is at the absolute limit, with a devastated form and only a flicker of vitality remaining.\n"},
    {0, "is near death, blood streams freely from wounds, the eyes show only the faintest trace of life.\n"},
});

// Pairs a slot's flag with its text, so the two can't be mixed up in the loop that reads them.
struct WornText {
  int PlayerRecord::*used;
  std::string PlayerRecord::*text;
};

// The order here is the order in which the items are listed to the player, from head to feet.
constexpr std::array worn_texts = std::to_array<WornText>({
    {&PlayerRecord::worn_head_used, &PlayerRecord::worn_head_text},
    {&PlayerRecord::worn_ears_used, &PlayerRecord::worn_ears_text},
    {&PlayerRecord::worn_neck_used, &PlayerRecord::worn_neck_text},
    {&PlayerRecord::worn_shoulder1_used, &PlayerRecord::worn_shoulder1_text},
    {&PlayerRecord::worn_shoulder2_used, &PlayerRecord::worn_shoulder2_text},
    {&PlayerRecord::worn_back_used, &PlayerRecord::worn_back_text},
    {&PlayerRecord::worn_cloak_used, &PlayerRecord::worn_cloak_text},
    {&PlayerRecord::worn_top_used, &PlayerRecord::worn_top_text},
    {&PlayerRecord::worn_body1_used, &PlayerRecord::worn_body1_text},
    {&PlayerRecord::worn_body2_used, &PlayerRecord::worn_body2_text},
    {&PlayerRecord::worn_legs_used, &PlayerRecord::worn_legs_text},
    {&PlayerRecord::worn_hands_used, &PlayerRecord::worn_hands_text},
    {&PlayerRecord::worn_finger1_used, &PlayerRecord::worn_finger1_text},
    {&PlayerRecord::worn_finger2_used, &PlayerRecord::worn_finger2_text},
    {&PlayerRecord::worn_finger3_used, &PlayerRecord::worn_finger3_text},
    {&PlayerRecord::worn_waist1_used, &PlayerRecord::worn_waist1_text},
    {&PlayerRecord::worn_waist2_used, &PlayerRecord::worn_waist2_text},
    {&PlayerRecord::worn_waist3_used, &PlayerRecord::worn_waist3_text},
    {&PlayerRecord::worn_thighs_used, &PlayerRecord::worn_thighs_text},
    {&PlayerRecord::worn_feet_used, &PlayerRecord::worn_feet_text},
});
static_assert(worn_texts.size() == 20);

bool is_male() { return player.gender == "male"; }
bool is_female() { return player.gender == "female"; }

// The word for the character's gender; nothing for a gender that is neither.
std::string_view by_gender(std::string_view male, std::string_view female) {
  if (is_male()) return male;
  if (is_female()) return female;
  return "";
}

// Builds one sentence from optional parts: "You see Newb Rhaz Ember. A Dragonkin Traveller." for a
// Traveller, and "A Dragonkin rank 7 Rogue." once a class has a rank. A race without a row adds no
// phrase.
void print_name_line() {
  print("You see ", player.title, " ", player.first_name, " ", player.surname, ". ");
  for (const auto& row : race_phrases) {
    if (row.race == character.race) print(row.phrase);
  }
  if (player.class_name != "Traveller") {
    print(" rank ");
    for (const auto& row : class_ranks) {
      if (row.class_name == player.class_name) print(guilds.*row.rank);
    }
  }
  print(" ", player.class_name, ".\n");
}

// The beard text brings its own joining word, such as "and is clean shaven" or "with a tidy goatee
// beard", so it is appended as it stands. It must have been decoded before this call.
void print_hair_line() {
  print(by_gender("He", "She"));
  const std::string& style = player.hair_style;
  if (style == "bald") print(" is ", "bald", " ", character.beard_text);
  else if (style != "bald with a long beard" && style != "bald with a bushy beard")
    print(" has ", style, " ", player.hair_colour, " hair, ", character.beard_text);
  print(".\n");
}

void print_age_line() {
  print("At ", character.age, " years old ", by_gender("he ", "she "), "is ");
  if (player.age_band == "Elder") print("an elder ");
  else if (player.age_band == "Young") print("a young ");
  else if (player.age_band == "Middle-aged") print("a middle-aged ");
  print(character.race, ".\n");
}

// The offhand is named just when it is the sole hand in use; with both in use the sentence reads
// "a sword and a buckler".
void print_held_line() {
  const bool main_held = player.main_hand_used == 1;
  const bool off_held = player.off_hand_used == 1;
  if (main_held) {
    print("\nAnd holding a ", player.main_hand);
    if (off_held) print(" and a ", player.off_hand);
  } else if (off_held) {
    print("\nAnd holding a ", player.off_hand, " in ", by_gender("his ", "her "), "offhand");
  }
  // The full stop belongs to the holding sentence, but the blank line after it is printed either
  // way, to set off the health sentence.
  if (main_held || off_held) print(".\n");
  print("\n");
}

void print_health_line() {
  print(by_gender("He ", "She "));
  // In whole numbers, so that a health of exactly nine tenths falls in its own band.
  const long long h = player.health;
  const long long m = player.health_max;
  for (const auto& band : health_bands) {
    // Compares products instead of dividing, so nothing is rounded and a maximum of 0 can't cause
    // a division by zero. With 36 of 40, 360 misses 400 but reaches 360, which is the nine tenths
    // band; 35 of 40 falls to eight. Health above the maximum lands in the top band.
    if (h * 10 >= band.tenths * m) {
      print(band.text);
      return;
    }
  }
  // A blow can take the health below nothing: that is the lowest band still.
  print(health_bands.back().text);
}

bool is_separator(char c) { return c == ' ' || c == ','; }

}  // namespace

// The comma goes in front of each item but the first, so the list never ends in a separator. An
// extra follows its item after a blank, inside the same entry.
void worn_list_add(std::string& list, const std::string& text, std::string_view extra) {
  if (!list.empty()) list += ", ";
  list += text;
  if (!extra.empty()) {
    list += " ";
    list += extra;
  }
}

// Both tests are needed for an item to show: the flag must be exactly 1, and the text must not be
// the placeholder "nothing".
void worn_list_item(std::string& list, int used, const std::string& text, std::string_view extra) {
  if (used == 1 && text != "nothing") worn_list_add(list, text, extra);
}

// Cuts at the last blank that fits, else at the last comma, else in the middle of a word. 85
// letters, a comma, a blank and ten more letters at width 90 break at the blank, index 86, so the
// comma stays on the first line. The full stop closes the last line and isn't counted in the
// width. Empty text prints nothing, and the width must be at least 1 for the hard cut to move
// forward.
void print_wrapped(const std::string& text, size_t width) {
  size_t i = 0;
  while (i < text.size()) {
    // The rest fits, even when it is exactly the width. Past this point i + width is a valid index
    // into the text.
    if (i + width >= text.size()) {
      print(text.substr(i), ".\n");
      return;
    }
    size_t cut = text.rfind(' ', i + width);
    // A blank at or before the start would give an empty line and no progress, so it counts as not
    // found.
    if (cut == std::string::npos || cut <= i) cut = text.rfind(',', i + width);
    if (cut == std::string::npos || cut <= i) cut = i + width;
    print(text.substr(i, cut - i), "\n");
    i = cut;
    // Swallows the separators at the cut, so the next line starts with a word. After a cut inside
    // a word there is nothing to skip.
    if (i < text.size() && is_separator(text[i])) {
      while (i < text.size() && is_separator(text[i])) ++i;
    }
  }
}

void worn_list_build() {
  std::string list;
  for (const auto& slot : worn_texts) worn_list_item(list, player.*slot.used, player.*slot.text, "");
  // An empty list is handled here because print_wrapped would print neither a word nor a line end
  // for it.
  if (list.empty()) print("nothing.\n");
  else print_wrapped(list, 90);
}

int look_self() {
  // Done before the early return, so even a character not yet created leaves with a growth of at
  // least 1.
  if (looks.beard_growth < 1) looks.beard_growth = 1;
  if (character.character_created == 0) {
    print("You see a glowing white ethereal ball of nothingness with misty tendrils drifting off it.\n");
    return 0;
  }
  // These three calls must come before any printing that uses their results: the date line needs
  // the calendar, print_hair_line the beard text and the tattoo line its description. beard_decode
  // can also lower the growth, for example from 90 to 16 under an unkempt goatee, so looking is
  // not a pure read.
  advance_calendar();
  beard_decode();
  tattoo_decode_load();
  print("It is a ", calendar.weekday_name, ", day ", calendar.day_of_month, " in the month of ", calendar.month_name,
        ", of the year ", calendar.year_number, ".\n\n");
  print_name_line();
  print(player.first_name, " has ", player.eye_colour, " eyes.\n");
  print(by_gender("His ", "Her "), "skin is ", player.skin_tone, ".\n");
  print_hair_line();
  print_age_line();
  print(by_gender("He ", "She "), "was born in the year ", birthday.birth_year, ", in the month of ",
        birthday.birth_month, " on day ", player.birth_day, ", a ", birthday.birth_weekday, ".\n");
  // Codes up to 9 print no tattoo. The description ends its own line, so the line end printed next
  // gives the blank line in both cases.
  if (looks.tattoo_code > 9) print(by_gender("He ", "She "), "has a tattoo of ", player.tattoo);
  print("\n");
  print(by_gender("He ", "She "), "is wearing, ");
  worn_list_build();
  print_held_line();
  print_health_line();
  return 0;
}

int show_money() {
  // The heading is held back until at least one amount differs from zero.
  if (player.satoshi == 0 && player.platinum == 0 && player.gold == 0 && player.silver == 0 && player.bronze == 0 &&
      player.copper == 0) {
    print("You have nothing, go kill or sell something.\n");
    return 0;
  }
  print("You have;\n");
  if (player.satoshi > 0) print(player.satoshi, " satoshi. ");
  if (player.platinum > 0) print(player.platinum, " platinum. ");
  // Gold ends the line, unlike the others, which splits a full purse into two rows: 250 satoshi, 3
  // gold and 2 copper put the copper on a row of its own.
  if (player.gold > 0) print(player.gold, " gold.\n");
  if (player.silver > 0) print(player.silver, " silver. ");
  if (player.bronze > 0) print(player.bronze, " bronze. ");
  if (player.copper > 0) print(player.copper, " copper. ");
  print("\n");
  return 0;
}

// Prints the stored threshold, not the distance left: 17 of 120 shows 120 and not 103.
int show_experience() {
  print("Current experience = ", player.experience, "\n", "Needed for next level = ", player.exp_for_next_level, "\n");
  return 0;
}

void show_satoshi() { print("You have ", player.satoshi, " satoshi.\n"); }
