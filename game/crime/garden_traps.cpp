// The garden's trap and the entry's lock: the eight trap kinds, searching, disarming, picking, the net and the alarm.
#include <algorithm>
#include <array>
#include <string>

#include "commands/command_registry.h"
#include "crime/burglary.h"
#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/lockpicking.h"
#include "crime/waits.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Runs the trap and the lock of a garden through the shared burglary state. A trap goes off when
// the current entry has trap_armed at 2 and some kind has its flag at 2; searching has to find it
// before disarming is allowed, and picking a lock with the trap armed sets it off instead of
// trying the lock. A net or an alarm leaves a turn counter behind, which escape_net and
// night_watchman_arrives run down on later calls.
int roll(int n) { return platform::rand() % n; }

// The order is the index into burglary.trap_flags and trap_name_lines, so a kind moved here must
// move there too.
enum Trap { gargoyle, bear_trap, tripwire, spike_trap, poison_dart, net, alarm, fire };

constexpr std::array<std::string_view, trap_kind_count> trap_name_lines{
    "The trap is a stone gargoyle trap.\n", "The trap is a bear trap.\n",        "The trap is a tripwire trap.\n",
    "The trap is a spike trap.\n",          "The trap is a poison dart trap.\n", "The trap is a net trap.\n",
    "The trap is an alarm trap.\n",         "The trap is a fire trap.\n"};

// Null when no entry is current, so callers test it first. The pointer leads into the shared
// array, so writes through it last.
GardenEntry* entry() { return burglary.current_entry >= 0 ? &burglary.entries[burglary.current_entry] : nullptr; }

// With several flags at 2 the lowest kind wins: flags on 3 and 5 give 3, the spike trap. Gives -1
// when none is set.
int set_trap_kind() {
  for (int k = 0; k < trap_kind_count; ++k)
    if (burglary.trap_flags[k] == 2) return k;
  return -1;
}

// A skill without a training reference is skipped quietly.
void set_training(std::string_view skill, int value) {
  if (int* reference = crime_links().training_value(skill)) *reference = value;
}

// Lower skill means more dots. For a search, a perception of 100 is below 160 and 120, so 2 + 2 =
// 4 dots, while 0 gives 6. A skill equal to a threshold does not count.
int threshold_dots(int skill, std::initializer_list<int> thresholds, int extra) {
  int count = extra;
  for (int t : thresholds)
    if (skill < t) ++count;
  return count;
}

// The first instance of the kind not in the player's room comes at full health, ready to act.
void creature_comes(std::string_view kind, int readiness) {
  // Instances already in the room are passed over, so a second trigger brings another one. When
  // the whole kind is here, nothing happens.
  for (CreatureRecord& c : kind_instances(kind)) {
    if (c.room == world.location) continue;
    c.room = world.location;
    c.health = c.health_max;
    c.readiness = readiness;
    return;
  }
}

// The kind's first instance, unless it is already here.
void first_comes(std::string_view kind, int readiness, std::string_view text) {
  // Looks at instance 0 alone, and prints the text just when that one really moves in.
  const std::span<CreatureRecord> all = kind_instances(kind);
  if (all.empty() || all[0].room == world.location) return;
  print(text);
  all[0].room = world.location;
  all[0].health = all[0].health_max;
  all[0].readiness = readiness;
}

void hurt(int amount) { player.health -= amount; }

void poison_dart_hits() {
  platform::console().wait_key();
  // The difficulty is 4 to 9 and must be strictly beaten by 0 to 5 plus the dexterity bonus. With
  // no bonus, a 5 against a 4 is the one way to dodge.
  const int dodge = 4 + roll(6);
  set_training("disarm", dodge);
  if (dodge < roll(6) + player.dex_bonus) {
    print("You manage to dodge the dart!\n");
    return;
  }
  print("You are hit by a poison dart!\n");
  // Takes 0 to 2 health, so a hit may cost nothing beyond the poison.
  hurt(roll(3));
  // A player already poisoned gets 3 to 5 more turns and keeps the old damage; a fresh poisoning
  // sets both the turns and a damage of 1 to 4.
  if (fight.player_poisoned == 2) {
    fight.player_poison_turns += 3 + roll(3);
  } else {
    fight.player_poisoned = 2;
    fight.player_poison_turns = 3 + roll(3);
    fight.player_poison_damage = 1 + roll(4);
  }
}

// Applies the effect of one kind and leaves trap_armed alone; trigger_entry_trap decides whether
// the trap is spent.
void trap_goes_off(int kind) {
  const int level = player.level;
  switch (kind) {
    case gargoyle:
      print("One of the stone gargoyles in the garden comes to life.\n");
      creature_comes("gargoyle", 20);
      break;
    case bear_trap:
      print("You step on a bear trap!\n");
      platform::console().wait_key();
      print("And a growling bear that was hiding behind a tree charges in.\n");
      creature_comes("raging bear", 20);
      break;
    case tripwire:
      print("You trip over a tripwire and fall to your knees.\nMinor damage sustrained.\n");
      // At level 5 this is 0 to 4 plus 2, so 2 to 6 health.
      hurt(roll(5) + level / 2);
      world.kneeling = 2;
      break;
    case spike_trap:
      print("You step on a spike trap!\nThe spikes pierce your foot, ow!\n");
      hurt(roll(10) + level);
      break;
    case poison_dart:
      print("A poison dart shoots out from the wall!\n");
      poison_dart_hits();
      break;
    case net: {
      print("Oh no, a net falls on your head from somewhere! You are caught in a net trap!\n");
      // The net holds for 6 to 11 turns. The count goes both to the burglary state and through the
      // link to the fight, and escape_net lowers the two together.
      const int n = 6 + roll(6);
      burglary.net_turns_left = n;
      crime_links().set_held_turns(n);
      break;
    }
    case alarm:
      print("You trigger an alarm trap!\n");
      burglary.alarm_triggered = 2;
      burglary.alarm_turns_left = 3 + roll(4);
      break;
    case fire:
      print("You trigger a fire trap! A burst of flames sprays out from a hidden hole in the wall!\n");
      // The floor of 0 keeps a high resistance from healing the player: level 4 with resistance 6
      // and a roll of 1 would otherwise give -1.
      hurt(std::max(0, roll(10) + level - player.fire_resistance));
      break;
  }
}

// Rolls of 5 to 9 bring nothing, so half the calls are quiet. Whatever is already in the room is
// not announced again.
void garden_creature_triggered() {
  switch (roll(10)) {
    case 0: first_comes("ghoul", 20, "Something just crawled out of the ground at the end of the garden..\n"); break;
    case 1:
      if (animal_owl.townsfolk_room != world.location) {
        print("Something just flew out of the trees at the end of the garden..\n");
        animal_owl.townsfolk_room = world.location;
      }
      break;
    case 2:
      if (JunkRecord* spoon = find_by_id(junk_items, "rusty spoon 1a"); spoon && spoon->location != world.location) {
        print("You notice a rusty spoon on the ground, it looks like it was dropped by someone.\n");
        spoon->location = world.location;
      }
      break;
    case 3:
      if (animal_chicken.townsfolk_room != world.location) {
        print("A clucking chicken runs out of the bushes at the end of the garden..\n");
        animal_chicken.townsfolk_room = world.location;
      }
      break;
    case 4: first_comes("giant toad", 5, "A giant toad hops out of the bushes at the end of the garden..\n"); break;
    default: break;
  }
}

// The base difficulty by entry index; pick_entry_command adds 0 to 3, so index 6 ends between 18
// and 21.
constexpr std::array<int, entry_count> lock_bands{6, 8, 10, 12, 14, 16, 18, 20};

}  // namespace

// Picks the kind but does not arm the trap. The flag is set even when no entry is current.
void roll_garden_trap_kind() {
  const int k = roll(trap_kind_count);
  if (GardenEntry* e = entry()) e->trap_kind_roll = k;
  burglary.trap_flags[k] = 2;
}

void trigger_entry_trap() {
  GardenEntry* e = entry();
  if (!e || e->trap_armed != 2) return;
  const int kind = set_trap_kind();
  if (kind < 0) return;
  trap_goes_off(kind);
  // The dart and the fire stay armed and go off again at the next trigger; the other kinds are
  // spent after one.
  if (kind != poison_dart && kind != fire) e->trap_armed = 0;
}

void search_garden_trap() {
  if (burglary.trap_found_in_garden == 2) {
    print("You have already found the trap in this area.\n");
    return;
  }
  print("You search the area for anything suspicious.");
  // The minutes and the dots come before the check for a trap, so an empty garden costs the same
  // time as a trapped one.
  calendar.clock_minutes += 5;
  dots(threshold_dots(player.skill_perception, {160, 120, 80, 40}, 2));
  GardenEntry* e = entry();
  if (!e || e->trap_armed != 2) {
    print("You search the area but find nothing of interest.\n");
    return;
  }
  // The roll must be above half the difficulty, rounded down: for a difficulty of 11, a total of 5
  // misses and 6 finds it.
  const int r = roll(10) + player.skill_perception;
  if (e->trap_difficulty / 2 < r) {
    print("You find a trap!\n");
    burglary.trap_found_in_garden = 2;
    if (const int kind = set_trap_kind(); kind >= 0) print(trap_name_lines[kind]);
    crime_links().set_perception_reference(e->trap_difficulty / 2);
    crime_links().train_perception();
  } else {
    print("You search the area but find nothing of interest.\n");
  }
}

void disarm_garden_trap() {
  if (burglary.trap_found_in_garden != 2) {
    print("You have not found any trap yet.\n");
    return;
  }
  print("You attempt to disarm the trap.");
  calendar.clock_minutes += 5;
  dots(threshold_dots(player.skill_disarm, {200, 150, 100, 50}, 3));
  GardenEntry* e = entry();
  if (!e) return;
  // Against a difficulty of 10, a total of 11 or more disarms, 5 to 10 fails harmlessly, and 4 or
  // less sets the trap off.
  const int r = roll(10) + static_cast<int>(guilds.rogue_rank) + player.skill_disarm / 3;
  const int d = e->trap_difficulty;
  if (r > d) {
    print(dye_green("Success! "), "You successfully disarm the trap.\n");
    // The training reference holds the trap's difficulty while train_disarm runs and is put back
    // to 1 afterwards, so these calls must keep their order.
    set_training("disarm", d);
    crime_links().train_disarm();
    e->trap_difficulty = 1;
    e->trap_armed = 0;
    set_training("disarm", 1);
  } else if (r < d / 2) {
    print(dye_red("Failure! "), "You fail to disarm the trap and trigger it!\n");
    // The trap counts as unfound again, so another attempt at disarming needs a new search first.
    burglary.trap_found_in_garden = 1;
    trigger_entry_trap();
  } else {
    print(dye_yellow("Failure! "), "You fail to disarm the trap but do not trigger it.\n");
  }
}

void pick_entry_command(std::string_view name) {
  if (lockpick_available() == 1) {
    print("You have no lockpick.\n");
    return;
  }
  if (crime_links().movement_speed() >= 2) {
    print("You can't pick anything whilst mounted on something\n");
    return;
  }
  int named = -1;
  // An entry has to match by name and have its flag at 2 to be picked.
  for (int i = 0; i < entry_count; ++i)
    if (entry_name(i) == name && burglary.entries[i].flag == 2) named = i;
  if (named < 0) {
    print("There is no ", name, " to pick.\n");
    return;
  }
  GardenEntry& e = burglary.entries[named];
  // The difficulty is rolled afresh for each attempt that gets this far, and before the trap
  // check, so a queued die is used here even when the trap then goes off.
  e.lock_difficulty = lock_bands[named] + roll(4);
  GardenEntry* current = entry();
  // An armed trap ends the attempt before the clock moves or the lock is tried.
  if (current && current->trap_armed == 2) {
    print("You trigger a trap!\n");
    trigger_entry_trap();
    return;
  }
  int pick_roll = roll(12);
  pick_roll += lockpick_tier_bonus();
  // A lockpick skill of 30 adds 10 to a roll of 0 to 11, so 21 at best before the tier and
  // dexterity bonuses.
  pick_roll += player.skill_lockpick / 3 + player.dex_bonus;
  if (world.gm_mode == 1) pick_roll += 100;
  print("You attempt to pick the lock on the ", name, ".");
  calendar.clock_minutes += 3;
  dots(threshold_dots(player.skill_lockpick, {200, 160, 120, 80, 40}, 2));
  // A total equal to the difficulty fails.
  if (current && current->lock_difficulty < pick_roll) {
    print("Click! You successfully pick the lock on the ", name, ".\n");
    current->locked = 1;
    set_training("lockpick", current->lock_difficulty);
    crime_links().train_lockpick();
  } else {
    print("You fail to pick the lock on the ", name, ".\n");
  }
}

bool garden_net_holds() { return burglary.net_turns_left > 0; }

// Counts down without checking first, so call it while garden_net_holds is true. The garden event
// runs on the freeing turn as well.
void escape_net() {
  print("You wriggle to move, but can't escape.\n");
  crime_links().set_held_turns(burglary.net_turns_left - 1);
  burglary.net_turns_left -= 1;
  calendar.clock_minutes += 2;
  garden_creature_triggered();
  if (burglary.net_turns_left > 0) return;
  print("You manage to break free of the net.\n");
  // Takes the net out of the kinds that set_trap_kind can return.
  burglary.trap_flags[net] = 1;
}

// While turns are left, a call just rings and lowers the count: with 3 left, three calls ring and
// the fourth brings the watchman. From then on, further calls report the crime again.
void night_watchman_arrives() {
  if (burglary.alarm_turns_left > 0) {
    print("The alarm trap is still active, you hear a loud ringing sound.\n");
    burglary.alarm_turns_left -= 1;
    return;
  }
  print("A night watchman has arrived on the scene!\n");
  for (TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == "night watchman") {
      t.townsfolk_room = world.location;
      break;
    }
  // The severity has to be in place before add_crime is called.
  wanted_levels.crime_severity = 12;
  add_crime();
}

namespace {

// The text after the command's prefix is the entry's name. A refused attempt is reported as done
// too, since its message has been printed.
RowResult pick_row(const ChainMatch& m) {
  pick_entry_command(m.rest);
  return RowResult::done;
}

const CommandBinding bind_pick_entry("pick_", pick_row);

}  // namespace
