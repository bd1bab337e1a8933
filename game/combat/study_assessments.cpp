// The study's assessments of the current creature against the player, and the threat verdict over their grades.
#include <array>
#include <string_view>

#include "combat/study.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/player.h"

namespace {

// The six lines of a stat assessment in the order of its tests; grades 3, 2, 1, 6, 5, 4.
using SixLines = std::array<std::string_view, 6>;
// Indexed by the position of the test that matched, so the tests, the lines passed in and these
// grades must keep the same order.
constexpr std::array<int, 6> stat_grades{3, 2, 1, 6, 5, 4};

// Smaller-than tests first (speed, accuracy): b < a/3, b < a/2, b < a, b > 3a, b > 2a, b > a.
int smaller_first(int b, int a, const SixLines& lines) {
  // The narrowest test of each side comes first, since a value below a/3 is also below a/2 and a.
  // The divisions drop remainders: with a = 10 the limits are 3, 5, 10, 30, 20 and 10, so b = 4
  // takes the second line and grade 2, and b = 25 the fifth and grade 5.
  const bool tests[] = {b<a / 3, b<a / 2, b<a, b> 3 * a, b> 2 * a, b> a};
  for (int i = 0; i < 6; ++i) {
    if (tests[i]) {
      print(lines[i]);
      return stat_grades[i];
    }
  }
  // Reached when the two values are equal (for a of 0 or more): nothing is printed, and the grade
  // of 0 makes the verdict roll a guess as if the stat had not been assessed.
  return 0;
}

// Larger-than tests first (damage, toughness): b > 3a, b > 2a, b > a, b < a/3, b < a/2, b < a.
int larger_first(int b, int a, const SixLines& lines) {
  // With a = 10, b = 25 fails the first test (over 30) and passes the second (over 20), giving
  // grade 2, while b = 4 reaches the fifth and gives grade 5. Equal values again match nothing.
  const bool tests[] = {b > 3 * a, b > 2 * a, b > a, b < a / 3, b < a / 2, b < a};
  for (int i = 0; i < 6; ++i) {
    if (tests[i]) {
      print(lines[i]);
      return stat_grades[i];
    }
  }
  return 0;
}

// One step of a chance table: the lowest value that earns it, the grade for the verdict and the
// text shown.
struct ChanceLine {
  int at_least;
  int grade;
  std::string_view line;
};

// Takes the first row whose minimum v reaches, so rows must run from the highest minimum down.
// With the retreat table, v = 5 misses 7, reaches 4 and returns grade 5. The table must have at
// least one row.
template <std::size_t N>
int chance_line(int v, const std::array<ChanceLine, N>& lines) {
  for (const ChanceLine& l : lines) {
    if (v >= l.at_least) {
      print(l.line);
      return l.grade;
    }
  }
  // Covers a value below even the last row's minimum, so some line is always printed and a grade
  // returned.
  print(lines.back().line);
  return lines.back().grade;
}

// A minimum far below normal values, which makes the last row of each table catch zero and
// negative results.
constexpr int never = -1000000;

// Has no row for grade 1, so an assessed retreat adds at least 2 to the verdict's total.
constexpr std::array<ChanceLine, 5> retreat_lines{{
    {7, 6, "You have a very good chance to retreat successfully.\n"},
    {4, 5, "You have a good chance to retreat successfully.\n"},
    {2, 4, "You have a chance to retreat, but it won't be easy.\n"},
    {1, 3, "You have a very low chance to retreat successfully.\n"},
    {never, 2, "You have no chance to retreat successfully.\n"},
}};

constexpr std::array<ChanceLine, 6> hide_lines{{
    {9, 6, "You have an excellent chance to hide successfully.\n"},
    {7, 5, "You have a very good chance to hide successfully.\n"},
    {4, 4, "You have a good chance to hide successfully.\n"},
    {2, 3, "You have a chance to hide, but it won't be easy.\n"},
    {1, 2, "You have a very low chance to hide successfully.\n"},
    {never, 1, "You have no chance to hide successfully.\n"},
}};

// Same limits and grades as the hide table, though the grades here go unused.
constexpr std::array<ChanceLine, 6> steal_lines{{
    {9, 6, "You have an excellent chance to steal successfully.\n"},
    {7, 5, "You have a very good chance to steal successfully.\n"},
    {4, 4, "You have a good chance to steal successfully.\n"},
    {2, 3, "You have a chance to steal, but it won't be easy.\n"},
    {1, 2, "You have a very low chance to steal successfully.\n"},
    {never, 1, "You have no chance to steal successfully.\n"},
}};

// Reads the pointer at each call and does not test it, so a creature must be selected before any
// assessment runs.
const CreatureRecord& studied() { return *current_creature; }

}  // namespace

// Compares the creature's defense with the player's attack. Equal values print no line.
void assess_opponent_speed() {
  study_state.speed_grade = smaller_first(
      studied().defense, player.attack,
      {"The opponent looks extremely slow, it probably couldn't dodge your attacks at all and would be an easy target.\n",
       "The opponent looks very slow, it probably couldn't dodge your attacks at all.\n",
       "The opponent looks slow, it probably couldn't dodge your attacks.\n",
       "The opponent looks extremely agile, it probably could dodge your attacks very easily.\n",
       "The opponent looks like it could dodge your attacks with ease.\n",
       "The opponent looks agile, it probably could dodge your attacks.\n"});
}

// The reverse of the speed check: the creature's attack against the player's evasion.
void assess_opponent_accuracy() {
  study_state.accuracy_grade = smaller_first(
      studied().attack, player.evasion,
      {"The opponent looks extremely clumsy, it probably would have a lot of trouble trying to hit you.\n",
       "The opponent looks very clumsy, it probably couldn't hit you at all.\n",
       "The opponent looks clumsy, it probably couldn't hit you easily.\n",
       "The opponent looks extremely aggressive, it probably could hit you very easily.\n",
       "The opponent looks very aggressive, it probably could hit you with ease.\n",
       "The opponent looks aggressive, it probably could hit you easily.\n"});
}

// Weighs the creature's damage against the player's armour, with the tests for a stronger creature
// first.
void assess_opponent_damage() {
  study_state.damage_grade = larger_first(
      studied().damage, player.armour,
      {"The opponent looks like it could do a lot of damage.\n", "The opponent looks like it could do some damage.\n",
       "The opponent looks like it could hurt you.\n",
       "The opponent looks like it would have a lot of trouble trying to hurt you.\n",
       "The opponent looks like it couldn't hurt you at all.\n",
       "The opponent looks like it couldn't hurt you easily.\n"});
}

// Weighs the creature's armour against the player's damage: armour 25 against damage 10 is more
// than double but not triple, so the second line is printed.
void assess_opponent_toughness() {
  study_state.toughness_grade =
      larger_first(studied().armour, player.damage,
                   {"You would do more damage against it by throwing 2nd hand toilet paper in its face.\n",
                    "The opponent looks like it could easily shrug off your attacks and would laugh at you.\n",
                    "The opponent looks like it could easily shrug off your attacks.\n",
                    "The opponent looks like it would have a lot of trouble trying to shrug off your attacks.\n",
                    "The opponent looks like it couldn't shrug off your attacks at all.\n",
                    "The opponent looks like it couldn't shrug off your attacks easily.\n"});
}

// The player's own armour counts against retreating, as does the creature's defense. With evasion
// 6, a die of 3, defense 4 and armour 2, v is 3, which gives grade 4.
void assess_retreat_chance() {
  const int v = platform::rand() % 8 + player.evasion - studied().defense - player.armour;
  study_state.retreat_grade = chance_line(v, retreat_lines);
}

// A hiding skill of 20 gives 6; less perception 5 and plus a die of 4 that makes 5, so grade 4.
// The die of 0 to 7 can move the result across several rows.
void assess_hide_chance() {
  const int v = player.skill_hiding / 3 - studied().perception + platform::rand() % 8;
  study_state.hide_grade = chance_line(v, hide_lines);
}

// Only the line matters here: the returned grade is dropped, StudyState has no field for it, and
// the verdict does not count it.
void assess_steal_chance() {
  const int v = player.skill_stealing / 3 - studied().perception + platform::rand() % 8;
  chance_line(v, steal_lines);
}

// Adds the six grades and prints one of five lines. It belongs after the assessments, because any
// grade still at 0 is treated as unknown.
void threat_verdict() {
  int total = 0;
  for (int* grade : {&study_state.toughness_grade, &study_state.damage_grade, &study_state.accuracy_grade,
                     &study_state.speed_grade, &study_state.retreat_grade, &study_state.hide_grade}) {
    // The guess of 1 to 4 is written back through the pointer, so afterwards study_state no longer
    // shows which grades were really assessed.
    if (*grade == 0) *grade = platform::rand() % 4 + 1;
    total += *grade;
  }
  // Each limit belongs to the lower band. With retreat 5, hide 4 and guesses of 1, 3, 2 and 4 the
  // total is 19, which lands in the third band; six grades of 6 would make 36.
  if (total <= 7) {
    print(dye_red("Are you insane? you have no chance you noob!\n"));
  } else if (total <= 14) {
    print(dye_red("Seriously consider about tip-toeing away quetly.\n"));
  } else if (total <= 21) {
    print(dye_yellow("The opponent looks like it could be a challenge, but you might be able to take it on.\n"));
  } else if (total <= 28) {
    print(dye_green("The opponent looks like it could be an easy fight.\n"));
  } else {
    print(dye_light_green("The opponent looks like it would be an absolute pushover.\n"));
  }
}
