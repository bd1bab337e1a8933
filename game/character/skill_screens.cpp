// The "skills" command: the group menu, one boxed screen per group and the mind line.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>

#include "character/character_state.h"
#include "character/mind.h"
#include "character/screen_snapshots.h"
#include "character/screens.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/skill_table.h"
#include "world/wielded_weapon.h"

namespace {

// Prints the skill groups as fixed-width boxes and runs the menu that chooses among them. The menu
// answer is looked up in one table, whose function picks a row of the layout table; show_screen()
// then draws the borders, the title and one row for each trained skill of that group. After the
// chosen screen comes a line on how full the mind is. Widths live in the layout table and are
// checked at compile time, so a changed title or label width that breaks the right edge does not
// build.
struct SkillScreen {
  SkillSet group;
  int box_width;
  std::string_view title;
  int title_field;
  std::string_view first_bar;
  int label_width;
};

// The show functions below pick these rows by index, so the order must stay in step with them.
constexpr std::array skill_screens = std::to_array<SkillScreen>({
    {SkillSet::weapon, 54, "                 Weapon Skills     ", 50, "||", 20},
    {SkillSet::defensive, 52, "               Defensive Skills     ", 48, "||", 18},
    {SkillSet::general, 52, "                 General Skills", 49, "|", 18},
    {SkillSet::lore, 52, "                 Lore Skills     ", 48, "||", 18},
    {SkillSet::magic, 52, "                 Magic Skills     ", 48, "||", 18},
});

// Adds up both kinds of line for each box. For weapons the title line is 2 + 50 + 2 = 54, and a
// skill row is 2 bars, 20 label, 3 + 1 + 2 value, 7 for the dashes, 17 for the word and 2 bars,
// also 54.
constexpr bool title_lines_fill_boxes() {
  for (const auto& s : skill_screens) {
    if (static_cast<int>(s.first_bar.size()) + s.title_field + 2 != s.box_width) return false;
    if (2 + s.label_width + 3 + 1 + 2 + 7 + 17 + 2 != s.box_width) return false;
  }
  return true;
}
static_assert(title_lines_fill_boxes());

struct LearningWord {
  int from;
  std::string_view word;
};

// Must run from the highest limit down, because the first row whose limit is reached gives the
// word.
constexpr std::array learning_words = std::to_array<LearningWord>({
    {210, "Mind frozen"},
    {180, "Mind foggy"},
    {150, "Hazy"},
    {120, "Deep in thought"},
    {90, "Concentrating"},
    {60, "Contemplating"},
    {30, "Thoughtful"},
    {1, "Learning"},
});

// Text already at or past the width comes back whole; nothing is cut off.
std::string padded(std::string_view text, size_t width) {
  std::string s(text);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// Progress is printed as hundredths with a leading zero: level 12 and progress 5 give " 12.05".
// That is six characters as long as the level has at most three digits.
std::string skill_value(int level, int progress) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%3d.%02d", level, progress);
  return buffer;
}

void print_border(const SkillScreen& screen) {
  print(dye_light_yellow("+" + std::string(static_cast<size_t>(screen.box_width - 2), '~') + "+"));
}

void print_row(const SkillScreen& screen, const SkillEntry& skill) {
  // The 3 are the spaces around label and underscores: "Backstab" in a field of 20 leaves 20 - 8 -
  // 3 = 9. The sum is unsigned, so a label longer than the field less 3 would wrap to a huge
  // count.
  const size_t underscores = static_cast<size_t>(screen.label_width) - skill.label.size() - 3;
  const std::string label = " " + std::string(skill.label) + " " + std::string(underscores, '_') + " ";
  print(dye_light_yellow("||"), label, skill_value(skill_level(skill), skill_progress(skill)), " _____ ",
        padded(learning_status_word(skill_learning(skill)), 17), dye_light_yellow("||"));
}

void show_screen(const SkillScreen& screen) {
  print_border(screen);
  print("\n", dye_light_yellow(screen.first_bar), padded(screen.title, static_cast<size_t>(screen.title_field)),
        dye_light_yellow("||"), "\n");
  print_border(screen);
  for (const auto& skill : skills_of(screen.group)) {
    // Learning load alone does not list a skill; it needs a level or some progress.
    if (skill_level(skill) <= 0 && skill_progress(skill) <= 0) continue;
    print("\n");
    print_row(screen, skill);
  }
  print("\n");
  print_border(screen);
  print("\n");
}

std::string trimmed_lower(std::string line) {
  // Taking unsigned char matters, as the character tests are undefined for negative values other
  // than EOF.
  const auto not_space = [](unsigned char c) { return !std::isspace(c); };
  line.erase(line.begin(), std::find_if(line.begin(), line.end(), not_space));
  // The reverse search finds the last character that is not a space, and base() points just behind
  // it. A blank line is already empty by now and stays so.
  line.erase(std::find_if(line.rbegin(), line.rend(), not_space).base(), line.end());
  std::transform(line.begin(), line.end(), line.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return line;
}

struct SkillsAnswer {
  std::string_view number;
  std::string_view word;
  void (*show)();
};

// Either the number or the full word selects a row. 7 and "back" are missing here because
// skills_command() handles them before the search.
constexpr std::array skills_answers = std::to_array<SkillsAnswer>({
    {"1", "weapons", show_weapon_skills},
    {"2", "defensive", show_defensive_skills},
    {"3", "general", show_general_skills},
    {"4", "lore", show_lore_skills},
    {"5", "magic", show_magic_skills},
    {"6", "all", show_all_skills},
});

void print_mind_line() {
  // Has to come first, since the figures and the status text read below are to be current.
  update_mind_status();
  if (mind.mind_used >= mind.mind_capacity)
    print(dye_light_red("Your mind is too full, rest or sleep to gain more skill.\n"));
  print(dye_light_aqua("Your Mind is "), character.mind_status, "\n");
}

}  // namespace

std::string_view learning_status_word(int learning_load) {
  for (const auto& row : learning_words) {
    // A load of 209 misses 210 and stops at 180, "Mind foggy". Zero and below reach no row and
    // fall through to "Clear".
    if (learning_load >= row.from) return row.word;
  }
  return "Clear";
}

void show_weapon_skills() { show_screen(skill_screens[0]); }
void show_defensive_skills() { show_screen(skill_screens[1]); }
void show_general_skills() { show_screen(skill_screens[2]); }
void show_lore_skills() { show_screen(skill_screens[3]); }
void show_magic_skills() { show_screen(skill_screens[4]); }

void show_all_skills() {
  for (const auto& screen : skill_screens) show_screen(screen);
}

void skills_command() {
  evaluate_wielded_weapon();
  print("Which skill set do you want to display?\n");
  print(dye_yellow("1"), padded(". Weapons", 17), dye_yellow("6"), ". All\n");
  print(dye_yellow("2"), padded(". Defensive", 17), dye_yellow("7"), ". Back\n");
  print(dye_yellow("3"), ". General\n", dye_yellow("4"), ". Lore\n", dye_yellow("5"), ". Magic\n");
  print(dye_light_purple(">"));
  const std::string answer = trimmed_lower(platform::console().read_line());
  // Runs as soon as an answer is in, before it is examined, so going back or typing nonsense also
  // hands on the skills.
  take_snapshot(&ScreenSnapshots::skills);
  if (answer == "7" || answer == "back") return;
  for (const auto& row : skills_answers) {
    if (answer != row.number && answer != row.word) continue;
    print("\n");
    row.show();
    print_mind_line();
    return;
  }
  print("Exited showing skills.\n");
}
