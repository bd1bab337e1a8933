// Lockpicking: the one roll of the cabinet, the old cellar hatch and the mausoleum door, the lockpick's bonus,
// wear and snapping, and the summoned shadow that stands in for a lockpick; and the five room traps.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "commands/command_registry.h"
#include "crime/burglary.h"
#include "crime/chests.h"
#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/lockpicking.h"
#include "crime/search.h"
#include "crime/waits.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Opens locks and disarms room traps by rolling against a difficulty. The pick handlers make their
// own checks and spend game time, then pass a LockRow and a difficulty to pick_roll(), which sums
// the player's bonuses, uses up a lockpick's durability or a shadow charge, waits, and returns
// whether the lock opened; the handler then records the open state. `lockpick1` carries the
// lockpick in use from lockpick_tier_bonus() to lockpick_snaps(), so the bonus has to be taken
// before shadow_helper() runs. Flags and training values are reached by name through pointers that
// are tested for null before use.
int roll(int n) { return platform::rand() % n; }

int* linked_value(std::string_view name) { return crime_links().room_flag(name); }
int shadow_charges() {
  const int* c = linked_value("shadow_helper_charges");
  return c ? *c : 0;
}
void set_training_value(std::string_view skill, int value) {
  if (int* v = crime_links().training_value(skill)) *v = value;
}
bool held(const LockpickRecord& l) { return l.location == "in main hand" || l.location == "in off hand"; }

// Goes by the records' locations and takes the first match in pool order, so with a lockpick in
// each hand the bonus, the wear and the snapping all fall on the same one.
LockpickRecord* held_lockpick() {
  for (LockpickRecord& l : lockpicks)
    if (held(l)) return &l;
  return nullptr;
}

// Goes by the names in the player's hands, while held_lockpick() goes by the records. The two have
// to agree: a name without a matching record passes this check, yet lockpick_tier_bonus() then
// takes a shadow charge and adds nothing.
bool lockpick_in_hand_by_name() {
  for (std::string_view name : {"simple lockpick", "apprentice lockpick", "master lockpick"})
    if (player.main_hand == name || player.off_hand == name) return true;
  return false;
}

// The sides of the wear roll, which starts at 0: a master lockpick loses 0 to 2 durability per
// pick, an apprentice one 0 to 3, any other 0 to 4.
int wear_sides(const LockpickRecord& l) {
  if (l.name == "master lockpick") return 3;
  if (l.name == "apprentice lockpick") return 4;
  return 5;
}

// One lock the shared roll opens.
struct LockRow {
  std::string_view name;
  // The roll runs from 0 to sides - 1, so 8 gives 0 to 7.
  int sides;               // R
  bool dex_and_seat;       // the dexterity and sitting bonuses count
  bool rogue_full_armour;  // others count half their armour
  int timer_sides;
  int timer_base;
  std::string_view success;
  std::string_view failure;
  bool step_debug = false;  // the chest shows its roll before and after the lockpick and against its target
};

// clang-format off
constexpr LockRow chest_lock{"chest", 10, true, false, 7, 2, "Click! You manage to unlock the chest.\n",
                             "You fiddle with the chest but are unable to unlock it.\n", true};
constexpr LockRow cabinet_lock{"cabinet", 8, true, false, 7, 2, "Click! You manage to unlock the cabinet.\n",
                               "You fiddle with the cabinet but are unable to unlock it.\n"};
constexpr LockRow cellar_lock{"cellar", 8, false, true, 7, 2, "Click! You manage to unlock the old cellar hatch.\n",
                              "You fiddle with the old cellar door but are unable to unlock it.\n"};
constexpr LockRow mausoleum_lock{"mausoleum", 10, false, true, 8, 0, "Click! You manage to unlock the mausoleom door.\n",
                                 "You fiddle with the mausoleom door but are unable to unlock it.\n"};
// clang-format on

int armour_term(const LockRow& lock) {
  // The result is added to the target, so a higher armour value makes the lock harder. With armour
  // 9, the cellar and mausoleum count 9 for a Rogue and 4 for any other class, as the halving
  // drops the remainder.
  if (!lock.rogue_full_armour || player.class_name == "Rogue") return player.armour;
  return player.armour / 2;
}

void lock_timer(const LockRow& lock) {
  // For the cabinet the roll and base give 2 to 8 seconds; skill 24 takes off 3, leaving -1 to 5,
  // and the floor turns that into 2 to 5. The floor also covers the mausoleum's base of 0.
  const int n = std::max(2, roll(lock.timer_sides) + lock.timer_base - player.skill_lockpick / 8);
  counted_wait(n, " seconds to pick the lock");
}

void debug_line(int r, int difficulty) {
  if (world.gm_mode == 1) print("rng lockpick success = ", r, " chest lock difficulty = ", difficulty, "\n");
}

// Steps 4 to 11 of a pick: true when the lock opened.
bool pick_roll(const LockRow& lock, int difficulty, bool sitting) {
  int r = roll(lock.sides);
  if (player.class_name == "Rogue") r += static_cast<int>(guilds.rogue_rank);
  r += player.skill_lockpick / 3;
  if (lock.dex_and_seat) r += player.dex_bonus;
  const bool debug = world.gm_mode == 1 && lock.step_debug;
  if (debug) print(dye_purple("rng lockpick success BEFORE lockpick = " + std::to_string(r) + "\n"));
  // lockpick_tier_bonus() sets this only when a lockpick is held. Without the reset, a pick done
  // by the shadow would print the quality of an earlier lockpick.
  lockpick1 = nullptr;
  // Durability or a charge is spent here, before the outcome is known, so a failed pick costs as
  // much as a successful one.
  r += lockpick_tier_bonus();
  if (debug && lockpick1) print("lockpick quality = ", lockpick1->quality, "\n");
  if (debug) print("rng lockpick success AFTER lockpick = ", r, "\n");
  // Added after the AFTER line is printed, so the final debug line can show a roll one higher.
  if (lock.dex_and_seat && sitting) r += 1;
  lock_timer(lock);
  const int target = difficulty + armour_term(lock);
  if (debug) print("rng lockpick success = ", r, " lockpick failure chance = ", target, "\n");
  // A tie fails. Example: the mausoleum's 14 with a halved armour of 4 makes a target of 18; a
  // roll of 5, 7 from skill 21 and 10 from a master lockpick make 22, which opens it, while a
  // total of 18 would not.
  const bool opened = target < r;
  if (opened) {
    print(lock.success);
    // Set before train_lockpick() is called, and only on success; disarm_room_trap() sets its own
    // value before the roll, so there a failure leaves it behind too.
    set_training_value("lockpick", difficulty);
    crime_links().train_lockpick();
  } else {
    print(lock.failure);
  }
  if (!lock.step_debug) debug_line(r, difficulty);
  // Runs on success and failure alike, since either may have worn out the lockpick or used the
  // last charge.
  shadow_helper();
  if (world.gm_mode == 1) {
    if (const LockpickRecord* simple = find_by_id(lockpicks, "simple lockpick 1a"))
      print("lockpick durability = ", simple->durability, "\n");
  }
  return opened;
}

bool sitting_now() { return crime_links().sitting_or_kneeling(); }

void pick_station_cabinet() {
  if (lockpick_available() == 1) {
    print("You have no lockpick.\n");
    return;
  }
  if (station_cabinet_lock.location != world.location) {
    print("The station cabinet is not here.\n");
    return;
  }
  calendar.clock_seconds += roll(15) + 15;
  // A lock value of 1 or less means open, which is why a successful pick stores 1. The time above
  // is already spent when this check fails.
  if (station_cabinet_lock.lock <= 1) {
    print("The cabinet is not locked.\n");
    return;
  }
  if (pick_roll(cabinet_lock, station_cabinet_lock.lock, sitting_now())) station_cabinet_lock.lock = 1;
}

}  // namespace

// A trapped chest goes off at the first touch of the pick and stays armed.
void pick_chest_lock() {
  calendar.clock_seconds += roll(15) + 15;
  // `chest1` has to point at a chest before the call; it is not tested here.
  ChestRecord& c = *chest1;
  if (c.trap_kind > 1) {
    print("The chest is trapped and you just triggered it.\n");
    set_off_chest_trap(c);
  }
  if (c.lock <= 1) {
    print("The chest is not locked.\n");
    return;
  }
  if (pick_roll(chest_lock, c.lock, sitting_now())) c.lock = 1;
}

namespace {

void pick_cellar_door() {
  if (world.location != "ruintower room1") {
    print("There is no cellar door here.\n");
    return;
  }
  if (!lockpick_in_hand_by_name() && shadow_charges() <= 0) {
    print("You need a lockpick in your main hand to pick the cellar lock.\n");
    return;
  }
  calendar.clock_seconds += roll(15) + 15;
  if (pick_roll(cellar_lock, 5, false))
    if (int* hatch = linked_value("cellar_hatch_unlocked")) *hatch = 2;
}

void pick_mausoleum_door() {
  // The spelling has to match the location string exactly, here and in at_esu_cemetery(); changing
  // one place alone makes the comparison fail.
  if (world.location != "esu trading post - esu cemetry") {
    print("There is no mausoleum door here.\n");
    return;
  }
  int* door = linked_value("mausoleum_door_open");
  if (door && *door == 2) {
    print("The mausoleum door is already unlocked.\n");
    return;
  }
  if (!lockpick_in_hand_by_name() && shadow_charges() <= 0) {
    print("You need a lockpick in one of your hands to pick the mausoleom door.\n");
    return;
  }
  calendar.clock_seconds += roll(15) + 15;
  if (pick_roll(mausoleum_lock, 14, false) && door) *door = 2;
}

struct RoomTrapRow {
  std::string_view room;
  std::string_view found_flag;
  std::string_view disarmed_flag;
  int difficulty;
  int seconds_sides;
  std::string_view success;
};
constexpr auto room_traps = std::to_array<RoomTrapRow>({
    {"temporal control room entry", "temporal_trap_found", "temporal_trap_disarmed", 2, 3,
     "You have successfully disarmed the temporal trap.\n"},
    {"security junction", "security_trap_found", "security_trap_disarmed", 3, 4,
     "You have successfully disarmed the security trap.\n"},
    {"second hallway", "hallway_trap_found", "hallway_trap_disarmed", 1, 3,
     "You have successfully disarmed the hallway trap.\n"},
    {"paradox junction", "paradox_trap_found", "paradox_trap_disarmed", 1, 4,
     "You have successfully disarmed the paradox trap.\n"},
    {"old water mill", "mill_trap_found", "mill_trap_disarmed", 4, 4,
     "You have successfully disarmed the old water mill trap.\n"},
});

// An unknown flag counts as not having the value. For the found and disarmed flags, 2 is the value
// that means yes.
bool flag_is(std::string_view name, int value) {
  const int* f = search_flag(name);
  return f && *f == value;
}

RowResult pick_cabinet_row(const ChainMatch&) {
  pick_station_cabinet();
  return RowResult::done;
}
RowResult pick_cellar_row(const ChainMatch&) {
  pick_cellar_door();
  return RowResult::done;
}
RowResult pick_mausoleum_row(const ChainMatch&) {
  pick_mausoleum_door();
  return RowResult::done;
}
RowResult disarm_trap_row(const ChainMatch&) {
  if (world.location == "garden1") {
    disarm_garden_trap();
  } else {
    disarm_room_trap();
  }
  return RowResult::done;
}

bool in_cabinet_room() { return world.location == "corridor of secrets"; }
bool in_ruined_tower() { return world.location == "ruintower room1"; }
bool at_esu_cemetery() { return world.location == "esu trading post - esu cemetry"; }

const CommandBinding bind_pick_cabinet("pick_cabinet", pick_cabinet_row, in_cabinet_room);
const CommandBinding bind_pick_cellar("pick_old_cellar", pick_cellar_row, in_ruined_tower);
const CommandBinding bind_pick_mausoleum("pick_mausoleum", pick_mausoleum_row, at_esu_cemetery);
// No room condition is passed here, unlike the three above; the handler itself chooses between the
// garden trap and the room traps.
const CommandBinding bind_disarm_trap("disarm_trap", disarm_trap_row);

}  // namespace

// Callers compare with 1 to detect that nothing is available, so turning this into a bool would
// reverse their meaning.
int lockpick_available() { return lockpick_in_hand_by_name() || shadow_charges() > 0 ? 2 : 1; }

int lockpick_tier_bonus() {
  LockpickRecord* l = held_lockpick();
  if (!l) {
    if (int* charges = linked_value("shadow_helper_charges")) *charges -= 1;
    return 0;
  }
  lockpick1 = l;
  // Durability may drop to zero or below here, and the quality still counts in full for this pick;
  // the snap follows in lockpick_snaps().
  l->durability -= roll(wear_sides(*l));
  return l->quality;
}

void lockpick_snaps() {
  if (!lockpick1 || lockpick1->durability > 0) return;
  print("Your lockpick has snapped!\n");
  // The hand is chosen from the record's location, so it has to be cleared before the location is
  // overwritten. Any location other than the main hand is taken as the off hand.
  if (lockpick1->location == "in main hand") clear_main_hand();
  else clear_off_hand();
  lockpick1->location = "nowhere";
  lockpick1 = nullptr;
}

void shadow_helper() {
  if (LockpickRecord* l = held_lockpick()) {
    lockpick1 = l;
    lockpick_snaps();
    return;
  }
  if (shadow_charges() != 0) return;
  print("The shadow dissipates into the air, you will need to summon another.\n");
  // The mage rank comes off the lockpick skill when the shadow ends, never below zero: with rank
  // 3, skill 7 becomes 4 and skill 2 becomes 0.
  player.skill_lockpick = std::max(0, player.skill_lockpick - static_cast<int>(guilds.mage_rank));
}

void disarm_room_trap() {
  if (world.dark_room == "yes" && world.light == "none") {
    print("It is too dark to disarm anything.\n");
    return;
  }
  // A trap that has not been found gives the same message as a room without one.
  const auto row = std::find_if(room_traps.begin(), room_traps.end(), [](const RoomTrapRow& r) {
    return r.room == world.location && flag_is(r.found_flag, 2);
  });
  if (row == room_traps.end()) {
    print("There are no traps here.\n");
    return;
  }
  calendar.clock_minutes += roll(4) + 2;
  const int n = roll(row->seconds_sides) + 2;
  counted_wait(n, " seconds to disarm");
  set_training_value("disarm", row->difficulty);
  // The roll gives 0 to 5 and a tie succeeds, unlike a lock. With no skill or wisdom bonus, the
  // mill's difficulty of 4 is met by a 4 or a 5, two faces in six.
  const int r = roll(6) + player.skill_disarm + player.wis_bonus;
  if (r < row->difficulty) {
    print("You have failed to disarm the trap.\n");
    return;
  }
  print(row->success);
  if (int* disarmed = search_flag(row->disarmed_flag)) *disarmed = 2;
  crime_links().train_disarm();
}
