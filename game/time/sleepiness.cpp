// The sleepiness thresholds with their stamina losses, the tiredness messages, and the drink levels.
#include "time/sleepiness.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "character/character_state.h"
#include "locations/locations.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/listing.h"
#include "world/player.h"
#include "world/wielded_weapon.h"

namespace {

// Wears the player down for hours awake and for drink. update_sleepiness walks the threshold
// table, taking stamina and running down the countdown that sleepiness_message turns into a line,
// and it flags a collapse from 78 hours. A drink maps the drink counter to a level, prints one of
// its lines and takes its losses from the attributes, while time_state.drink_taken records the sum
// so that sober_up can return it. After a load, derive_drunk_state rebuilds that record from the
// counter and the constitution bonus.
struct Threshold {
  int hours;
  int stamina_loss;
};

// Hours must rise from row to row, as the walk stops at the first one not reached. A row with no
// loss still counts, because it takes one off the message countdown.
constexpr std::array<Threshold, 30> thresholds{{
    {15, 1}, {18, 0}, {21, 0}, {23, 2}, {25, 0}, {27, 0}, {29, 1}, {32, 0}, {34, 0}, {36, 1},
    {38, 0}, {40, 1}, {42, 0}, {44, 1}, {46, 0}, {48, 2}, {50, 0}, {52, 1}, {54, 0}, {56, 1},
    {58, 0}, {60, 1}, {62, 0}, {64, 1}, {66, 1}, {68, 0}, {70, 1}, {72, 1}, {74, 2}, {76, 2},
}};

// With a listing line open, the text moves to a new line and is itself left open; otherwise it
// ends its own line.
void print_tired_line(const ColouredText& line) {
  if (room_listing_line_open()) print("\n", line);
  else print(line, "\n");
}

struct DrinkLevel {
  std::array<std::string_view, 3> lines;
  DrinkLoss loss;
};

// Entry 0 is level 3 and the last is level 13, which has lines to print but takes nothing.
constexpr std::array<DrinkLevel, 11> drink_levels{{
    {{"The beautiful Thornwick amber warms your soul, but your fingers fumble slightly.\n",
      "A sip of honeyed mead sends a pleasant buzz through you, though your steps waver.\n",
      "The tavern's stout ale lifts your spirits, yet your hands feel less steady.\n"},
     {0, 1, 0, 0, 0}},
    {{"Another gulp of Thornwick ale fills you with vigor, but your muscles feel sluggish.\n",
      "The spiced rum burns warmly, though your strength seems to wane.\n",
      "A hearty draft of barleywine makes you grin, yet your arms grow heavy.\n"},
     {1, 0, 0, 0, 0}},
    {{"The amber ale clouds your thoughts, making decisions feel... hazy.\n",
      "Mead swirls in your mind, dulling your once-sharp judgment.\n",
      "The tavern's brew warms your belly, but wisdom slips like sand through your fingers.\n"},
     {0, 0, 1, 0, 0}},
    {{"Thornwick's finest ale muddles your mind, scattering your clever ideas.\n",
      "A pint of rich Thornwick ale clouds your mind, tangling your clever thoughts.\n",
      "The ale's heady foam dulls your intellect, leaving your mind foggy.\n"},
     {0, 0, 0, 1, 0}},
    {{"The mead's sweetness makes you slur, and you stumble over your own feet.\n",
      "Another pint of ale has you charming no one, tripping as you boast.\n",
      "The tavern's brew sours your charm, and your steps falter clumsily.\n"},
     {0, 1, 0, 0, 1}},
    {{"The world spins after too much Thornwick amber, muddling wit, charm, and sense.\n",
      "Rum and ale blend into a haze, dulling your mind and silver tongue.\n",
      "The tavern's heady mix leaves you incoherent, your judgment and charm lost.\n"},
     {0, 0, 1, 1, 1}},
    {{"You sway, ale-soaked, as strength, wit, and grace drown in Thornwick's brew.\n",
      "The mead overwhelms, sapping your might, mind, and stumbling steps.\n",
      "Barleywine claims your senses, leaving you weak, foolish, and unsteady.\n"},
     {1, 1, 1, 1, 1}},
    {{"Thornwick ale drowns you in a stupor, robbing all grace and sense.\n",
      "The tavern's brew buries your strength and wit in a drunken fog.\n",
      "Mead and whiskey blend into chaos, sapping every ounce of skill.\n"},
     {1, 1, 1, 1, 1}},
    {{"You're lost in a haze of ale, barely able to stand or think.\n",
      "The world blurs as whiskey and mead steal your last shred of clarity.\n",
      "Thornwick's brew drags you to the brink, senses and strength gone.\n"},
     {1, 1, 1, 1, 1}},
    {{"You collapse under the weight of the ale, your mind and body broken.\n",
      "The tavern's brew overwhelms, leaving you a stumbling, witless wreck.\n",
      "Mead drowns your soul, strength and sense crushed in drunken ruin.\n"},
     {1, 2, 2, 2, 2}},
    {{"You're far too drunk, vision swimming, sleep is your only salvation.\n",
      "Thornwick's ale has claimed you; you can't stand, let alone think.\n",
      "The tavern spins wildly, you must sleep before the drink consumes you.\n"},
     {}},
}};

constexpr int first_drink_level = 3;

// Null below level 3, where drink has no effect yet. Levels above 13 share the last entry.
const DrinkLevel* drink_level(int level) {
  if (level < first_drink_level) return nullptr;
  const int index = std::min(level, 13) - first_drink_level;
  return &drink_levels[static_cast<std::size_t>(index)];
}

// A negative bonus counts as 0. A counter of 5 with a bonus of 2 gives level 3, the first with an
// effect.
int drunk_level_of(int counter) { return std::max(0, counter - std::max(0, player.con_bonus)); }

// A sign of -1 takes and +1 gives back. The record moves the opposite way, so an attribute plus
// the amount taken from it stays the same.
void apply_loss(const DrinkLoss& loss, int sign) {
  player.strength += sign * loss.strength;
  player.dexterity += sign * loss.dexterity;
  player.wisdom += sign * loss.wisdom;
  player.intelligence += sign * loss.intelligence;
  player.charisma += sign * loss.charisma;
  DrinkLoss& taken = time_state.drink_taken;
  taken.strength -= sign * loss.strength;
  taken.dexterity -= sign * loss.dexterity;
  taken.wisdom -= sign * loss.wisdom;
  taken.intelligence -= sign * loss.intelligence;
  taken.charisma -= sign * loss.charisma;
  derive_fighting_values();
}

}  // namespace

// Each call charges all the thresholds reached, not just the newest: at 23 hours four rows cost 1
// + 0 + 0 + 2 = 3 stamina and four countdown steps.
void update_sleepiness() {
  for (const Threshold& threshold : thresholds) {
    if (calendar.awake_for < threshold.hours) break;
    time_state.sleep_message_countdown -= 1;
    player.stamina -= threshold.stamina_loss;
    sleepiness_message();
  }
  if (calendar.awake_for >= 78) {
    end_open_listing_line();
    print(dye_red("You have collapsed and fallen asleep!\n"), dye_green("Achievement Unlocked - Four Days of Doom!\n"));
    time_state.four_days_of_doom_unlocked = 2;
    // Only marks the collapse as due; the sleep itself is not run here.
    time_state.collapse_pending = 2;
  }
}

void sleepiness_message() {
  if (time_state.sleep_message_countdown <= 0) {
    time_state.sleep_message_countdown = 5;
    player.stamina -= 2;
    // From 90 hours on no line is printed, yet the 2 stamina are lost and the countdown restarts
    // all the same.
    const int awake = calendar.awake_for;
    if (awake < 29) print_tired_line(dye_grey("You are feeling tired."));
    else if (awake <= 49) print_tired_line(dye_grey("You are sleepy."));
    else if (awake <= 71) print_tired_line(dye_light_red("You are extremely sleepy."));
    else if (awake <= 89) print_tired_line(dye_red("You are bone weary sleepy."));
  }
  // Stands outside the test above, so the threshold losses from update_sleepiness are held at zero
  // even when no message is due.
  if (player.stamina < 0) player.stamina = 0;
}

void drink_effects() {
  if (!time_state.drink_seeded) {
    platform::srand_from_time();
    time_state.drink_seeded = true;
  }
  character.drunk_threshold = drunk_level_of(player.drunk_counter);
  // Rolled before the level is looked up, so a drink below level 3 uses up a roll too.
  const int roll = platform::rand() % 3;
  const DrinkLevel* level = drink_level(character.drunk_threshold);
  if (level == nullptr) return;
  print(level->lines[static_cast<std::size_t>(roll)]);
  apply_loss(level->loss, -1);
}

void sober_up() {
  if (player.drunk_counter > 0) print(dye_grey("Your head feels cleared of any alchohol you drank.\n"));
  // A copy, so the amounts hold still while apply_loss counts drink_taken down to zero.
  const DrinkLoss taken = time_state.drink_taken;
  apply_loss(taken, +1);
  player.drunk_counter = 0;
  character.drunk_threshold = 0;
}

// Leaves the attributes alone and rebuilds only the record, reckoning one drink at each level up
// to the present one. At level 6, rows 3 to 6 give one each of dexterity, strength, wisdom and
// intelligence.
void derive_drunk_state() {
  character.drunk_threshold = drunk_level_of(player.drunk_counter);
  time_state.drink_taken = {};
  for (int level = first_drink_level; level <= std::min(character.drunk_threshold, 12); ++level) {
    const DrinkLoss& loss = drink_level(level)->loss;
    DrinkLoss& taken = time_state.drink_taken;
    taken.strength += loss.strength;
    taken.dexterity += loss.dexterity;
    taken.wisdom += loss.wisdom;
    taken.intelligence += loss.intelligence;
    taken.charisma += loss.charisma;
  }
}
