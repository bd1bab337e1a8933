// The repair table, one row per repairable kind, the smith's three places, and the blaster recharges.
#include "items/repair.h"

#include <array>
#include <cstdint>
#include <string>

#include "commands/command_registry.h"
#include "locations/locations_state.h"
#include "people/speech.h"
#include "platform/console.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"

// Repairs held gear for satoshi and recharges two blasters. A repair request passes the place
// checks, is matched to a row by name, and the row's category selects the pool in which the held
// instance is sought. The price and minutes are then worked out into repair_state, which the
// prompt and the timing text read, so they must be set before those are printed. Recharging
// follows a separate path driven by a constant entry for each blaster. Both paths take satoshi
// only after a "yes" and a check of the purse, and both add to the game clock.
BRV_STATE(RepairState, repair_state)

namespace {

// Selects the pool and the current pointer that repair_row hands on.
enum class Category { weapon, armour, shield };

// The name serves twice: repair_command compares it with the requested item, and held_of_kind adds
// a letter to it to form an instance id.
struct RepairRow {
  std::string_view name;
  Category category;
  int discount;  // taken off below 90 durability
};

// The array size is written out, so it has to grow with each added row. Names are compared whole,
// so "dagger" does not match "rusty dagger" and the order of rows does not matter.
constexpr std::array<RepairRow, 65> repair_rows{{
    {"dagger", Category::weapon, 15},
    {"rusty dagger", Category::weapon, 15},
    {"mithril dagger", Category::weapon, 15},
    {"longsword", Category::weapon, 0},
    {"elven longsword", Category::weapon, 0},
    {"electrified longsword", Category::weapon, 0},
    {"hand axe", Category::weapon, 0},
    {"war axe", Category::weapon, 0},
    {"dwarven greataxe", Category::weapon, 0},
    {"spear", Category::weapon, 0},
    {"adamantine spear", Category::weapon, 0},
    {"quarterstaff", Category::weapon, 0},
    {"mage staff", Category::weapon, 0},
    {"shortbow", Category::weapon, 0},
    {"longbow", Category::weapon, 0},
    {"light crossbow", Category::weapon, 0},
    {"heavy crossbow", Category::weapon, 0},
    {"blaster", Category::weapon, 0},
    {"heavy blaster", Category::weapon, 0},
    {"farming tools", Category::weapon, 0},
    {"light body suit", Category::armour, 0},
    {"heavy body suit", Category::armour, 0},
    {"light phase helm", Category::armour, 0},
    {"heavy phase helm", Category::armour, 0},
    {"leather armour", Category::armour, 30},
    {"studded leather armour", Category::armour, 30},
    {"chainmail armour", Category::armour, 0},
    {"scale mail armour", Category::armour, 0},
    {"plate mail armour", Category::armour, 0},
    {"full plate armour", Category::armour, 0},
    {"dwarven full plate armour", Category::armour, 0},
    {"elven leather armour", Category::armour, 0},
    {"mithril armour", Category::armour, 0},
    {"adamantine armour", Category::armour, 0},
    {"dragonplate armour", Category::armour, 0},
    {"leather helm", Category::armour, 0},
    {"studded leather helm", Category::armour, 0},
    {"chainmail coif", Category::armour, 0},
    {"scale mail helm", Category::armour, 0},
    {"plate mail helm", Category::armour, 0},
    {"full plate helm", Category::armour, 0},
    {"dwarven full plate helm", Category::armour, 0},
    {"elven leather helm", Category::armour, 0},
    {"mithril helm", Category::armour, 0},
    {"adamantine helm", Category::armour, 0},
    {"dragonplate helm", Category::armour, 0},
    {"leather gloves", Category::armour, 0},
    {"studded leather gloves", Category::armour, 0},
    {"chainmail gloves", Category::armour, 0},
    {"scale mail gloves", Category::armour, 0},
    {"plate mail gauntlets", Category::armour, 0},
    {"full plate gauntlets", Category::armour, 0},
    {"dwarven full plate gauntlets", Category::armour, 0},
    {"elven leather gloves", Category::armour, 0},
    {"mithril gloves", Category::armour, 0},
    {"adamantine gauntlets", Category::armour, 0},
    {"dragonplate gauntlets", Category::armour, 0},
    {"wooden buckler", Category::shield, 0},
    {"steel buckler", Category::shield, 0},
    {"mithril buckler", Category::shield, 0},
    {"dwarven buckler", Category::shield, 0},
    {"oak kite shield", Category::shield, 0},
    {"steel kite shield", Category::shield, 0},
    {"adamantine kite shield", Category::shield, 0},
    {"dragonscale kite shield", Category::shield, 0},
}};

// Where the work is done, which decides who speaks.
enum class Place { armoury, thornwick, elsewhere };

// The armoury is tested first and so wins whatever zone it belongs to.
Place place() {
  if (world.location == "armoury") return Place::armoury;
  if (world.zone == "thornwick village") return Place::thornwick;
  return Place::elsewhere;
}

// One number is printed twice, since each game minute of work is also one real second of waiting.
void repair_cost_prompt() {
  const RepairState& r = repair_state;
  print(dye_grey("It will cost "), r.repair_cost, dye_grey(" satoshi to repair this item.\n"),
        dye_grey("And it will take "), r.repair_minutes, dye_grey(" seconds to repair and "), r.repair_minutes,
        dye_grey(" minutes ingame time.\n"), dye_grey("Do you wish to continue repairs? Type "), dye_yellow("yes"),
        dye_grey(" or "), dye_yellow("no"), dye_grey(".\n"), dye_purple(">"));
}

// What each place says as the item is handed over and given back: the text before and after its name.
struct PlaceTexts {
  std::string_view handover_before, handover_after, return_before, return_after;
};

// The rows stand in the order of the Place enumerators, because texts_here uses the enumerator's
// value as the index. A new place needs its row at the same position.
constexpr std::array<PlaceTexts, 3> place_texts{{
    {"You place your ", " on a table next to the repair bot.\n",
     "The repair bot beeps a few beeps at you and an electronic arm hands your repaired ", " to you.\n"},
    {"Mara takes your ", " from you and starts work on it.\n", "Mara hands you your ", ", fully repaired.\n"},
    {"You place the ", " on a work table in front of you as you wait patiently.\n", "The blacksmith hands you your ",
     ", fully repaired.\n"},
}};

const PlaceTexts& texts_here() { return place_texts[static_cast<std::size_t>(place())]; }

void repair_handover_text(std::string_view item) {
  print(texts_here().handover_before, item, texts_here().handover_after);
}

// Only the real wait happens here; repair_item moves the game clock after the item has been
// returned.
void repair_timing() {
  const int m = repair_state.repair_minutes;
  print(dye_grey("The repairs take "), m, dye_grey(" seconds to complete.\n"), dye_grey("In that time, "), m,
        dye_grey(" minutes will have passed ingame.\n"));
  timed_pause(m);
}

void repair_return_text(std::string_view item) { print(texts_here().return_before, item, texts_here().return_after); }

// Prices the work, asks, and then carries it out. A leather armour worth 700 at durability 80 of
// 100 needs 20 minutes and costs 700 / 7 + 20 = 120, less the discount of 30, so 90 satoshi. Every
// refusal returns before satoshi, durability or the clock is touched.
template <class Record>
void repair_item(Record& item, const RepairRow& row) {
  if (item.durability == item.max_durability) {
    print("The ", item.name, " does not need repairs.\n");
    return;
  }
  RepairState& r = repair_state;
  // One minute for each missing point of durability, and the same number is added to the price
  // below.
  r.repair_minutes = item.max_durability - item.durability;
  r.repair_cost = item.value / 7 + r.repair_minutes;
  // At exactly 90 durability the full price applies.
  if (row.discount > 0 && item.durability < 90) r.repair_cost -= row.discount;
  // A discount larger than the price makes the work free, never a payment to the player.
  if (r.repair_cost < 0) r.repair_cost = 0;
  repair_cost_prompt();
  const std::string answer = platform::console().read_line();
  // The purse is compared before the answer is looked at, so a player who cannot pay gets this
  // message whatever was typed. It also keeps the unsigned subtraction below from wrapping.
  if (static_cast<std::uint64_t>(r.repair_cost) > player.satoshi) {
    print("You do not have enough satoshi to repair the ", item.name, ".\n");
    return;
  }
  // Anything but exactly "yes" declines.
  if (answer != "yes") {
    print("You decide not to repair.\n");
    return;
  }
  player.satoshi -= static_cast<std::uint64_t>(r.repair_cost);
  repair_handover_text(row.name);
  repair_timing();
  item.durability = item.max_durability;
  repair_return_text(row.name);
  calendar.clock_minutes += r.repair_minutes;
  advance_clock();
}

// Tries the instances in letter order, so for "dagger" the ids are "dagger 1a", "dagger 1b" and
// "dagger 1c", and the first one in either hand is used.
template <class Pool>
auto* held_of_kind(Pool& pool, std::string_view name) {
  for (std::string_view letter : {" 1a", " 1b", " 1c"}) {
    auto* record = find_by_id(pool, std::string(name) + std::string(letter));
    if (record != nullptr && (record->location == "in main hand" || record->location == "in off hand")) return record;
  }
  // The cast gives this return the same pointer type as the one in the loop, which a function
  // returning auto* needs.
  return static_cast<typename Pool::value_type*>(nullptr);
}

// The current pointer is passed by reference, so this changes weapon1, armour1 or shield1 itself.
// It is null after a failed search and otherwise stays on the held item, even if the player
// declines the repair.
template <class Pool, class Current>
void repair_held(Pool& pool, Current*& current, const RepairRow& row) {
  current = nullptr;
  Current* held = held_of_kind(pool, row.name);
  if (held == nullptr) {
    print("You are not holding any ", row.name, " that need repairs.\n");
    return;
  }
  current = held;
  repair_item(*held, row);
}

// The three pools hold different record types, so each case calls its own instance of the
// repair_held template.
void repair_row(const RepairRow& row) {
  switch (row.category) {
    case Category::weapon: repair_held(weapons, weapon1, row); break;
    case Category::armour: repair_held(armour_pieces, armour1, row); break;
    case Category::shield: repair_held(shields, shield1, row); break;
  }
}

// The price and the charges also appear as words in the offer and done texts, so a changed number
// has to be changed there too.
struct Recharge {
  std::string_view id;
  std::string_view held_refusal;
  std::string_view offer;
  std::string_view declined;
  std::uint64_t price;
  int minutes;
  int charges;
  std::string_view done;
};

constexpr Recharge light_recharge{
    "blaster 1a",
    "You need to have the light blaster in your main or off hand to recharge it.\n",
    "The light blaster costs 300 satoshi to recharge 10 charges. Do you want to proceed?\n",
    "You decide not to recharge your light blaster at this time.\n",
    300,
    1,
    10,
    "You slot in 300 satoshi into the repair bot and it scans your blaster, after a bip and a boop it stops. \nYour "
    "blaster has received 10 more charges, it can have 40 max.\n"};
constexpr Recharge heavy_recharge{
    "heavy blaster 1a",
    "You need to have the heavy blaster in your main or off hand to recharge it.\n",
    "The heavy blaster costs 500 satoshi to recharge 5 charges. Do you want to proceed?\n",
    "You decide not to recharge your heavy blaster at this time.\n",
    500,
    3,
    5,
    "You slot in 500 satoshi into the repair bot and it scans your blaster, after a bip and a boop it stops. \nYour "
    "heavy blaster has received 5 more charges, it can have 30 max.\n"};

// Checks the bot, the room and the held blaster before making the offer, so a refusal for one of
// these asks nothing. Only the blaster with the entry's exact id is accepted.
void recharge(const Recharge& r) {
  if (locations_state.repair_bot_state <= 1) {
    print("You need to have the repair bot fully upgraded to recharge your blasters.\n");
    return;
  }
  if (world.location != "armoury") {
    print("You need to be in the armoury to recharge your blasters.\n");
    return;
  }
  WeaponRecord* blaster = find_by_id(weapons, r.id);
  if (blaster == nullptr || (blaster->location != "in main hand" && blaster->location != "in off hand")) {
    print(r.held_refusal);
    return;
  }
  print(r.offer);
  if (player_said() != "yes") {
    print(r.declined);
    return;
  }
  // Checked before the price is taken, because satoshi is unsigned and would wrap below zero.
  if (player.satoshi < r.price) {
    print(dye_grey("You do not have enough satoshi for recharging.\n"));
    return;
  }
  print(r.done);
  calendar.clock_minutes += r.minutes;
  blaster->charges += r.charges;
  player.satoshi -= r.price;
  // The limit comes from the blaster's own record and not from the text: 35 charges plus 10 with a
  // max_charges of 40 ends at 40.
  if (blaster->charges > blaster->max_charges) blaster->charges = blaster->max_charges;
}

// Turns a routine without arguments into a command handler with the required signature; the match
// is ignored because each routine is fixed at compile time.
template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

// The name stored for the hand is used as the item to repair, so it goes through the same place
// and table checks as any other request.
RowResult repair_main_row(const ChainMatch&) {
  repair_command(player.main_hand);
  return RowResult::done;
}

RowResult repair_off_row(const ChainMatch&) {
  repair_command(player.off_hand);
  return RowResult::done;
}

const CommandBinding repair_rows_bound[] = {
    {"repair_main_hand", repair_main_row},
    {"repair_off_hand", repair_off_row},
    {"recharge_blaster", run<recharge_blaster>},
    {"recharge_heavy_blaster", run<recharge_heavy_blaster>},
};

}  // namespace

void repair_command(std::string_view item) {
  // Tested before the blacksmith's room, so the broken bot has its own message in the armoury.
  if (world.location == "armoury" && locations_state.repair_bot_state == 1) {
    print("The repair bot is still broken, you can not repair that item here yet.\n");
    return;
  }
  // The work needs the player in the room where npc_room places the blacksmith, and this holds for
  // the armoury as well.
  if (world.location != blacksmith.npc_room) {
    print("There is no one here who can repair that.\n");
    return;
  }
  for (const RepairRow& row : repair_rows) {
    if (row.name == item) {
      repair_row(row);
      return;
    }
  }
  print("You can't repair that item.\n");
}

void recharge_blaster() { recharge(light_recharge); }
void recharge_heavy_blaster() { recharge(heavy_recharge); }
