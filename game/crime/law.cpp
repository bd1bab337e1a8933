// The law: crimes raise the wanted levels, the guards' rolls, the arrest, the magistrate's fine and the jail term.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "crime/burglary.h"
#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/waits.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// The level of a jurisdiction by its name; none when no jurisdiction is set.
int* jurisdiction_level(std::string_view jurisdiction) {
  // The pointer leads to the live level, so add_crime and clear_wanted write straight through it.
  // Names must match exactly.
  if (jurisdiction == "town of tenate") return &wanted_levels.wanted_tenate;
  if (jurisdiction == "town of orlan") return &wanted_levels.wanted_orlan;
  if (jurisdiction == "capital city") return &wanted_levels.wanted_capital;
  return nullptr;
}

struct PlaceModifier {
  bool by_zone;  // else by the room key
  std::string_view place;
  int modifier;
};
// Matching rows add up: at Tenate's south gate, with the zone also set to the town, the roll
// changes by -1 + 4 = 3.
constexpr auto place_modifiers = std::to_array<PlaceModifier>({
    {true, "town of tenate", -1},
    {true, "town of orlan", -1},
    {false, "town of tenate - outside castle", 4},
    {false, "town of tenate - south gate", 4},
    {false, "town of tenate - east gate", 2},
    {false, "town of tenate - west gate", 2},
    {false, "town of orlan - north gate", 4},
    {false, "town of orlan - east gate", 2},
    {false, "town of orlan - west gate", 2},
});

// Level 2 means ringing. An arrest puts it back to 1, which ends the bonus for later rolls.
bool alarm_ringing() { return burglary.alarm_triggered == 2; }

// wanted_zone is a copy, so lookup_wanted_zone must run first. A die of 19, modifiers of -2 and
// levels of 20 and 10 give 47; a ringing alarm adds its bonus on top.
int guard_roll(int alarm_bonus) {
  int roll = platform::rand() % 20;
  guard_modifier_person(roll);
  guard_modifier_place(roll);
  roll += wanted_levels.wanted_zone + wanted_levels.wanted_level_global;
  if (alarm_ringing()) roll += alarm_bonus;
  return roll;
}

std::uint64_t* bank(std::string_view town) { return crime_links().bank_balance(town); }

void taken_line(std::string_view from, std::uint64_t amount) { print(dye_grey(from), amount, dye_grey(" satoshi.\n")); }

// town is the key for the balance lookup, while name is used only in the printed line.
struct Bank {
  std::string_view town;
  std::string_view name;  // "Tenate bank" or "Orlan bank"
};

// The arrest's town decides which bank is local; Orlan's unless it was Tenate.
std::array<Bank, 2> banks_for(std::string_view arrest_zone) {
  const Bank tenate{"tenate", "Tenate bank"};
  const Bank orlan{"orlan", "Orlan bank"};
  if (arrest_zone == "town of tenate") return {tenate, orlan};
  return {orlan, tenate};
}

// Each amount is printed before it is zeroed. Empty or missing accounts are passed over without a
// line.
void take_everything(const std::array<Bank, 2>& banks) {
  print(dye_grey("However, you do not have enough satoshi to pay the full fine!\n"),
        dye_grey("We will take what we can and you will spend some time in the dungeon.\n"));
  if (player.satoshi != 0) {
    taken_line("Taken from your person: ", player.satoshi);
    player.satoshi = 0;
  }
  for (const Bank& b : banks) {
    std::uint64_t* balance = bank(b.town);
    if (!balance || *balance == 0) continue;
    taken_line(std::string("Taken from ") + std::string(b.name) + ": ", *balance);
    *balance = 0;
  }
}

// Expects that money_everywhere covers the fine. For a fine of 400 with 100 carried and 500 in the
// local bank, it takes 100, then 300, and never opens the other bank.
void pay_fine(const std::array<Bank, 2>& banks) {
  std::uint64_t owed = static_cast<std::uint64_t>(wanted_levels.jail_fine);
  const std::uint64_t from_person = std::min(player.satoshi, owed);
  player.satoshi -= from_person;
  owed -= from_person;
  if (from_person != 0) taken_line("Taken from your person: ", from_person);
  // Labels pair with banks by index, so banks_for must keep the local bank first.
  constexpr std::string_view labels[] = {"Taken from local bank: ", "Taken from other bank: "};
  for (std::size_t i = 0; i < banks.size() && owed != 0; ++i) {
    std::uint64_t* balance = bank(banks[i].town);
    if (!balance || *balance == 0) continue;
    // Taking the smaller of the two keeps both unsigned subtractions from wrapping below zero.
    const std::uint64_t amount = std::min(*balance, owed);
    *balance -= amount;
    owed -= amount;
    taken_line(labels[i], amount);
  }
  print(dye_grey("You pay a fine of "), wanted_levels.jail_fine,
        dye_grey(" satoshi to the magistrate for your crimes.\n"));
  clear_wanted();
  calendar.awake_for += 6;
  calendar.clock_hours += 6;
}

// Comparing against the room left avoids the overflow that testing a + b would itself cause. A
// capped total still compares as enough for any fine.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

std::uint64_t money_everywhere() {
  std::uint64_t total = player.satoshi;
  for (std::string_view town : {"tenate", "orlan"})
    if (const std::uint64_t* balance = bank(town)) total = saturating_add(total, *balance);
  return total;
}

// The wait comes before the text, so each line adds 30 seconds to the term.
void jail_pause_line(std::string_view line) {
  timed_pause(30);
  print(line);
}

}  // namespace

// A level above 1 falls but stops at 1: with an amount of 3, 14 becomes 11 and 2 becomes 1. A
// level of 0 left by clear_wanted is raised to 1.
void lower_wanted_levels(int amount) {
  for (int* level : {&wanted_levels.wanted_level_global, &wanted_levels.wanted_tenate, &wanted_levels.wanted_orlan,
                     &wanted_levels.wanted_capital}) {
    if (*level > 1) *level -= amount;
    if (*level <= 0) *level = 1;
  }
}

// Severity below 2 is stored as 1, so even a crime of severity 0 counts. With no jurisdiction set,
// the global level alone rises.
void add_crime() {
  if (wanted_levels.crime_severity < 2) wanted_levels.crime_severity = 1;
  if (int* level = jurisdiction_level(wanted_levels.jurisdiction)) *level += wanted_levels.crime_severity;
  wanted_levels.wanted_level_global += wanted_levels.crime_severity;
}

// Refreshes the copy that the rolls, the fine and the days read. With no known jurisdiction the
// copy keeps its earlier value.
void lookup_wanted_zone() {
  if (const int* level = jurisdiction_level(wanted_levels.jurisdiction)) wanted_levels.wanted_zone = *level;
}

void clear_wanted() {
  if (int* level = jurisdiction_level(wanted_levels.jurisdiction)) *level = 0;
  wanted_levels.wanted_level_global = 0;
}

// Bonuses are subtracted because a low roll favours the player. The disguise link is optional and
// is tested before it is called.
void guard_modifier_person(int& roll) {
  roll -= player.char_bonus;
  if (crime_links().soul_disguise_bonus) roll -= crime_links().soul_disguise_bonus();
}

void guard_modifier_place(int& roll) {
  for (const PlaceModifier& m : place_modifiers)
    if ((m.by_zone ? world.zone : world.location) == m.place) roll += m.modifier;
}

// The zone is saved before the move overwrites it, since banks_for needs the town of the arrest.
// In a zone that is neither town, the player stays put.
void move_to_dungeon_cell() {
  wanted_levels.arrest_zone = world.zone;
  struct Cell {
    std::string_view town;
    std::string_view room;
    std::string_view zone;
  };
  constexpr Cell cells[] = {
      {"town of tenate", "town of tenate - castle dungeon cell", "town of tenate - inside dungeons"},
      {"town of orlan", "town of orlan - castle dungeon cell", "town of orlan - dungeons"}};
  for (const Cell& c : cells) {
    if (world.zone != c.town) continue;
    // When the link reports success the room is recorded; otherwise location and zone are set by
    // hand, so the player ends up in the cell either way.
    if (crime_links().enter_room(c.room)) {
      crime_links().record_room_without_move();
      return;
    }
    world.location = std::string(c.room);
    world.zone = std::string(c.zone);
    return;
  }
}

// The fine counts the local level alone: 20 gives 400. Money equal to the fine is enough to pay
// it; one satoshi less costs everything and the days too.
void jail_sentence() {
  lookup_wanted_zone();
  wanted_levels.jail_fine = wanted_levels.wanted_zone * 20;
  dots(13);
  print("Eventually a local magistrate surrounded by a group of guards approach you.\n",
        dye_light_aqua("\"You have been caught committing crimes against the local populace.\"\n"),
        dye_light_aqua("\"To atone for your misdeeds, you must pay a fine of "), wanted_levels.jail_fine,
        dye_light_aqua(" satoshi.\"\n"));
  const std::array<Bank, 2> banks = banks_for(wanted_levels.arrest_zone);
  const std::uint64_t fine = static_cast<std::uint64_t>(std::max(wanted_levels.jail_fine, 0));
  if (money_everywhere() < fine) {
    take_everything(banks);
    jail_days();
    return;
  }
  pay_fine(banks);
}

void jail_days() {
  lookup_wanted_zone();
  // Each half is rounded down separately: levels 15 and 25 give 7 + 12 = 19 days. This must be
  // worked out before clear_wanted.
  const int days = wanted_levels.wanted_zone / 2 + wanted_levels.wanted_level_global / 2;
  print(dye_grey("You spend "), dye_yellow_int(days),
        dye_grey(" days in the dungeon contemplating the error of your ways.\n"));
  calendar.day_of_month += days;
  print(
      dye_grey("This will take some minutes real time, depending how high your wanted level was. \nWe suggest taking "
               "a break whilst your character is in the dungeon.\n"));
  for (std::string_view line :
       {"The days go by slowly.\n", "Water drips from the ceiling.\n", "You hear a rat squeeking somewhere.\n",
        "You feel the cold stone walls around you.\n", "You hear distant footsteps echoing in the corridors.\n",
        "You feel a sense of isolation and despair.\n"})
    jail_pause_line(line);
  // The waits total 180 seconds up to 20 days, 240 above 20 and 300 above 35.
  if (days > 20) {
    jail_pause_line("You lose track of time in the dim light.\n");
    jail_pause_line("You hear the occasional clink of chains from other prisoners.\n");
  }
  if (days > 35) {
    jail_pause_line("You feel the weight of your actions bearing down on you.\n");
    timed_pause(30);
  }
  print(
      "Finally, the dungeon door creaks open and you are released back into the world.\nAll your equipment is "
      "returned to you, minus your money.\n",
      dye_grey_int(days), dye_grey(" days have passed while you were in the dungeon.\n"));
  calendar.awake_for = 0;
  calendar.clock_hours = 10;
  calendar.clock_minutes = 0;
  player.satoshi = 0;
  clear_wanted();
}

// Returns 2 after an arrest and 1 otherwise. Hidden players, and levels that sum to less than 20,
// leave before any die is rolled.
int guard_check() {
  if (world.hidden == 2) return 1;
  lookup_wanted_zone();
  if (wanted_levels.wanted_zone + wanted_levels.wanted_level_global < 20) return 1;
  if (world.gm_mode == 1)
    print("wanted_zone: ", wanted_levels.wanted_zone, ", wanted_level_global: ", wanted_levels.wanted_level_global,
          "\n");
  const int first = guard_roll(40);
  if (world.gm_mode == 1) {
    print("alarm trap triggered? ", burglary.alarm_triggered, "\n", "rolln: ", first, "\n");
  }
  // The two limits differ: a first roll of exactly 30 passes unnoticed, while a second roll of
  // exactly 30 arrests. The alarm adds 40 to the first and 35 to the second.
  if (first <= 30) return 1;
  print(dye_grey("Guards are looking at you.."));
  dots(2);
  if (guard_roll(35) < 30) return 1;
  if (burglary.alarm_triggered == 2) burglary.alarm_triggered = 1;
  print(dye_light_red("The guards notice you and apprehend you!\n"),
        dye_light_red("You are thrown into jail for your crimes.\n"));
  world.hidden = 1;
  // The move must precede the sentence, because it records the arrest zone that decides which bank
  // is local.
  move_to_dungeon_cell();
  jail_sentence();
  return 2;
}
