// The Tenate rooms' own steps: persons by the hour, the rank-dependent ways, the cemetery's night and the workshops.
#include "locations/tenate_hooks.h"

#include <array>
#include <string>
#include <vector>

#include "alchemy/alchemy.h"
#include "combat/combat.h"
#include "locations/fixtures.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "locations/town_links.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/listing.h"
#include "world/people.h"
#include "world/player.h"
#include "world/room_exits.h"
#include "world/trade_state.h"

namespace {

// Supplies the steps that Tenate's rooms need beyond fixed text, choosing them by the clock, the
// rogue rank, the player's class or the current room. They share global state: people are moved by
// writing npc_room, while quarters, saving and workshop settings are overwritten as rooms are
// shown. The guild offices are driven by one table, looked up by world.location, which serves both
// the hourly text and the class hint. That hint may test where the guildmaster is, so it relies on
// guild_office_hour having run first for the same showing. The bool steps all return false.
constexpr std::string_view cemetery_key = "town of tenate - cemetery";

// A rank of 12 passes this test as well as master_rogue, so a master keeps everything a seasoned
// rogue is shown.
bool seasoned_rogue() { return guilds.rogue_rank >= 8; }
bool master_rogue() { return guilds.rogue_rank >= 12; }
int hour() { return calendar.clock_hours; }

// Overwrites the person's previous room, so one record used by several rooms follows the player.
// The constant false lets the one-line shop steps return this call directly.
bool place_here(NpcRecord& record) {
  record.npc_room = world.location;
  return false;
}

// A guildmaster's office: who sits there by day, the trainer record that follows them, and the class hint.
struct GuildOffice {
  // Must equal world.location character for character, or the office is not found.
  std::string_view room;
  // A function returning a reference, so the live global record is changed and not a copy. The
  // lambdas in the table capture nothing, which lets them convert to this pointer type.
  NpcRecord& (*named)();
  NpcRecord& (*trainer)();
  DayWindow day;
  std::string_view day_text;
  std::string_view night_text;
  std::string_view member_class;
  // Left empty, this turns the hint off, as in Tayla's row; member_class is then never compared.
  std::string_view join;
  bool hint_while_present;  // the hint shows only while the guildmaster is in
  bool clock_by_day;
};

// clang-format off
constexpr std::array<GuildOffice, 5> offices{{
    {"town of tenate - fighters guild captain's office", []() -> NpcRecord& { return esmerelda; },
     []() -> NpcRecord& { return fighter_trainer; }, {8, 22},
     "The office buzzes with activity.\n"
     "{a:Esmerelda}, the guild captain and guildmaster, pores over maps and gives orders to her\n"
     "aides.\n",
     "The office is dimly lit by a single lantern, and the captain is absent.\n", "Fighter", "join fighters guild",
     true, false},
    {"town of tenate - traders guild guildmaster office", []() -> NpcRecord& { return yort; },
     []() -> NpcRecord& { return trader_trainer; }, {9, 20},
     "The guildmaster {lb:Yort} reviews documents and meets with guild members.\n",
     "It is quiet, and the guildmaster is away.\n", "Trader", "join traders guild", false, true},
    {"town of tenate - mages guild guildmaster office", []() -> NpcRecord& { return leon; },
     []() -> NpcRecord& { return mage_trainer; }, {9, 20},
     "The guildmaster {a:Leon} reviews documents and meets with guild members.\n",
     "It is quiet, and the guildmaster is away.\n", "Mage", "join mages guild", false, false},
    {"town of tenate - church cleric guildmaster office", []() -> NpcRecord& { return rythen; },
     []() -> NpcRecord& { return cleric_trainer; }, {9, 20},
     "Clerics come to visit the guildmaster {lb:Rythen}, who is here to help.\n",
     "It is quiet; the guildmaster is away or resting.\n", "Cleric", "join clerics guild", true, false},
    {"town of tenate - rogues guild guildmasters office", []() -> NpcRecord& { return tayla; },
     []() -> NpcRecord& { return rogue_trainer; }, {9, 20},
     "The guildmaster {a:Tayla} sits at her desk, reading documents and meeting trusted members.\n",
     "A single lantern burns on the empty desk.\n", "", "", false, false},
}};
// clang-format on

const GuildOffice* office_here() {
  for (const GuildOffice& office : offices)
    if (office.room == world.location) return &office;
  // Null means the current room is not an office in the table; both callers test for it before
  // using the result.
  return nullptr;
}

void print_try(std::string_view command) { print(dye_grey("Try "), dye_yellow(command), dye_grey(".\n")); }

// The hall and the barracks: deep night, the quiet hours at either end of the day, and the busy day.
void three_texts(std::string_view deep_night, std::string_view quiet, std::string_view busy) {
  // Hours 0 to 5 are deep night and 9 to 20 are busy, both ends included. The rest, 6 to 8 and 21
  // to 23, fall through to the quiet text: 20 is busy, 21 is quiet.
  if (hour() <= 5) {
    print(deep_night);
  } else if (hour() >= 9 && hour() <= 20) {
    print(busy);
  } else {
    print(quiet);
  }
}

}  // namespace

void room_town_of_tenate_cemetery() { run_room(cemetery_key); }

void hatch_notice() {
  if (!seasoned_rogue()) return;
  print(dye_light_green(
      "As a seasoned rogue, you notice a half covered hatch near the tavern that has rogue signs carved beside it.\n"));
}

// The line is printed in pieces because the hatch has to fit between the tavern and the closing
// bracket. It uses the same rank test as hatch_notice, so notice and exit appear together.
void fox_lane_corner_exits() {
  print(dye_light_blue("<"), dye_light_purple("Exits: "), dye_yellow("north"), dye_light_purple(", "),
        dye_yellow("west"), dye_light_purple(", "), dye_yellow("tavern"));
  if (seasoned_rogue()) print(dye_light_purple(", "), dye_light_green("hatch"));
  print(dye_light_blue(">\n"));
}

bool tenate_clothes_assistant_here() { return place_here(clothes_store_assistant); }
bool general_store_assistant_here() { return place_here(general_store_assistant); }
bool tenate_weapons_assistant_here() { return place_here(weapons_shop_assistant); }
bool tenate_jewellery_assistant_here() { return place_here(jewellery_store_assistant); }
bool tenate_alchemist_here() { return place_here(alchemist); }

bool blacksmith_at_forge() {
  place_here(blacksmith);
  repair_help();
  return false;
}

void armour_assistant_by_day() {
  if (hour() >= 9 && hour() <= 20) place_here(armour_shop_assistant);
}

void armour_shop_street_state() { town_links().armour_offers_withdrawn(); }

void tenate_cemetery_night_rolls() {
  // Leaves from 6 to 22 inclusive, so the rolls happen at 23 and from 0 to 5.
  if (hour() >= 6 && hour() <= 22) return;
  // All three rolls go into the same undead slot, so each must be followed by its own spawn call
  // before the next roll replaces it. The remainders stay below 5, 7 and 25.
  spawn_roll(SpawnFamily::undead) = platform::rand() % 5;
  spawn_zombie();
  spawn_roll(SpawnFamily::undead) = platform::rand() % 7;
  spawn_skeleton();
  spawn_roll(SpawnFamily::undead) = platform::rand() % 25;
  spawn_vampire_spawn();
  ready_vampire_spawn_here();
}

void fighters_hall_hour() {
  three_texts("The hall is dim and mostly deserted; night sentries sit by the dying hearth.\n",
              "The hall is quiet but not empty: early risers and late returners sit with mugs of ale.\n",
              "The hall throngs with fighters reporting for duty, collecting their pay and arguing over\n"
              "contracts.\n");
}

void fighters_barracks_hour() {
  three_texts("The barracks are mostly dark and quiet.\n",
              "There is little activity: a few early risers and late returners move between the bunks.\n",
              "The barracks are alive with movement as fighters clean their gear and prepare for patrols.\n");
}

// Text and records change in the same branch, so the guildmaster and trainer are in the office
// exactly when the day text is shown. At other hours both are moved to "sleeping", which also
// makes the presence test in guild_office_hint fail.
void guild_office_hour() {
  const GuildOffice* office = office_here();
  if (!office) return;
  if (in_day_window(office->day, hour())) {
    print_marked_up(office->day_text);
    office->named().npc_room = world.location;
    office->trainer().npc_room = world.location;
    if (office->clock_by_day) mention_clock();
  } else {
    print_marked_up(office->night_text);
    office->named().npc_room = "sleeping";
    office->trainer().npc_room = "sleeping";
  }
}

bool guild_office_hint() {
  const GuildOffice* office = office_here();
  if (!office || office->join.empty()) return false;
  // Applies to Esmerelda and Rythen only; for Yort and Leon the flag is false, so their hint shows
  // at night too.
  if (office->hint_while_present && office->named().npc_room != world.location) return false;
  // In the captain's office a Fighter is told to try "ask about rank", and a Mage "join fighters
  // guild".
  print_try(player.class_name == office->member_class ? "ask about rank" : office->join);
  return false;
}

void quarters_open() { locations_state.guild_quarters = 2; }
void quarters_closed() { locations_state.guild_quarters = 1; }
// Unlike quarters_closed, this also writes save_allowed, so the rogues' lab and training room set
// both through one call.
void quarters_closed_no_saving() {
  locations_state.save_allowed = 1;
  locations_state.guild_quarters = 1;
}

void bank_clerk_by_hour() {
  // Written at every call, so a clerk placed by day is moved away after 20 and does not stay in
  // the last room.
  bank_clerk.npc_room = hour() >= 9 && hour() <= 20 ? world.location : std::string("sleeping");
}

bool bank_hint() {
  // Repeats the clerk's hours instead of reading the record, so both ranges have to change
  // together.
  if (hour() >= 9 && hour() <= 20) print_try("talk to bank clerk");
  return false;
}

void vault_line() {
  print("A well made reinforced ", dye_blue("vault"), " is here, beside it is a ", dye_blue("vault notice"), ".\n");
}

void residence_line() {
  if (property_ownership.tenate_residence_owned == 2) {
    print("Your own grand residence stands proudly here among the other homes of the quarter.\n");
    return;
  }
  print(
      "A grand residence stands here, its fine architecture, tended gardens and luxurious\n"
      "furnishings a clear sign of its owner's success.\n");
}

void amber_lane_rogue_notice() {
  if (player.class_name != "Rogue") return;
  print("As a " + player.class_name +
        ", you notice the narrow alleyways and hidden paths that branch off Amber Lane:\n"
        "shortcuts and secret routes through the neighbourhood. One alleyway in particular catches\n"
        "your eye.\n");
}

// Also makes this room the rent room. The workshop steps leave that field alone, so it keeps the
// last room set here, which may be the training room.
void alchemist_shop_state() {
  alchemy_station.alchemy_workshop_here = 1;
  alchemy_station.alchemy_station_level = 0;
  workshop_rental.workshop_rent_room = world.location;
}

void alchemist_workshop_state() {
  alchemy_station.alchemy_workshop_here = 2;
  alchemy_station.alchemy_station_level = 12;
}

void rogues_lab_state() {
  quarters_closed_no_saving();
  alchemy_station.alchemy_workshop_here = 2;
  alchemy_station.alchemy_station_level = 27;
}

// The two calls write different fields, so neither undoes the other.
void training_room_state() {
  alchemist_shop_state();
  quarters_closed_no_saving();
}

void training_room_doors() {
  if (seasoned_rogue()) {
    print(
        "In a far corner stands a blackened, scorched door. It leads to a hidden area reserved for\n"
        "the guild's most trusted operatives.\n");
  }
  if (!master_rogue()) return;
  print(
      "Beside the racks a hidden door stands half concealed; behind it lies the lab of the rogue\n"
      "alchemist.\n");
  print("An ", dye_aqua("alchemist"), " assistant stands outside the door.\n");
}

std::string_view training_room_exits() {
  // The higher rank is tested first: a master also passes seasoned_rogue, and the other order
  // would never list the hidden door.
  if (master_rogue()) return "south, blackened door, hidden door";
  if (seasoned_rogue()) return "south, blackened door";
  return "south";
}

bool training_room_after_exits() {
  if (master_rogue()) {
    print(dye_grey("Try the command "), dye_yellow("talk to alchemist"),
          dye_grey(" to interact with the assistant.\n"));
  }
  place_here(alchemist);
  // These directions must keep step with training_room_exits: northeast goes with the blackened
  // door and northwest with the hidden door. Rank 7 registers south alone, rank 8 adds northeast,
  // and rank 12 has all three.
  std::vector<std::string> registered{"south"};
  if (seasoned_rogue()) registered.emplace_back("northeast");
  if (master_rogue()) registered.emplace_back("northwest");
  register_room_exits(registered);
  return false;
}
