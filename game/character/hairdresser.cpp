// The hairdresser's menus, the paid treatments with their narration, the occasional nick, and the style or beard applied.
#include "character/hairdresser.h"

#include <array>
#include <string>
#include <string_view>

#include "character/appearance.h"
#include "character/character_state.h"
#include "character/narration.h"
#include "people/speech.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Runs a salon visit from menu to result. Each menu command prints its rows, turns the spoken
// answer into a number and hands over to a paid treatment, which refuses a player who is short of
// money and otherwise takes the fee, narrates, moves the clock on and changes the looks. A dye
// colour travels as an argument, but a style travels through looks.chosen_hair_style_code, which
// must be set before hairdresser_style runs. Codes 1 to 15 are hair styles and 16 to 20 are
// beards, so one number picks between two kinds of work.
constexpr std::array styling_stages = std::to_array<NarratedStage>({
    {"The hairdresser takes 100 satoshi from you and starts to cut and chop your hair", 4},
    {"Chop chop goes the scissors by your head", 4},
    {"She takes a brush from a side table and brushes hair off your shoulders", 3},
    {"A chop chop we will go, she half sings to herself as she styles your hair", 4},
});

constexpr std::array dyeing_stages = std::to_array<NarratedStage>({
    {"The hairdresser takes 100 satoshi from you and starts mixing the dye", 4},
    {"She sections your hair and carefully applies the colour", 4},
    {"The dye is left to develop while she chats idly about village gossip", 3},
    {"Finally she rinses your hair, revealing the fresh new colour", 4},
});

struct BeardChoice {
  int code;
  std::string_view label;
  int LooksState::*counter;  // nullptr: the clean shave
  // The value written to the counter. A goatee at 27 reads as perfectly styled and one at 2 as
  // unkempt; the clean shave has no counter and so doesn't use it.
  int groomed;
};

// Order matters: print_beard_blocks picks rows by position, with goatees at 0 and 1, long beards
// at 2 and 3 and the shave at 4. The codes carry on from the fifteen hair styles, and the last one
// is the limit new_hairstyle_command gives to chosen_number.
constexpr std::array beard_choices = std::to_array<BeardChoice>({
    {16, ". Perfectly styled goatee\n", &LooksState::goaty_hair, 27},
    {17, ". Neatly styled goatee\n", &LooksState::goaty_hair, 21},
    {18, ". Long, impeccably styled beard\n", &LooksState::long_beard_style, 27},
    {19, ". Long, neatly groomed beard\n", &LooksState::long_beard_style, 21},
    {20, ". clean shaven\n", nullptr, 0},
});

bool is_male() { return player.gender == "male"; }

bool seated(std::string_view command) {
  // The chair is the shell's posture: "sit on chair" in a salon sets it.
  if (character.in_hairdresser_chair != 1) return true;
  print("The hairdresser smiles at you: ", dye_aqua("Please take a seat on the chair and I will be right with you.\n"),
        "Use the command ", dye_yellow("sit on chair"), " then ", dye_yellow(command), ".\n");
  return false;
}

template <size_t N>
void print_menu(const std::array<LookRow, N>& rows) {
  for (const auto& row : rows) print(dye_yellow(std::to_string(row.code)), row.menu_label);
}

void print_beard_choice(const BeardChoice& choice) { print(dye_yellow(std::to_string(choice.code)), choice.label); }

// Offers what the growth allows, or what an existing cut allows: a counter of 2 or more keeps its
// block open even when the growth is low. With both counters at 1, a growth of 25 lists 16, 17 and
// 20, and a growth of 40 lists all five.
void print_beard_blocks() {
  if (looks.beard_growth > 20 || looks.goaty_hair >= 2) {
    print("\nWe can also style your beard:\n");
    print_beard_choice(beard_choices[0]);
    print_beard_choice(beard_choices[1]);
  }
  if (looks.beard_growth > 36 || looks.long_beard_style >= 2) {
    print_beard_choice(beard_choices[2]);
    print_beard_choice(beard_choices[3]);
  }
  if (looks.beard_growth >= 3 || looks.goaty_hair >= 2 || looks.long_beard_style >= 2)
    print_beard_choice(beard_choices[4]);
}

// The number 1 to count that the answer is exactly, or 0.
int chosen_number(std::string_view answer, int count) {
  for (int n = 1; n <= count; ++n) {
    // Compares text and parses nothing, so words and huge numbers simply fail to match. With a
    // count of 20, "12" gives 12, while "012" and "21" give 0.
    if (answer == std::to_string(n)) return n;
  }
  return 0;
}

}  // namespace

bool at_hairdresser() {
  return world.location == "esora village - inside hairdressers" ||
         world.location == "town of orlan - inside hair salon";
}

void hairdresser_greeting() {
  print(dye_light_blue("Welcome to Natasyas Hairdressers\n"), dye_blue("================================\n"),
        dye_yellow("sit on chair"), " and ask me for either\n", dye_yellow("new hairstyle"), ".\n",
        dye_yellow("dye hair"), ".\n", "To dye or cut your hair it costs 100 satoshi.\n");
}

void dye_hair_command() {
  if (!seated("dye hair")) return;
  print("\nPlease pick the colour you would like for your hair.\n");
  print_menu(hair_colour_rows);
  // The limit is the table's size, so a new colour row is accepted at once. The rows' codes must
  // run from 1 without gaps, or the printed numbers and the accepted ones part.
  const int colour = chosen_number(player_said(), static_cast<int>(hair_colour_rows.size()));
  if (colour == 0) {
    print("Invalid choice.\n");
    return;
  }
  hairdresser_dye(colour);
}

void new_hairstyle_command() {
  if (!seated("new hairstyle")) return;
  print("\nPlease pick the style you would like for your hair.\n");
  if (is_male()) print("Beard styling is a separate session and requires sufficient growth.\n");
  print_menu(hair_style_rows);
  if (is_male()) print_beard_blocks();
  const std::string answer = player_said();
  // Leaves before a choice is stored or money is taken.
  if (answer == "back") return;
  const int choice = chosen_number(answer, 20);
  if (choice == 0) {
    print("Invalid choice.\n");
    return;
  }
  // Stored first because hairdresser_style takes no argument and reads the choice from here, as
  // apply_chosen_style does after it.
  looks.chosen_hair_style_code = choice;
  hairdresser_style();
}

void hairdresser_style() {
  // Exactly 100 is enough and leaves 0.
  if (player.satoshi < 100) {
    print("You do not have enough money, it costs 100 satoshi to get your hair styled.\n");
    return;
  }
  player.satoshi -= 100;
  narrate_all(styling_stages);
  print("And we are done! She says as she takes a step back and looks at you with a big smile.\n");
  calendar.clock_minutes += 30;
  // A beard code must not replace the hair's own code: after choice 17 the hair keeps its style
  // and just the goatee changes.
  if (looks.chosen_hair_style_code <= 15) looks.hair_style_code = looks.chosen_hair_style_code;
  hairdresser_nick();
  apply_chosen_style();
}

void hairdresser_dye(int colour_code) {
  if (player.satoshi < 100) {
    print("You do not have enough money, it costs 100 satoshi to dye your hair.\n");
    return;
  }
  player.satoshi -= 100;
  // Stored before hair_colour_decode, which gets no argument and must find the new code in place.
  looks.hair_colour_code = colour_code;
  narrate_all(dyeing_stages);
  print("And we are done! She says as she steps back and admires her work with a big smile.\n");
  calendar.clock_minutes += 60;
  hair_colour_decode();
}

void hairdresser_nick() {
  // One remainder in twenty draws blood, about 5% of the styling sessions; dyeing doesn't come
  // through here.
  if (platform::rand() % 20 != 1) return;
  print(dye_grey("Ouch, you feel some blood on your ear, the hairdresser must have caught you by accident.\n"));
  player.health -= 1;
}

// Styles are counted from 1 and the rows from 0, so code 15 reads row 14. Codes 16 to 20 are
// looked up in beard_choices, and a code in neither range changes nothing.
void apply_chosen_style() {
  const int code = looks.chosen_hair_style_code;
  if (code >= 1 && code <= 15) {
    player.hair_style = std::string(hair_style_rows[static_cast<size_t>(code - 1)].text);
    return;
  }
  for (const auto& choice : beard_choices) {
    if (choice.code != code) continue;
    // Tested first, since the shave has no member to write through.
    if (choice.counter == nullptr) {
      clean_shave();
    } else {
      looks.*choice.counter = choice.groomed;
      // The counter tells which kind of beard was cut: code 16 sets goaty_hair to 27 and refreshes
      // the goatee text, code 18 does the same for the long beard.
      if (choice.counter == &LooksState::goaty_hair) goatee_text();
      else long_beard_text();
    }
  }
}

// The resting value is 1, not 0: with all three at 1 beard_decode gives "and is clean shaven". The
// text itself is not renewed here; look_self decodes it before printing.
void clean_shave() {
  looks.goaty_hair = 1;
  looks.long_beard_style = 1;
  looks.beard_growth = 1;
}
