// The creation screens: each question read as typed, asked again until a valid answer, then the modifiers and the vitals.
#include "character/creation.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "character/appearance.h"
#include "character/character_state.h"
#include "character/creation_tables.h"
#include "character/stat_points.h"
#include "locations/locations.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/wielded_weapon.h"

namespace {

// The menu number (1 to count) that a line is exactly, or 0.
int menu_number(const std::string& line, int count) {
  for (int n = 1; n <= count; ++n) {
    // The text must match exactly, so "07", "+7" and "7 " all give 0, which callers read as a
    // wrong answer.
    if (line == std::to_string(n)) return n;
  }
  return 0;
}

template <size_t N>
void print_choices(const std::array<MenuChoice, N>& choices, size_t shown = N) {
  // Numbers start at 1 while the table starts at 0, so callers take 1 off the answer. shown must
  // not be above N.
  for (size_t i = 0; i < shown; ++i) print(dye_yellow(std::to_string(i + 1)), choices[i].shown);
}

// Asks until the answer is a number of the menu; a wrong answer prints the refusal and the prompt again.
int ask_number(int count, std::string_view refusal) {
  for (;;) {
    if (int n = menu_number(read_creation_answer(), count)) return n;
    print(refusal);
  }
}

// The cast is needed: isspace is undefined for a negative char, which letters outside ASCII can
// be.
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The next whole number of the input as a stream read takes it: white space and empty lines are skipped,
// what follows the number stays unread; nothing when the input holds no number there.
std::optional<int> read_number() {
  // A reference to the stored text, so what is left over survives until the next call. From "25
  // abc" the number 25 is taken and " abc" stays.
  std::string& rest = character.unread_input;
  for (;;) {
    size_t start = 0;
    while (start < rest.size() && is_space(rest[start])) ++start;
    rest.erase(0, start);
    if (!rest.empty()) break;
    rest = platform::console().read_line();
  }
  size_t end = 0;
  if (rest[0] == '+' || rest[0] == '-') end = 1;
  const size_t digits_from = end;
  while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end]))) ++end;
  // A lone sign or a letter ends here with the text untouched, so the caller has to throw it away
  // before trying again.
  if (end == digits_from) return std::nullopt;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would
  // otherwise be taken for a new one.
  errno = 0;
  const long long value = std::strtoll(rest.substr(0, end).c_str(), nullptr, 10);
  // A value such as 3000000000 can fit long long and still be too big for a 32-bit int, so both
  // limits are checked.
  const bool fits = errno == 0 && value >= INT_MIN && value <= INT_MAX;
  // The digits are removed even when the number is too large, so it is not read a second time.
  rest.erase(0, end);
  if (!fits) return std::nullopt;
  return static_cast<int>(value);
}

// Throws away the rest of the line, at most 10,000 characters with its line break.
void skip_rest_of_line() {
  std::string& rest = character.unread_input;
  // The 1 counts the line break, which is not held in the text. Up to 9,999 characters are all
  // dropped; with 12,000 the last 2,000 stay for the next read.
  if (rest.size() + 1 > 10000) rest.erase(0, 10000);
  else rest.clear();
}

// The six entries are strength, dexterity, constitution, intelligence, wisdom and charisma, in
// that order. They are added to the current values, so applying a modifier twice counts it twice.
void add_modifier(const AttributeModifier& m) {
  player.strength += m[0];
  player.dexterity += m[1];
  player.constitution += m[2];
  player.intelligence += m[3];
  player.wisdom += m[4];
  player.charisma += m[5];
}

void dots(int count, ColouredText (*dye)(std::string_view), bool end_line) {
  for (int i = 1; i <= count; ++i) {
    // The pause comes before each dot, so they appear one at a time; only the last can carry the
    // line break.
    timed_pause(1);
    print(dye(i == count && end_line ? ".\n" : "."));
  }
}

// Gives uncoloured text the same shape as the dye functions, so that dots can take it.
ColouredText plain(std::string_view text) { return ColouredText(std::string(text), 7); }

}  // namespace

void choose_first_name() {
  print(dye_light_aqua("Choose your first name and then your surname.\n"), "What is your first name?\n");
  // The name is kept as the answer comes; unlike the menu questions there is no check or second
  // try here.
  player.first_name = read_creation_answer();
  character.first_name_chosen = 1;
}

void choose_surname() {
  print("What is your surname?\n");
  player.surname = read_creation_answer();
  character.surname_chosen = 1;
}

void choose_gender() {
  print("Now choose your gender;\n", dye_yellow("1"), ". Male\n", dye_yellow("2"), ". Female\n");
  const int n = ask_number(2, "Choose your gender or you will be stuck here forever!\n");
  // These exact words matter later, as the hair style menu compares them with the gender of its
  // rows.
  player.gender = n == 1 ? "male" : "female";
  character.gender_chosen = 1;
}

void choose_race() {
  print(
      "Depending upon your race you might receive a stat bonus.\n\n",
      dye_aqua(
          "You bonus stats for race get added after you have finished your stat \nallocation at the end of character creation.\n\n"));
  // Both lists and the highest number accepted come from race_rows, so a new row joins the menu
  // without other changes here.
  for (const auto& race : race_rows) print(dye_light_aqua(race.plural), race.bonus_text);
  print(dye_grey("Please choose the corresponding number;\n"));
  for (size_t i = 0; i < race_rows.size(); ++i) print(dye_yellow(std::to_string(i + 1)), " ", race_rows[i].race, "\n");
  const int n = ask_number(static_cast<int>(race_rows.size()), "Please choose race correctly.\n");
  // This text is the key by which the age question and the bonuses find the race's row again.
  character.race = std::string(race_rows[static_cast<size_t>(n - 1)].race);
  character.race_chosen = 1;
}

void age_prompt() {
  print(dye_aqua(
      "Your bonus stats for age get added after you have finished your stat \nallocation at the end of character creation.\n\n"));
  if (const RaceRow* race = find_race(character.race)) {
    for (const auto& band : race->bands) print(band.prompt_line, dye_grey(band.bonus_line));
    if (race->race == "Human") print("Please choose an age from 18 to 80.\n");
  }
  choose_age();
}

void choose_age() {
  // The race must have been chosen first, since without its row there are no age bands and no
  // number is accepted.
  const RaceRow* race = find_race(character.race);
  for (;;) {
    print("Choose your age.\n");
    print(dye_purple(">"));
    std::optional<int> number = read_number();
    while (!number) {
      print("Please enter a valid number.\n", dye_purple(">"));
      // read_number leaves text such as "abc" where it was; without this skip the same text would
      // fail again and again.
      skip_rest_of_line();
      number = read_number();
    }
    // The band decides whether the age is valid. After a refusal the rest of the line is kept, so
    // with "200 25" the 200 is refused and 25 is tried next without new typing.
    const AgeBand* band = race ? find_age_band(*race, *number) : nullptr;
    if (band) {
      character.age = *number;
      player.age_band = std::string(band->band);
      character.age_chosen = 1;
      // Tells the birth day question that text after the age may still be waiting.
      character.age_line_pending = 1;
      return;
    }
    print("Please enter a number in the correct age range.\n");
  }
}

void choose_birth_day() {
  // Drops what followed the age, once, before the day is asked. From "25 abc" the " abc" goes
  // here.
  if (character.age_line_pending == 1) {
    character.age_line_pending = 0;
    character.unread_input.clear();
  }
  for (;;) {
    print("Please choose the number of the day you were born;\n", "Choose from 1 to 28.\n");
    character.birth_day_answer = read_creation_answer();
    if (const int day = menu_number(character.birth_day_answer, 28)) {
      player.birth_day = day;
      // The weekday follows from the day alone, whatever the month: day 1 gives index 0, day 8
      // gives 0 again and day 28 gives 6.
      birthday.birth_weekday = calendar.weekday_names[static_cast<size_t>((day - 1) % 7)];
      character.birth_day_chosen = 1;
      return;
    }
    print("Please choose day correctly.\n");
  }
}

void choose_birth_month() {
  print("Please choose the month you were born;\n", "Choose from 1 to 10;\n");
  print_choices(birth_month_choices);
  // The 10 must agree with the rows of birth_month_choices: a larger limit would index past the
  // table, a smaller one would refuse choices that are shown.
  const int n = ask_number(10, "Answer correctly or you will be stuck here forever!\n");
  birthday.birth_month = std::string(birth_month_choices[static_cast<size_t>(n - 1)].stored);
  character.birth_month_chosen = 1;
}

void choose_eye_colour() {
  print("Please pick the colour of your eyes;\n");
  print_choices(eye_choices);
  const int n = ask_number(8, "Choose your eyes or you will be stuck here forever!\n");
  player.eye_colour = std::string(eye_choices[static_cast<size_t>(n - 1)].stored);
  character.eye_colour_chosen = 1;
}

void choose_hair_colour() {
  print("Please pick the colour of your hair;\n");
  print_choices(creation_hair_colour_choices);
  const int n = ask_number(11, "Choose your hair colour or you will be stuck here forever!\n");
  // Both the code and its text are stored here, so the creation sequence needs no colour decode as
  // it does for the style.
  looks.hair_colour_code = n;
  player.hair_colour = std::string(creation_hair_colour_choices[static_cast<size_t>(n - 1)].stored);
  character.hair_colour_chosen = 1;
}

void choose_hair_style() {
  // A row with an empty gender is offered to everyone, others only to the gender they name. The
  // same test filters the list and the answers, so a style that was not shown cannot be picked by
  // its number.
  auto offered = [](const HairStyleChoice& c) { return c.gender.empty() || c.gender == player.gender; };
  print("Please pick the style of your hair;\n");
  for (const auto& c : creation_hair_style_choices) {
    // The number comes from the row, not from its position, so it stays tied to its style when
    // other rows are hidden.
    if (offered(c)) print(dye_yellow(std::to_string(c.number)), c.shown);
  }
  for (;;) {
    const std::string line = read_creation_answer();
    for (const auto& c : creation_hair_style_choices) {
      if (!offered(c) || line != std::to_string(c.number)) continue;
      looks.hair_style_code = c.style_code;
      // A 0 in the row means the style says nothing about that beard, and the value already in
      // looks is kept.
      if (c.long_beard != 0) looks.long_beard_style = c.long_beard;
      if (c.goatee != 0) looks.goaty_hair = c.goatee;
      character.hair_style_chosen = 1;
      return;
    }
    print("Choose your hair style or you will be stuck here forever!\n");
  }
}

void choose_skin_tone() {
  // Dragonkin get the whole table and other races its first four rows, so tones meant for
  // Dragonkin alone must come after those. The same count limits the answers.
  const size_t shown = character.race == "Dragonkin" ? skin_choices.size() : 4;
  for (;;) {
    print("Now choose your skin tone;\n");
    print_choices(skin_choices, shown);
    if (const int n = menu_number(read_creation_answer(), static_cast<int>(shown))) {
      player.skin_tone = std::string(skin_choices[static_cast<size_t>(n - 1)].stored);
      character.skin_tone_chosen = 1;
      return;
    }
    print("Choose your skin tone or you will be stuck here forever!\n");
  }
}

void apply_race_modifiers() {
  if (const RaceRow* race = find_race(character.race)) add_modifier(race->modifier);
}

void apply_age_modifiers() {
  const RaceRow* race = find_race(character.race);
  if (race == nullptr) return;
  // Looks the band up again from the stored age, so race and age must not change between the
  // question and this step.
  if (const AgeBand* band = find_age_band(*race, character.age)) add_modifier(band->modifier);
}

void creation_finish() {
  // Runs after the race and age bonuses are in, so that the values worked out here start from the
  // final attributes.
  recompute_vitals();
  derive_fighting_values();
  print("Your bonus stats from your race and age have been applied.\n");
  platform::console().wait_key();
  character.character_created = 1;
  print("Congratulations on bringing your character to life!\n", "When you are back in the world you can type ",
        dye_yellow("look self"), " to see your character.\n\n", "Now, let's get you into the world.\n",
        dye_light_green("Creating new dimension."));
  dots(7, dye_light_green, true);
  platform::console().clear_screen();
  room_airlock();
}

// The order matters: gender comes before the hair style it filters, and race before age and skin
// tone, which depend on it. The summary is called again between steps so that it can take in the
// latest answer.
void character_creation() {
  creation_summary();
  choose_first_name();
  creation_summary();
  choose_surname();
  creation_summary();
  choose_gender();
  creation_summary();
  choose_race();
  creation_summary();
  age_prompt();
  creation_summary();
  choose_birth_day();
  creation_summary();
  choose_birth_month();
  creation_summary();
  choose_eye_colour();
  creation_summary();
  choose_hair_colour();
  creation_summary();
  choose_hair_style();
  // The style question stores only codes, so the texts must be made here before the next summary.
  hair_style_decode();
  beard_decode();
  creation_summary();
  choose_skin_tone();
  creation_summary();
  // The points are spent before the bonuses are added, as the race and age screens promise the
  // player.
  char_command();
  creation_summary();
  print("Adding bonus stats from race and age.");
  dots(6, plain, false);
  // Both bonuses are plain additions, so their order does not matter, but each may run only once
  // per character.
  apply_race_modifiers();
  apply_age_modifiers();
  creation_summary();
  creation_finish();
}
