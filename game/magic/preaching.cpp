// "preach": the refusals, the god named, the three-stage sermon, the roll and its devotion, the place effect and the
// day's boost.
#include <algorithm>
#include <array>

#include "character/training.h"
#include "locations/locations_state.h"
#include "magic/religion.h"
#include "magic/sermons.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"

namespace {

// The rank is taken as an int so that it can be added to and compared with the signed rolls,
// thresholds and difficulties below.
int rank() { return static_cast<int>(guilds.cleric_rank); }

// Prints one dot per timed step and ends the line with the last one: a count of 4 gives three
// single dots, then a dot with the line break. A count of 0 prints nothing, not even the break.
void timed_dots(int count) {
  for (int i = 1; i <= count; ++i) timed_pause(1, [i, count] { print(i == count ? ".\n" : "."); });
}

void preach_intro() {
  print("As the crowd gathers and falls silent, you gather your breath and prepare to speak.");
  timed_dots(4);
  calendar.clock_minutes += 4;
}

// The dots shown and the clock minutes are separate numbers, so changing one does not change the
// other. A sermon of three stages adds 60 minutes here, on top of the 4 of the introduction.
void sermon_pause() {
  timed_dots(16);
  calendar.clock_minutes += 20;
}

// Slots in the order the difficulty search compares them.
constexpr std::array<int, 8> difficulty_slots{0, 1, 2, 3, 5, 4, 6, 7};
// Gods in the order the difficulty search compares them.
constexpr std::array<int, 11> difficulty_gods{god::kydral,  god::naej_cul, god::ori,    god::opulentus,
                                              god::fenimyr, god::eliyent,  god::baelog, god::laros,
                                              god::ele,     god::eloj,     god::sacri};

// Looks for the current place power by value among the powers of the listed gods and takes the
// rival's power in the same slot. The search does not stop at a match, so the last match wins and
// the order of both lists decides ties. With no match the previous difficulty stays.
void set_preaching_difficulty() {
  for (int g : difficulty_gods) {
    const GodRecord& god = god_by_number(g);
    const GodRecord& rival = god_by_number(god_row(g).difficulty_rival);
    // Slot 5 comes before slot 4: when a god holds the searched value in both, and in neither 6
    // nor 7, slot 4 sets the difficulty for that god.
    for (int slot : difficulty_slots)
      if (god.place_power[static_cast<std::size_t>(slot)] == religion.place_god_power)
        religion.preaching_difficulty = rival.place_power[static_cast<std::size_t>(slot)];
  }
}

constexpr std::array<std::string_view, 10> gain_openings{
    "Your preaching has a small effect on the crowd, and you gain ",
    "Your preaching has a moderate effect on the crowd, and you gain ",
    "Your preaching has a strong effect on the crowd, and you gain ",
    "Your preaching has an exceptional effect on the crowd, and you gain ",
    "Your preaching has a phenomenal effect on the crowd, and you gain ",
    "Your preaching has an extraordinary effect on the crowd, and you gain ",
    "Your preaching has a miraculous effect on the crowd, and you gain ",
    "Your preaching has an unbelievable effect on the crowd, and you gain ",
    "Your preaching has a phenomenal effect on the crowd, and you gain ",
    "Your preaching has an incredible effect on the crowd, and you gain ",
};

// The null test is needed because a god may have no second opponent, which leaves gods3 null.
void debug_devotion(std::string_view label, const GodRecord* god) {
  if (god != nullptr) print(dye_red(label), god->devotion, "\n");
}

// Rolls the devotion gained and moves it from the opponents to the preached god. gods1 and gods2
// must be set by then; only gods3 may be null. The roll is a reference to religion.rolln, so it
// replaces the roll of the difficulty check.
void preaching_devotion_roll() {
  int& roll = religion.rolln;
  roll = 1 + platform::rand() % 2;
  // A scholarship must exceed a threshold for a chance of a point, while a rank only has to reach
  // one for a sure point. Scholarship 31 and rank 10 give 1 to 2, plus 0 to 2, plus 2, so 3 to 6.
  // The highest possible roll is 2 + 5 + 4 = 11.
  for (int threshold : {15, 30, 45, 60, 75})
    if (player.skill_scholarship > threshold) roll += platform::rand() % 2;
  for (int threshold : {5, 10, 15, 20})
    if (rank() >= threshold) roll += 1;
  religion.gods1->devotion += roll;
  religion.gods2->devotion -= roll;
  if (religion.gods3 != nullptr) religion.gods3->devotion -= roll;
  if (world.gm_mode == 1) {
    print(dye_red("preaching_devotion_gain rolln = "), roll, "\n");
    debug_devotion("gods1->devotion = ", religion.gods1);
    debug_devotion("gods2->devotion = ", religion.gods2);
    debug_devotion("gods3->devotion = ", religion.gods3);
  }
  // There are ten openings, so a roll of 11 shares the tenth. The roll is at least 1, which keeps
  // the index from going below 0.
  print(gain_openings[static_cast<std::size_t>(std::min(roll, 10) - 1)], roll, " devotion.\n");
  clamp_devotions();
}

// Takes 1 or 2 devotion from the gods marked by preached_now, not through gods1, so the marks must
// still stand when the sermon ends. The opponents gain nothing.
void preaching_failure_loss() {
  religion.rolln = 1 + platform::rand() % 2;
  for (int g = 1; g <= god_count; ++g)
    if (god_by_number(g).preached_now == 2) god_by_number(g).devotion -= religion.rolln;
  print(religion.rolln == 1 ? "Your preaching has a small effect on the crowd, and you lose "
                            : "Your preaching has a moderate effect on the crowd, and you lose ",
        religion.rolln, " devotion.\n");
  clamp_devotions();
}

// Shifts power at the current place towards the preached god, by 2 points, 3 from rank 8 and 4
// from rank 16. It uses the place opponents, a different list from the devotion opponents. Without
// a slot for the zone no power moves.
void preach_at_place(int g) {
  religion.preaching_place_gain = 2 + (rank() >= 8 ? 1 : 0) + (rank() >= 16 ? 1 : 0);
  // The flag works once: it cuts this shift to 1 point and is switched off at once, so the next
  // sermon gets its full gain again.
  if (religion.preaching_failed == 2) {
    religion.preaching_place_gain = 1;
    religion.preaching_failed = 1;
  }
  const int slot = place_effect_slot();
  if (slot >= 0 && g > 0) {
    const auto s = static_cast<std::size_t>(slot);
    god_by_number(g).place_power[s] += religion.preaching_place_gain;
    for (int opponent : god_row(g).place_opponents)
      if (opponent > 0) god_by_number(opponent).place_power[s] -= religion.preaching_place_gain;
  }
  if (world.gm_mode == 1) print(dye_red("kydral thornwick power = "), god_kydral.place_power[0], "\n");
  clamp_place_god_powers();
}

// Decides the sermon. The total must be higher than the difficulty, as a tie fails: a roll of 10
// with scholarship 20 and rank 5 makes 10 + 6 + 5 = 21, which beats 20 but not 21.
void preaching_difficulty_check(int god) {
  religion.rolln = platform::rand() % 20;
  set_preaching_difficulty();
  if (world.gm_mode == 1) print(dye_red("preaching_difficulty = "), religion.preaching_difficulty, "\n");
  religion.rolln += player.skill_scholarship / 3 + rank();
  if (religion.rolln > religion.preaching_difficulty) {
    preaching_devotion_roll();
    preach_at_place(god);
    training.scholarship_training_value = religion.preaching_difficulty;
  } else {
    print("Your preaching fails to inspire the crowd, and you feel no increase in devotion.\n");
    preaching_failure_loss();
    // Must be set before preach_at_place, which reads it. A failed sermon still raises the god's
    // power at the place, but by 1 point.
    religion.preaching_failed = 2;
    preach_at_place(god);
    // Half the difficulty, rounded down, so 15 trains with 7. Both branches set the value before
    // the shared training call.
    training.scholarship_training_value = religion.preaching_difficulty / 2;
  }
  train_scholarship();
}

void print_passage(const Sermon& sermon, std::string_view passage) {
  print(sermon.grey ? dye_grey(passage) : dye_aqua(passage));
}

// The god must be 1 or higher, since the sermon is found at its number less one; the sermons must
// therefore stand in the order of the god numbers. Each stage draws one of its first four
// passages, and the crowd's line follows the last stage only.
void deliver_sermon(int god) {
  const Sermon& sermon = sermons()[static_cast<std::size_t>(god - 1)];
  preach_intro();
  for (std::size_t stage = 0; stage < sermon.stages.size(); ++stage) {
    print_passage(sermon, sermon.stages[stage][static_cast<std::size_t>(platform::rand() % 4)]);
    if (stage + 1 == sermon.stages.size()) print(dye_grey(sermon.crowd_line));
    sermon_pause();
  }
  preaching_difficulty_check(god);
}

// The order in which the answer is compared with the keys.
constexpr std::array<int, 11> preach_order{god::kydral,  god::ori,    god::opulentus, god::fenimyr,
                                           god::eliyent, god::baelog, god::naej_cul,  god::laros,
                                           god::ele,     god::eloj,   god::sacri};

int preached_god(std::string_view said) {
  for (int g : preach_order)
    if (god_row(g).key == said) return g;
  return 0;
}

// Prints the reason and returns true at the first rule that fails. No refusal marks the day as
// preached, so the player may try again.
bool refused() {
  if (player.class_name != "Cleric") {
    print("Only clerics can preach.\n");
    return true;
  }
  if (religion.preached_today == 2) {
    print("You have already preached this day.\n");
    return true;
  }
  // The class and day refusals above cost no time; from here on even a refused attempt takes a
  // minute.
  calendar.clock_minutes += 1;
  if (world.zone != "thornwick village" && rank() < 4) {
    print("You need to be at least a rank 4 cleric to preach outside of Thornwick village.\n");
    return true;
  }
  // Ranks 4 to 8 pass the rule above and are stopped here in the two towns.
  if ((world.zone == "town of tenate" || world.zone == "town of orlan") && rank() < 9) {
    print("You need to be at least a rank 9 cleric to preach in the towns.\n");
    return true;
  }
  if (locations_state.holy_place == 1) {
    print("You preach to the heavens with no idea whether or not you were heard.\n");
    return true;
  }
  return false;
}

void clear_gods() {
  religion.gods1 = nullptr;
  religion.gods2 = nullptr;
  religion.gods3 = nullptr;
}

GodRecord* god_or_none(int number) { return number > 0 ? &god_by_number(number) : nullptr; }

}  // namespace

// Runs a whole sermon in a fixed order: refusals, choice of god, opponents, place power, sermon,
// then boost and cleanup. An unknown god ends it after the crowd has gathered, so the minutes are
// spent but the day's sermon is not.
void preach_command() {
  if (refused()) return;
  print("A small crowd gathers to listen to your words.\n");
  calendar.clock_minutes += 4;
  print("To which god will you preach?\n");
  clear_gods();
  const int g = preached_god(preach_of_text());
  if (g == 0) {
    print("You have not chosen a valid god to preach to.\n");
    return;
  }
  religion.gods1 = &god_by_number(g);
  religion.gods2 = god_or_none(god_row(g).devotion_opponents[0]);
  religion.gods3 = god_or_none(god_row(g).devotion_opponents[1]);
  // The difficulty is read against the preached god's power here, not against the last prayer's lookup.
  place_god_power_lookup(g);
  deliver_sermon(g);
  // Reached whether the sermon succeeded or failed, so a failure also uses up the day and is still
  // followed by the boost.
  religion.preached_today = 2;
  prayer_skill_boost(g);
  // Has to come after deliver_sermon, whose failure branch reads the preached_now marks.
  reset_god_preach_flags();
  clear_gods();
}

void reset_preaching_day() { religion.preached_today = 1; }
