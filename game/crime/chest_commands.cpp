// The chest commands: searching a chest for traps, disarming, picking and opening it, and Old Ernie's chest service.
#include <array>
#include <string>
#include <string_view>

#include "commands/command_registry.h"
#include "crime/chests.h"
#include "crime/crime_links.h"
#include "crime/lockpicking.h"
#include "crime/waits.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guards.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/player.h"

namespace {

int roll(int n) { return platform::rand() % n; }

// A chest kind's commands: its not-here texts and Old Ernie's price.
struct ChestCommandRow {
  std::string_view kind;
  std::string_view search_missing;
  std::string_view disarm_missing;
  int ernie_price;
};

constexpr auto chest_command_rows = std::to_array<ChestCommandRow>({
    {"old oak chest", "There is no old oak chest here.\n", "There is no old oak chest here to disarm.\n", 30},
    {"worn chest", "There is no worn chest here.\n", "There is no worn chest here to disarm.\n", 35},
    {"rusty chest", "There is no rusty chest here.\n", "There is no rusty chest here to disarm.\n", 40},
    {"tarnished chest", "There is no tarnished chest here.\n", "There is no tarnished chest here to disarm.\n", 45},
    {"dented chest", "There is no dented chest here.\n", "There is no dented chest here to disarm.\n", 50},
    {"iron banded chest", "There is no ironbanded chest here.\n", "There is no iron banded chest here to disarm.\n",
     60},
});

// The row of a command row's id ("pick_iron_banded_chest" -> "iron banded chest").
const ChestCommandRow* row_of(const ChainMatch& m) {
  std::string id(m.row->id);
  for (char& c : id)
    if (c == '_') c = ' ';
  for (const ChestCommandRow& row : chest_command_rows)
    if (id.ends_with(row.kind)) return &row;
  return nullptr;
}

bool held(const ChestRecord& c) { return c.location == "in main hand" || c.location == "in off hand"; }

// The kind's first record here or in a hand becomes `chest1`.
ChestRecord* find_chest(std::string_view kind) {
  // Up to three records exist per kind. The lowest letter that fits is taken, whether it lies in
  // the room or is held.
  for (int letter = 0; letter < 3; ++letter) {
    ChestRecord* c = find_by_id(chests, kind_instance_id(kind, letter));
    if (c && (c->location == world.location || held(*c))) return chest1 = c;
  }
  return nullptr;
}

// Both conditions must hold: a dark room and no light. It prints the refusal itself, so callers
// just stop.
bool too_dark() {
  if (world.dark_room != "yes" || world.light != "none") return false;
  print("It is too dark to disarm anything.\n");
  return true;
}

// A skill name without a training value gives null and is passed over.
void set_training(std::string_view skill, int value) {
  if (int* v = crime_links().training_value(skill)) *v = value;
}

// Needs chest1 set, which on_chest does. The trap is found when r reaches trap_difficulty - 2. For
// difficulty 14 that is 12: a roll of 5 with perception 8, disarm 4, wisdom bonus 2 and dexterity
// bonus 1 gives 5 + 4 + 1 + 1 + 1 = 12 and finds it, while a roll of 4 finds nothing.
void search_chest_for_traps() {
  ChestRecord& c = *chest1;
  if (c.trap_found == 2) {
    print("You have already found the trap on this chest.\n");
    return;
  }
  const int r =
      roll(10) + player.skill_perception / 2 + player.skill_disarm / 4 + player.wis_bonus / 2 + player.dex_bonus;
  chest_state.trap_search_roll = r;
  if (world.gm_mode == 1)
    print(dye_light_purple("trap search = " + std::to_string(r) +
                           " | trap/search difficulty  = " + std::to_string(c.trap_difficulty) + "\n"));
  calendar.clock_minutes += roll(4) + 2;
  print("You search the ", dye_yellow(c.name), " and discover\n");
  // n is 2 to 5, so the n - 2 passed to timed_pause below cannot go negative.
  const int n = roll(4) + 2;
  print(n, " seconds to search the chest");
  dots(2, ".");
  timed_pause(n - 2);
  if (r < c.trap_difficulty - 2) {
    print(" nothing.\n");
    return;
  }
  print(chest_trap_found_text(c.trap_kind));
  // The roll is kept on the chest only after a find, and disarm_chest adds it to its own, so a
  // good search makes disarming easier.
  c.trap_search_roll = chest_state.trap_search_roll;
  // The reference is the threshold just reached, and is set before the training call.
  crime_links().set_perception_reference(c.trap_difficulty - 2);
  crime_links().train_perception();
  c.trap_found = 2;
}

// A trap_kind of 1 or less means no trap. The total must beat the difficulty outright: with 12
// kept from the search and disarm skill 3, a die of 1 gives 14 and fails against 14, while 2 gives
// 15 and succeeds. No earlier find is demanded.
void disarm_chest() {
  ChestRecord& c = *chest1;
  if (c.trap_kind <= 1) {
    print("The chest has no trap.\n");
    return;
  }
  const int die = roll(8);
  const int r = die + c.trap_search_roll + player.skill_disarm / 3;
  if (world.gm_mode == 1) {
    print(dye_purple("rng disarm roll = " + std::to_string(die) +
                     " trap search = " + std::to_string(c.trap_search_roll) + "\n"));
    print(dye_purple("rng disarm roll = " + std::to_string(r) +
                     " chest trap difficulty = " + std::to_string(c.trap_difficulty) + "\n"));
  }
  calendar.clock_minutes += roll(4) + 2;
  counted_wait(roll(4) + 2, " seconds to disarm");
  if (c.trap_difficulty < r) {
    print("Well done you disarmed the trap.\n");
    // Must read trap_kind before it is set to 1 below, since the kind of trap is the value handed
    // to the training.
    set_training("disarm", c.trap_kind);
    crime_links().train_disarm();
    c.trap_kind = 1;
    return;
  }
  print("You failed at disarming the trap.\n");
  platform::console().wait_key();
  // Half of the failures end here with the trap still set, so the player can try again.
  if (roll(2) != 1) return;
  print(dye_light_red("The trap went off!\n"));
  set_off_chest_trap(c);
}

// Opening hands out the contents once; the record goes back to nowhere, fresh for its next spawn.
void open_chest() {
  ChestRecord& c = *chest1;
  calendar.clock_seconds += 20;
  // The trap is checked before the lock, so a chest that turns out to be locked still springs its
  // trap.
  if (c.trap_kind > 1) {
    print("The chest is trapped and you just triggered it.\n");
    set_off_chest_trap(c);
  }
  // A lock of 1 is open. Returning here leaves the contents, the hands and the record's place
  // untouched.
  if (c.lock > 1) {
    print("The chest is locked.\n");
    if (world.help_text == 2)
      print(dye_grey("You need a lockpick in your hand and then "), dye_yellow("pick " + c.name), dye_grey(".\n"));
    return;
  }
  print("You open the ", c.name, " and find ..\n");
  platform::console().wait_key();
  chest_contents(c.name);
  c.trap_search_roll = 1;
  chest_state.trap_search_roll = 1;
  c.trap_found = 1;
  // The location tells which hand holds the chest, so the hands must be cleared before it is
  // overwritten.
  if (c.location == "in main hand") clear_main_hand();
  if (c.location == "in off hand") clear_off_hand();
  c.location = "nowhere";
}

// The command's chest of the row's kind becomes `chest1` and the action runs on it; else the not-here text.
RowResult on_chest(const ChainMatch& m, std::string_view missing, void (*action)()) {
  // Actions use chest1 without a check, so they may run only after find_chest has succeeded.
  if (!find_chest(row_of(m)->kind)) {
    print(missing);
    return RowResult::done;
  }
  action();
  return RowResult::done;
}

RowResult search_row(const ChainMatch& m) {
  if (too_dark()) return RowResult::done;
  return on_chest(m, row_of(m)->search_missing, search_chest_for_traps);
}

RowResult disarm_row(const ChainMatch& m) {
  if (too_dark()) return RowResult::done;
  return on_chest(m, row_of(m)->disarm_missing, disarm_chest);
}

RowResult pick_row(const ChainMatch& m) {
  // A result of 1 means no lockpick. This comes before the search for the chest, so it is the
  // message shown when both are lacking.
  if (lockpick_available() == 1) {
    print("You have no lockpick.\n");
    return RowResult::done;
  }
  return on_chest(m, "The chest is not here.\n", pick_chest_lock);
}

RowResult open_row(const ChainMatch& m) {
  return on_chest(m, "You have no lockpick, or the chest is not here.\n", open_chest);
}

void ernie_says(std::string_view text) { print(dye_light_aqua("Old Ernie replies: "), text); }

// 2 when the player takes Old Ernie's price for `chest1`.
int ernie_price(std::uint64_t price) {
  const ChestRecord& c = *chest1;
  if (c.trap_kind <= 1 && c.lock <= 1) {
    ernie_says("This is not trapped or locked. And he hands it back to you.\n");
    return 1;
  }
  ernie_says("That will cost you " + std::to_string(price) + " satoshi for me ta sort it out.\n");
  print(dye_grey("You can reply "), dye_yellow("yes"), dye_grey(" or "), dye_yellow("no"), dye_grey(".\n"));
  return crime_links().player_said() == "yes" ? 2 : 1;
}

// Sets lock and trap to 1, the values open_chest and disarm_chest take as open and harmless.
void ernie_clears_chest() {
  print(
      "Old Ernie fiddles with the chest and disarms any traps, and then \n"
      "he pulls out a master lockpick and sets about picking the chest");
  dots(3);
  print("Click, success! He hands the chest back to you.\n");
  chest1->lock = 1;
  chest1->trap_kind = 1;
}

// Every held chest is priced in turn; the last one accepted is the one paid for and cleared.
void ernie_chest_service() {
  bool any = false;
  std::uint64_t price = 0;
  for (const ChestCommandRow& row : chest_command_rows) {
    for (int letter = 0; letter < 3; ++letter) {
      ChestRecord* c = find_by_id(chests, kind_instance_id(row.kind, letter));
      if (c == nullptr || !held(*c)) continue;
      any = true;
      // Set before the price is asked, because ernie_price judges the chest through chest1 and not
      // through an argument.
      chest1 = c;
      price = static_cast<std::uint64_t>(row.ernie_price);
      // Nothing has been paid or changed yet, so stopping here needs no undoing.
      if (ernie_price(price) != 2) {
        ernie_says("Maybe another time yup.\n");
        return;
      }
    }
  }
  if (!any) {
    print("You need to hold a chest in one of your hands.\n");
    return;
  }
  // Checked before pay_money; having exactly the price is enough.
  if (player.satoshi < price) {
    print("You do not have enough satoshi.\n");
    return;
  }
  pay_money(price);
  ernie_clears_chest();
}

RowResult ernie_row(const ChainMatch&) {
  ernie_chest_service();
  return RowResult::done;
}

bool at_the_inn() { return world.location == "thornwick inn"; }

struct VerbBinding {
  std::string_view verb;
  CommandAction action;
};
// Each verb keeps its trailing underscore, so that joining "open_" and "worn_chest" gives the
// command id.
constexpr std::array<VerbBinding, 4> verbs{
    {{"search_", search_row}, {"disarm_", disarm_row}, {"pick_", pick_row}, {"open_", open_row}}};

// The flag exists only so that its initialiser runs during static initialisation. It binds four
// verbs for six kinds, 24 commands; the tables it reads are constexpr and therefore ready by then.
// Turning spaces into underscores is the reverse of what row_of does, and the two must stay
// matched.
const bool chest_rows_bound = [] {
  for (const VerbBinding& v : verbs)
    for (const ChestCommandRow& row : chest_command_rows) {
      std::string id(row.kind);
      for (char& c : id)
        if (c == ' ') c = '_';
      bind_command(std::string(v.verb) + id, v.action);
    }
  return true;
}();
// Bound apart from the loop because it works only at the inn and names no kind; ernie_row ignores
// the match and never calls row_of.
const CommandBinding bind_ernie("pick_my_chest", ernie_row, at_the_inn);

}  // namespace
