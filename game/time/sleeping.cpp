// The sleep family run from one table of kinds, the inn bedrooms and lobbies, guild quarters and camping.
#include "time/sleeping.h"

#include <array>
#include <string_view>

#include "items/items_state.h"
#include "locations/locations.h"
#include "people/speech.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "time/rest.h"
#include "time/sleep_lines.h"
#include "time/sleepiness.h"
#include "time/time_state.h"
#include "world/answer_line.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/skill_table.h"
#include "world/trade_state.h"

namespace {

// Selects the last step of run_sleep(): refresh the stabled horses, do that and also clear the
// rented room, or give the horses a flat rest of 100 stamina.
enum class Afterwards { stabled_horses, stabled_horses_room_used, horses_rested };

// One row of constants per way of sleeping, so run_sleep() needs no branches of its own beyond the
// afterwards switch. The rows below are filled by position, so a new or moved field means changing
// them all.
struct SleepKind {
  SleepScene scene;
  // Waited three times per sleep: 60 makes 180 seconds in total, 70 makes 210.
  int stage_seconds;
  // Fractions of the maximum, added to the current value. With 10 of 100 stamina, a share of 0.55
  // brings it to 65.
  double stamina_share, health_share, mana_share;
  // Flat mana on top of the share, given only when the class name is exactly "Mage" and still held
  // to the maximum.
  int mage_mana;
  // Together with the next field this sets how far a night runs the cooldowns down; cooldown_of()
  // combines them.
  int cooldown_base;
  int cooldown_per_wis;
  // Clock minutes added on top of the eight hours, 40 for the dormitory and the camp.
  int extra_minutes;
  std::string_view drink_line;
  Afterwards afterwards;
};

constexpr std::string_view drank_yesterday = "Your head feels cleared of any alchohol you drank yesterday.\n";
constexpr std::string_view drank_yesterday_outdoors = "Your head feels cleared of any alcohol you drank yesterday.\n";

constexpr SleepKind station_kind{SleepScene::station,       60, 0.55, 0.2, 0.3, 24, 55, 3, 0, drank_yesterday,
                                 Afterwards::stabled_horses};
constexpr SleepKind house_kind{SleepScene::house,         60, 0.7, 0.4, 0.5, 25, 80, 4, 0, drank_yesterday,
                               Afterwards::stabled_horses};
constexpr SleepKind cheap_inn_kind{
    SleepScene::cheap_inn, 60, 0.65, 0.3, 0.4, 15, 70, 3, 0, drank_yesterday, Afterwards::stabled_horses_room_used};
constexpr SleepKind good_inn_kind{
    SleepScene::good_inn, 60, 0.75, 0.45, 0.55, 35, 85, 4, 0, drank_yesterday, Afterwards::stabled_horses_room_used};
constexpr SleepKind fine_inn_kind{
    SleepScene::fine_inn, 60, 0.85, 0.55, 0.65, 50, 100, 5, 0, drank_yesterday, Afterwards::stabled_horses_room_used};
constexpr SleepKind dormitory_kind{
    SleepScene::dormitory, 70, 0.5, 0.2, 0.25, 10, 50, 3, 40, drank_yesterday_outdoors, Afterwards::horses_rested};
constexpr SleepKind camp_kind{SleepScene::camp,         70, 0.5, 0.2, 0.25, 10, 50, 3, 40, drank_yesterday_outdoors,
                              Afterwards::horses_rested};

// Returns true when it has printed the refusal, so callers simply return. The level counts
// downwards in severity: 7 or more lets the player sleep, 6 already refuses. The line is a
// parameter because camping words it differently.
bool refused_for_bleeding(std::string_view line) {
  if (world.bleeding_level >= 7) return false;
  print(line);
  return true;
}

constexpr std::string_view sleep_bleeding_line =
    "You can't sleep whilst bleeding this much, tend to your wounds first.\n";

// Base plus a step per point of wisdom bonus. On the station with a bonus of 2 that is 55 + 3 * 2
// = 61.
int cooldown_of(const SleepKind& kind) {
  int step = kind.cooldown_base + kind.cooldown_per_wis * player.wis_bonus;
  // Only the house looks at the bed: a bed_placed of 2 adds 5, so a bonus of 0 gives 80 + 5 = 85.
  if (kind.scene == SleepScene::house && property_ownership.bed_placed == 2) step += 5;
  return step;
}

// Tops horses up to 120 at most: 50 plus 100 stops at 120. The check before the addition also
// keeps a horse already above 120 from being pulled down to it.
void rest_horses_by(int amount) {
  for (HorseRecord& horse : horses)
    if (horse.stamina < 120) horse.stamina = std::min(120, horse.stamina + amount);
}

// The stage picks the row and a roll of 0 to 4 picks one of its lines, so a scene needs four rows
// of at least five lines. One roll is used per call, which is why tests script four rolls for a
// night.
void print_rolled_line(const SleepStageLines& lines, int stage) {
  print(dye_grey(lines[static_cast<std::size_t>(stage)][static_cast<std::size_t>(platform::rand() % 5)]));
}

// Plays the whole night for one kind: lines and real-time waits first, then restoration,
// cooldowns, sobering, the clock, and last the horses and the room.
void run_sleep(const SleepKind& kind) {
  // Checked before anything is changed, so a refused sleep costs no time and restores nothing.
  // sleep_command() and camp_command() test the same level earlier because they use up a room or
  // supplies before they get here.
  if (refused_for_bleeding(sleep_bleeding_line)) return;
  const SleepStageLines& lines = sleep_stage_lines(kind.scene);
  for (int stage = 0; stage < 3; ++stage) {
    print_rolled_line(lines, stage);
    timed_pause(kind.stage_seconds);
  }
  // The fourth line is the waking one and has no pause after it.
  print_rolled_line(lines, 3);
  player.stamina = add_share_of(player.stamina, player.stamina_max, kind.stamina_share);
  player.health = add_share_of(player.health, player.health_max, kind.health_share);
  player.mana = add_share_of(player.mana, player.mana_max, kind.mana_share);
  // Added before the caps below, which then hold the bonus within the maximum. A Mage in the
  // dormitory with 10 of 100 mana gets 10 + 25 + 10 = 45.
  if (player.class_name == "Mage") player.mana += kind.mage_mana;
  player.stamina = std::min(player.stamina, player.stamina_max);
  player.health = std::min(player.health, player.health_max);
  player.mana = std::min(player.mana, player.mana_max);
  tick_cooldowns(cooldown_of(kind));
  // Tested ahead of sober_up(), since the counter is back at 0 once the night is over and the line
  // would then be lost.
  if (player.drunk_counter > 0) print(dye_grey(kind.drink_line));
  sober_up();
  // Only added here, not carried: hours and minutes may stand past their normal range, such as
  // hour 30, until advance_clock() next runs.
  calendar.clock_minutes += kind.extra_minutes;
  sleep_eight_hours();
  print(dye_grey("Today is a "), dye_grey_string(calendar.weekday_name), dye_grey(".\n"));
  time_state.stamina_line_standalone = 2;
  stamina_status();
  switch (kind.afterwards) {
    case Afterwards::stabled_horses: refresh_stabled_horses(); break;
    case Afterwards::stabled_horses_room_used:
      refresh_stabled_horses();
      // 1 means no room is rented; room codes start at 2. One payment therefore covers one night.
      time_state.paid_room = 1;
      break;
    case Afterwards::horses_rested: rest_horses_by(100); break;
  }
}

using SleepRoutine = void (*)();

// Ties a rented room code to the location where it can be slept in. sleep_command() wants both to
// match, so standing in another inn's bedroom is not enough.
struct Bedroom {
  // Must equal the code of the matching RoomOffer, since time_state.paid_room is the only link
  // between renting and sleeping.
  int code;
  std::string_view room;
  // Changes only the sentence about climbing into bed; what the night restores depends on the
  // routine.
  bool comfy;
  SleepRoutine sleep;
};

// Every code sold in the lobbies table needs a row here, otherwise the player could pay for a room
// that sleep_command() never finds.
constexpr std::array<Bedroom, 11> bedrooms{{
    {2, "thornwick inn room", false, sleep_in_cheap_inn},
    {3, "esu trading post - inn poor room", false, sleep_in_cheap_inn},
    {4, "esu trading post - inn normal room", true, sleep_in_good_inn},
    {5, "esora village - inn room", false, sleep_in_cheap_inn},
    {6, "alysi village - inside inn bedroom", false, sleep_in_good_inn},
    {7, "yarom village - inside inn room", false, sleep_in_cheap_inn},
    {8, "dengin village - inside inn room", false, sleep_in_cheap_inn},
    {10, "town of tenate - silver tankard inn room", false, sleep_in_good_inn},
    {11, "town of tenate - silver tankard inn top floor room", false, sleep_in_fine_inn},
    {12, "town of orlan - furby inn attic", false, sleep_in_cheap_inn},
    {13, "town of orlan - furby inn normal room", false, sleep_in_good_inn},
}};

// One room for rent: the word the player must say, the code stored in paid_room once bought, and
// the price in satoshi.
struct RoomOffer {
  std::string_view answer;
  int code;
  int price;
};

// One inn's dialogue, found by location. The aqua flags let inns colour the same kind of text
// differently.
struct Lobby {
  std::string_view room;
  std::string_view speaker;
  bool speaker_aqua;
  // Printed only by inns with two rooms; for a single room print_offer() builds the sentence from
  // the price, so it can't drift from what is charged.
  std::string_view offer;
  bool offer_aqua;
  std::string_view says;
  std::array<RoomOffer, 2> rooms;  // a one-room inn has one offer, answered "yes"
  // Loops over rooms stop at this count, which keeps the blank second slot of a one-room inn from
  // being treated as an offer.
  int offer_count;
  std::string_view refusal;  // "no" or "back"
};

constexpr std::string_view innkeeper = "The innkeeper responds:";
constexpr std::string_view innkeeper_says = "The innkeeper says:";
// The price goes between this and the next piece: at the Thornwick inn it reads "it will be 50
// satoshi for the night".
constexpr std::string_view one_room_before = " Sure you can rent a room, we only have the one available, \nit will be ";
constexpr std::string_view one_room_after = " satoshi for the night. Would you like it?\n";

// clang-format off
constexpr std::array<Lobby, 8> lobbies{{
    {"thornwick inn", innkeeper, true, "", true, innkeeper_says, {{{"yes", 2, 50}, {}}}, 1, "no"},
    {"esu trading post - inside inn", innkeeper, true,
     "Greetings traveller, our rooms will suit you well. \nIt will be 60 satoshi for a poor room, 80 for a normal room. "
     "\n Which would you like it?\n",
     true, innkeeper_says, {{{"poor", 3, 60}, {"normal", 4, 80}}}, 2, "back"},
    {"esora village - inside inn", innkeeper, true, "", true, innkeeper_says, {{{"yes", 5, 55}, {}}}, 1, "no"},
    {"alysi village - inside inn", innkeeper, true, "", true, innkeeper_says, {{{"yes", 6, 75}, {}}}, 1, "no"},
    {"yarom village - inside inn", innkeeper, true, "", true, innkeeper_says, {{{"yes", 7, 60}, {}}}, 1, "no"},
    {"dengin village - inside inn", "The dwarven innkeeper responds:", true, "", true, "The dwarven innkeeper says:",
     {{{"yes", 8, 65}, {}}}, 1, "no"},
    {"town of tenate - silver tankard inn", innkeeper, false,
     " Greetings traveller, our rooms will suit you well. \nIt will be 80 satoshi for a normal room, 110 for the best "
     "room. \nWhich would you like it?\n",
     false, innkeeper_says, {{{"normal", 10, 80}, {"best", 11, 110}}}, 2, "back"},
    {"town of orlan - furby inn common room",
     "The innkeeper, a burly man with mutton chops on the sides of his face, responds:\n", false,
     "Greetings traveller, our rooms will suit you well. \nIt will be 65 satoshi for a poor room, 85 for a normal "
     "room. \nWhich would you like it?\n",
     true, innkeeper_says, {{{"poor", 12, 65}, {"normal", 13, 85}}}, 2, "back"},
}};
// clang-format on

void print_maybe_aqua(std::string_view text, bool aqua) {
  if (aqua) print(dye_light_aqua(text));
  else print(text);
}

// The choices shown here are partly fixed text: "no" for one room and "back" for two. They have to
// agree with the refusal in the lobby's row, which is what the answer is compared with.
void print_offer(const Lobby& lobby) {
  print_maybe_aqua(lobby.speaker, lobby.speaker_aqua);
  if (lobby.offer_count == 1) {
    print_maybe_aqua(std::string(one_room_before) + std::to_string(lobby.rooms[0].price) + std::string(one_room_after),
                     lobby.offer_aqua);
  } else {
    print_maybe_aqua(lobby.offer, lobby.offer_aqua);
  }
  // Three minutes matches the inn kinds, which wait 60 seconds three times; changing their
  // stage_seconds would make this sentence untrue.
  print(
      dye_grey("Sleeping will take 3 minutes real time, we suggest a nice stretch break, or grab a cuppa tea or "
               "coffee.\n"));
  print(dye_grey("respond with either "));
  if (lobby.offer_count == 1) {
    print(dye_yellow("yes"), dye_grey(" or "), dye_yellow("no"));
  } else {
    print(dye_yellow(lobby.rooms[0].answer), dye_grey(", "), dye_yellow(lobby.rooms[1].answer), dye_grey(", or "),
          dye_yellow("back"));
  }
  print(dye_grey(".\n"));
}

// Looks only at this inn's own codes. A room held at a different inn does not count, and buying
// here then replaces it, as paid_room stores a single code.
bool holds_room_of(const Lobby& lobby) {
  for (int i = 0; i < lobby.offer_count; ++i)
    if (lobby.rooms[static_cast<std::size_t>(i)].code == time_state.paid_room) return true;
  return false;
}

void buy_room(const RoomOffer& offer) {
  // Having exactly the price is enough. The cast matches the unsigned type of the purse, so prices
  // must not be negative.
  if (player.satoshi < static_cast<std::uint64_t>(offer.price)) {
    print("It looks like you do not have enough satoshi.\n");
    return;
  }
  pay_and_clear_current_price(offer.price);
  pay_innkeeper();
  time_state.paid_room = offer.code;
}

// A guild room and the one class name that may sleep there, with the line shown to others.
struct Quarters {
  std::string_view room;
  std::string_view allowed_class;
  std::string_view refusal;
};

constexpr std::array<Quarters, 7> quarters{{
    {"town of orlan - traders guild lounge", "Trader", "You can't sleep here, it's a lounge for traders only.\n"},
    {"town of orlan - rogues guild common room", "Rogue",
     "You can't sleep here, it's a common room for rogues only.\n"},
    {"town of orlan - fighters guild bunks", "Fighter", "You can't sleep here, it's a bunk for fighters only.\n"},
    {"town of orlan - church priest quarters", "Cleric", "You can't sleep here, it's a quarters for clerics only.\n"},
    {"town of tenate - rogues guild main hall", "Rogue", "You can't sleep here, it's a common room for rogues only.\n"},
    {"town of tenate - fighters guild barracks", "Fighter",
     "You can't sleep here, it's a barracks for fighters only.\n"},
    {"town of tenate - mages guild dormitories", "Mage", "You can't sleep here, it's a dormitory for mages only.\n"},
}};

}  // namespace

void sleep_on_station() { run_sleep(station_kind); }
void sleep_in_house() { run_sleep(house_kind); }
void sleep_in_cheap_inn() { run_sleep(cheap_inn_kind); }
void sleep_in_good_inn() { run_sleep(good_inn_kind); }
void sleep_in_fine_inn() { run_sleep(fine_inn_kind); }
void sleep_in_dormitory() { run_sleep(dormitory_kind); }
void sleep_at_camp() { run_sleep(camp_kind); }

// A bed_owned of 1 stands for no bed; other values go on to the normal house sleep and its own
// bleeding check.
void sleep_in_house_bedroom() {
  if (property_ownership.bed_owned == 1) print("You need a bed to be able to sleep here.\n");
  else sleep_in_house();
}

void sleep_command() {
  // Comes first so that a bleeding player keeps the paid room for later.
  if (refused_for_bleeding(sleep_bleeding_line)) return;
  if (time_state.paid_room == 1) {
    print("Pay an innkeeper and be in a bedroom before you try to sleep.\nOr sleep in your own house.\n");
    return;
  }
  for (const Bedroom& bedroom : bedrooms) {
    // A mismatch in either place or code moves on to the next row. If none fits, paid_room is left
    // alone and the player can still walk to the right bedroom.
    if (bedroom.room != world.location || bedroom.code != time_state.paid_room) continue;
    print(bedroom.comfy ? "You remove any armour and excess clothes you are wearing and climb into the comfy bed.\n"
                        : "You remove any armour and excess clothes you are wearing and climb into the bed.\n");
    // The room is used up before the key press and the night itself; the inn kinds set the same
    // value again at their end.
    time_state.paid_room = 1;
    platform::console().wait_key();
    bedroom.sleep();
    return;
  }
  print("You need to be in the inn room or your own house bedroom to sleep.\n");
}

// Finds the inn by location, turns away a player who already holds one of its rooms, then makes
// the offer and handles a single answer.
void innkeeper_dialogue() {
  const Lobby* lobby = nullptr;
  for (const Lobby& row : lobbies)
    if (row.room == world.location) lobby = &row;
  if (lobby == nullptr) {
    print("What? You need to be inside an inn or other suitable place to rent a room.\n");
    return;
  }
  if (holds_room_of(*lobby)) {
    print(dye_light_aqua("The innkeeper squints at you:"), "You've already paid for a room.\n");
    return;
  }
  print_offer(*lobby);
  const std::string answer = player_said();
  for (int i = 0; i < lobby->offer_count; ++i) {
    const RoomOffer& offer = lobby->rooms[static_cast<std::size_t>(i)];
    // Compared exactly as spoken: " yes" or "Yes" does not buy the room.
    if (answer == offer.answer) {
      buy_room(offer);
      return;
    }
  }
  // An answer that is neither an offer nor the refusal word ends the talk without a reply and
  // without charge.
  if (answer == lobby->refusal) print(dye_light_aqua(lobby->says), " Maybe another time.\n");
}

// Only prints the handover. The money is taken in buy_room() just before this is called.
void pay_innkeeper() {
  print("You hand over the coin to the innkeepers opened hand.\n", dye_light_aqua("The innkeeper says:"),
        " Thank you, your room is ready ", dye_yellow("up"), " the stairs,\n", "you can ", dye_yellow("sleep"),
        " in it whenever you are ready.\n");
}

// Refuses only when the location is listed and the class differs. A matching class, or a location
// not in the table, goes on to the dormitory sleep.
void refuse_lounge_sleep() {
  for (const Quarters& row : quarters) {
    // The class name must match in full, so "Master Trader" is turned away from the traders'
    // lounge.
    if (row.room == world.location && row.allowed_class != player.class_name) {
      print(row.refusal);
      return;
    }
  }
  sleep_in_dormitory();
}

void camp_command() {
  // The count is kept one above the real number: 1 means none, and 2 is enough for one camp.
  if (items_state.camping_supplies_count <= 1) {
    print("You have no camping supplies.\n");
    return;
  }
  // A movement speed of 2 or more is taken to mean the player is riding.
  if (current_movement_speed() >= 2) {
    print("You can not camp whilst mounted, dismount first.\n");
    return;
  }
  // Has to come before the supplies are taken, because run_sleep() would refuse too, but only
  // after they were spent.
  if (refused_for_bleeding("You can't camp whilst bleeding this much, tend to your wounds first.\n")) return;
  // Repeats the question until the answer is yes or no; other words just ask again.
  while (true) {
    print("Do you want to camp here for the next 8 hours?\n", dye_grey("Respond with "), dye_yellow("yes"),
          dye_grey(" or "), dye_yellow("no"), dye_grey(".\n"));
    const std::string& answer = read_command_answer();
    if (answer == "no") return;
    if (answer == "yes") break;
  }
  print("You find a nice area to place your camping gear and setup camp.\n");
  platform::console().wait_key();
  // Taken only after a yes and the key press, so declining, or input ending at the question,
  // leaves the count as it was.
  items_state.camping_supplies_count -= 1;
  sleep_at_camp();
}
