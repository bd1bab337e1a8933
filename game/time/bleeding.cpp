// The bleeding countdown and its ticks, and the tending of wounds with its roll, bandages and blessing.
#include "time/bleeding.h"

#include <array>
#include <span>
#include <string_view>

#include "character/training.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Worked out in floating point so that odd maxima are not rounded: half of 21 is 10.5, and health
// 10 is below it.
double share_of_health(double share) { return share * static_cast<double>(player.health_max); }
// Strictly below, so exactly half health counts as not bleeding.
bool below_half() { return static_cast<double>(player.health) < share_of_health(0.5); }

struct BleedBand {
  double at_most;  // the band holds while health is at most this share of the maximum
  // Taken off the bleeding level at each update. From 7, steps of 3, 2 and 1 reach zero or less
  // after 3, 4 and 7 updates.
  int step;
  std::string_view line;
};

// Must run from the lowest share to the highest, because the first band that fits is taken.
constexpr std::array<BleedBand, 3> bleed_bands{{
    {0.1, 3, "\nYou are bleeding a lot and lose health.\n"},
    {0.3, 2, "\nYou are bleeding moderately and lose health.\n"},
    {0.5, 1, "\nYou are bleeding and lose health.\n"},
}};

// Falls back to the mildest band when health is above half, so callers get a band for any health.
const BleedBand& bleed_band() {
  for (const BleedBand& band : bleed_bands)
    if (static_cast<double>(player.health) <= share_of_health(band.at_most)) return band;
  return bleed_bands.back();
}

struct BandageKind {
  std::string_view name;
  int roll_bonus;  // plus rand() % 6
  int health;
  // Index of the first of three neighbouring records; 9, 12 and 15 give the ranges 9 to 11, 12 to
  // 14 and 15 to 17.
  std::size_t first;  // the kind's three records in the healing items pool
};

constexpr std::array<BandageKind, 3> bandage_kinds{{
    {"common bandages", 10, 6, 9},
    {"expert bandages", 20, 12, 12},
    {"elven bandages", 30, 17, 15},
}};

bool held(std::string_view name) { return player.main_hand == name || player.off_hand == name; }

// One second passes before each dot, and the last one ends the line.
void dots(int count) {
  for (int i = 0; i < count; ++i) {
    timed_pause(1);
    print(i + 1 == count ? ".\n" : ".");
  }
}

void tending_fails() {
  print("You fail to tend your wounds properly, and they continue to bleed.");
  dots(2);
  calendar.clock_seconds += 30;
  // One chance in five of losing a point of health and bringing the next tick nearer.
  if (platform::rand() % 5 == 1) {
    print("You did a bad job and made it worse and causing you to lose some health.\n");
    world.bleeding_level -= 1;
    player.health -= 1;
  }
  // Bandages are used up by a failed attempt as well.
  use_held_bandages();
}

void tending_succeeds() {
  print("You tend to your wounds successfully and restore some health.");
  calendar.clock_seconds += 10;
  dots(2);
  // Gives 2 to 6 plus a quarter of the skill: a roll of 4 with skill 40 restores 4 + 2 + 10 = 16.
  int restored = platform::rand() % 5 + 2 + player.skill_first_aid / 4;
  if (player.class_name == "Cleric") restored += static_cast<int>(guilds.cleric_rank) / 3;
  // Counts the bandages in both hands, unlike the roll bonus. It has to come before
  // use_held_bandages, which can empty a hand.
  for (const BandageKind& kind : bandage_kinds)
    if (held(kind.name)) restored += kind.health;
  player.health += restored;
  if (world.gm_mode == 1) print(dye_yellow("Health restored: "), restored, "\n");
  if (player.health > player.health_max) player.health = player.health_max;
  use_held_bandages();
  // Added to the difficulty that tend_wounds stored here, before the training reads it.
  training.first_aid_training_value += 1;
  train_first_aid();
  // Tested after the cap at maximum health; reaching exactly half is enough to stop the bleeding.
  if (!below_half()) {
    print("The bleeding has stopped.\n");
    world.bleeding_level = 7;
  } else {
    print("The bleeding has lessened but not stopped.\n");
    // Puts the next tick two steps off, but never beyond the full count of 7.
    world.bleeding_level = std::min(7, world.bleeding_level + 2);
  }
}

}  // namespace

// Counts the bleeding level down by the band's step and lets bleeding_after_move decide whether a
// tick is due. Back at half health the count is restored to 7.
void update_bleeding() {
  if (!below_half()) {
    world.bleeding_level = 7;
    return;
  }
  world.bleeding_level -= bleed_band().step;
  bleeding_after_move();
}

// Does nothing until the level has run down to zero or less; then it takes the health and starts
// the count again.
void bleeding_after_move() {
  if (world.bleeding_level > 0) return;
  // Runs before the loss, so the line describes the health that led to this tick.
  bleeding_damage();
  player.health -= 1;
  if (time_state.moved_this_turn == 2) {
    print(dye_light_red("You have moved since the last time you checked your bleeding, so you lose more health.\n"));
    player.health -= 1;
    // Cleared once charged, so one move costs one extra point and not one at every later tick.
    time_state.moved_this_turn = 1;
  }
  if (world.zone == "space station 1st floor")
    print(dye_grey("Type "), dye_yellow("tend wounds"),
          dye_grey(" to recover some health and maybe stop the bleeding.\n"));
  world.bleeding_level = 7;
  // Comes after both losses, as a move at health 1 would otherwise leave -1.
  if (player.health <= 0) player.health = 0;
}

void bleeding_damage() { print(dye_light_red(bleed_band().line)); }

int bandage_roll(int roll) {
  // Stops at the first kind held, in table order: common and elven bandages together add 10 to 15,
  // not both bonuses. The extra die is rolled only when a kind is held.
  for (const BandageKind& kind : bandage_kinds)
    if (held(kind.name)) return roll + kind.roll_bonus + platform::rand() % 6;
  return roll;
}

void tend_wounds() {
  if (!below_half()) {
    print("Your wounds are not bad enough to require tending.\n");
    // A refused attempt sets the clock back two minutes, and returns before hiding is given up.
    calendar.clock_minutes -= 2;
    return;
  }
  if (world.hidden == 2) {
    print("You come out of hiding to tend your wounds.\n");
    world.hidden = 1;
  }
  const int skill = player.skill_first_aid;
  print("You try to tend to your wounds.");
  // Each comparison adds 0 or 1, so less skill means a longer wait: skill 40 is under 90 and 60
  // and gives 4 dots, and under 30 gives 5.
  dots(2 + (skill < 90) + (skill < 60) + (skill < 30));
  int roll = platform::rand() % 30;
  // Lower health makes it harder and level makes it easier: maximum 100, health 30 and level 1
  // give 50 - 30 - 1 = 19.
  const int difficulty = player.health_max / 2 - player.health - player.level;
  training.first_aid_training_value = difficulty;
  if (world.gm_mode == 1) print(dye_yellow("Tend difficulty: "), difficulty, "\n");
  roll += skill / 2 + player.wis_bonus;
  if (player.class_name == "Cleric") roll += static_cast<int>(guilds.cleric_rank);
  roll = bandage_roll(roll);
  if (god_sacri.blessing_uses > 0) {
    print(dye_light_yellow("You feel the blessing of the goddess Sacri as you tend to your wounds.\n"));
    roll += god_sacri.devotion / 3;
    // One use is spent whether or not the tending succeeds.
    god_sacri.blessing_uses -= 1;
  }
  // A roll equal to the difficulty succeeds.
  if (roll < difficulty) tending_fails();
  else tending_succeeds();
}

// Goes by each record's location rather than the names in the hands, so bandages in both hands
// lose a charge in the same tending.
void use_held_bandages() {
  for (const BandageKind& kind : bandage_kinds) {
    for (std::size_t i = kind.first; i < kind.first + 3; ++i) {
      HealingItemRecord& bandage = healing_items[i];
      if (bandage.location != "in main hand" && bandage.location != "in off hand") continue;
      // Passes the record to use_bandage_charge, and stays pointing at the last bandage used.
      healing_item1 = &bandage;
      use_bandage_charge();
    }
  }
}

// Needs healing_item1 to point at a bandage; it is read without a check.
void use_bandage_charge() {
  HealingItemRecord& bandage = *healing_item1;
  bandage.uses -= 1;
  if (bandage.uses <= 0) {
    bandage.uses = 0;
    // The hand has to be cleared while the location still names it, before it becomes "nowhere".
    if (bandage.location == "in main hand") clear_main_hand();
    if (bandage.location == "in off hand") clear_off_hand();
    bandage.location = "nowhere";
    print("You have used up all of your ", bandage.name, ".\n");
    return;
  }
  print("You use some of your ", bandage.name, ".\n");
}
