// The town of Tenate: every room shown, every row walked by its word forms, the guarded doors, the hours of the
// persons, the cemetery's night, the dark sewers and the doors whose word is also a house word.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "crime/crime.h"
#include "crime/search.h"
#include "locations/exits.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "locations/room_test_support.h"
#include "mapper_link/mapper_link.h"
#include "platform/dice.h"
#include "trade/shop_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using room_text::exits_line;
using room_text::has;
using room_text::split;
using room_text::title_line;

// Drives the town of Tenate through the text the game prints. Each test starts from a fixture that
// opens the guarded ways, then shows a room or types a way's word, and checks the text together
// with the global state it leaves: the player's place, the mapper's exits, the persons' rooms and
// the clock. Rooms and ways come from the game's own tables, so a new row is tested without being
// named here, though the exact room count must then be raised. The state is shared, so loops that
// change it put it back before the next case.
constexpr std::string_view no_way = "You can't move in that direction.\n";
// The closing " - " is part of the prefix. The road room "tenate caravan route - outside tenate
// south gate" does not start with it and so is not counted as a room of the town.
constexpr std::string_view town = "town of tenate - ";

// Goes by the key and not by the zone, because rooms of the town have zones of their own, such as
// "town of tenate - inside sewers" for the rogues guild entrance.
std::vector<const RoomRow*> town_rooms() {
  return room_text::rooms_where([](const RoomRow& row) { return row.key.starts_with(town); });
}

// The rooms whose exits line or registration depend on the rogue's rank, as a rank 12 rogue sees them.
const std::map<std::string_view, std::pair<std::string_view, std::string_view>> ranked_exits{
    {"town of tenate - fox lane corner", {"north, west, tavern, hatch", "north, west, tavern"}},
    {"town of tenate - rogues guild training room",
     {"south, blackened door, hidden door", "south, northeast, northwest"}},
};

// The words expected between "<Exits: " and ">". The ranked rooms are looked up first, so they are
// held to fixed words instead of to the answer of the very hook under test.
std::string printed_exits(const RoomRow& row) {
  if (auto it = ranked_exits.find(row.key); it != ranked_exits.end()) return std::string(it->second.first);
  // A row with exits_for is asked at this moment, so the answer follows the present state. Call
  // this while the state is still the one the room was shown in.
  return std::string(row.exits_for ? row.exits_for() : row.exits);
}

// The mapper's words for a room. An empty registered field means the printed words are registered
// too: the library prints "reception" and registers "east", while the bank registers "outside,
// vault" just as printed.
std::string registered_exits(const RoomRow& row) {
  // This lookup has to come before the row's own field: the training room's registered is "-",
  // which is not empty and would otherwise be taken as its one exit.
  if (auto it = ranked_exits.find(row.key); it != ranked_exits.end()) return std::string(it->second.second);
  return std::string(row.registered.empty() ? printed_exits(row) : row.registered);
}

// open_everything is static and apart from SetUp so that the guarded doors' loop can call it again
// between its cases.
class TenateRooms : public room_text::RoomTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, so that nothing it writes can undo the open ways. GameTest is
    // named directly, so a SetUp declared in RoomTest itself would be passed over.
    GameTest::SetUp();
    open_everything();
  }
  // A rogue of high rank and standing, with light, the workshop rented and the barrels searched, on foot at 15:00:
  // every way of the town is open.
  static void open_everything() {
    // 15 falls where the opening hours overlap: the Fox Tail opens at 14 and the armour shop's
    // door is locked by 18.
    calendar.clock_hours = 15;
    world.light = "normal";
    // These switches count 1 as no and 2 as yes: a hidden player has 2 here, a rented workshop 2,
    // and barrels not yet searched 1.
    world.hidden = 1;
    player.class_name = "Rogue";
    // Rank 12 passes both doors of the training room. The blackened door opens from rank 8, where
    // the hidden door still refuses.
    guilds.rogue_rank = 12;
    guilds.trader_rank = 10;
    // Above the 145 at which the guard lets the player into the lord's quarters.
    town_reputations.tenate_reputation = 150;
    workshop_rental.workshop_rented_today = 2;
    search_state.barrel_passage_found = 2;
    // 1 is on foot; the riding cases use 3, which the hatch and the open armour shop refuse.
    locations_state.movement_speed = 1;
  }
};

// Compares each row with what the room prints and stores when shown at 15:00. The row key is added
// to the messages, since one loop covers all the rooms.
TEST_F(TenateRooms, EveryRoomShowsItsTitleExitsAndRegisters) {
  const auto rooms = town_rooms();
  // The loop below can only check rows it is given, so a table that dropped out of the build would
  // go unnoticed without this exact count. Raise it with each room added to the town.
  EXPECT_EQ(rooms.size(), 118u);
  for (const RoomRow* row : rooms) {
    const std::string text = show(row->key, 15);
    // Position 0 means the title opens the text, with nothing printed before it.
    EXPECT_EQ(text.find(title_line(row->title)), 0u) << row->key << "\n" << text;
    EXPECT_TRUE(has(text, exits_line(printed_exits(*row)))) << row->key << "\n" << text;
    EXPECT_EQ(world.location, row->key);
    EXPECT_EQ(world.zone, row->zone);
    // Compared as lists, so the order counts as well as the words: "south, east" would not match
    // "east, south".
    EXPECT_EQ(mapper_link.registered_exits, split(registered_exits(*row), ", ")) << row->key;
  }
}

// Every row of the town's table with a destination, by each of its words and a lone direction's short form.
TEST_F(TenateRooms, EveryRowLeadsToItsRoomByItsWordForms) {
  // Counts typed lines, not rows: a row with three word forms adds three.
  int walked = 0;
  for (const auto& table : exit_tables(Mover::tenate)) {
    for (const ExitRow& way : table) {
      const RoomRow* to = find_room(way.destination);
      // A row may have no destination and is then passed over, but one that names a room nobody
      // knows stops the test here. Without this check the next line would skip a misspelt key in
      // silence.
      ASSERT_TRUE(way.destination.empty() || to) << way.room << " / " << way.words;
      if (!to) continue;
      std::vector<std::string> lines = split(way.words, "|");
      // Only a row whose single word is a direction gets the short form as well, so "northeast" is
      // also walked as "ne". A row with "|" lists its forms itself. "up" is left out because "u"
      // does not move the player in the sewers, as the guarded cases check.
      if (way.words.find('|') == std::string_view::npos && way.words != "up" && !short_direction(way.words).empty())
        lines.emplace_back(short_direction(way.words));
      for (const std::string& line : lines) {
        // Each line starts again from the row's own room, so one failed way does not put the
        // following ones off course.
        const std::string text = move(way.room, line, 15);
        EXPECT_EQ(world.location, way.destination) << way.room << " / " << line << "\n" << text;
        EXPECT_TRUE(has(text, title_line(to->title))) << way.room << " / " << line << "\n" << text;
        EXPECT_TRUE(has(text, exits_line(printed_exits(*to)))) << way.room << " / " << line << "\n" << text;
        EXPECT_FALSE(has(text, no_way)) << way.room << " / " << line << "\n" << text;
        ++walked;
      }
    }
  }
  // A lower bound, so added ways pass without a change here, while a table that is lost or cut
  // short fails.
  EXPECT_GE(walked, 574);
}

// The cell is the arrest's, and the pet store and the Barking Dog's dicing area have no way in.
TEST_F(TenateRooms, EveryRoomIsReachedFromTheRoadsButTheClosedOnes) {
  // The search starts from a single room outside the town and follows the ways of the listed
  // movers, so the town must be joined to the roads and not only to itself.
  const auto seen = room_text::rooms_reached({"edge of thornwick woods"}, {Mover::routes, Mover::doors, Mover::tenate,
                                                                           Mover::orlan, Mover::outlying, Mover::own});
  for (const RoomRow* row : town_rooms()) {
    const bool closed = row->key == "town of tenate - castle dungeon cell" ||
                        row->key == "town of tenate - inside pet store" ||
                        row->key == "town of tenate - barking dog tavern dicing area";
    // Fails in both directions: when an open room is cut off, and when one of the three closed
    // rooms gains a way in.
    EXPECT_EQ(seen.contains(row->key), !closed) << row->key;
  }
}

// The cell has no way in to walk, so the test calls the arrest's own move and then leaves by the
// ordinary word.
TEST_F(TenateRooms, TheArrestShowsTheCellWhichIsLeftByTheDungeon) {
  world.zone = "town of tenate";
  world.location = "town of tenate - central square";
  // Drops the text printed so far, so that the next reading holds only what the arrest prints.
  screen();
  move_to_dungeon_cell();
  std::string text = screen();
  EXPECT_TRUE(has(text, "[Town of Tenate - Castle Dungeon Cell]\n")) << text;
  EXPECT_TRUE(has(text, "<Exits: dungeon>\n"));
  EXPECT_EQ(world.location, "town of tenate - castle dungeon cell");
  text = move("town of tenate - castle dungeon cell", "dungeon");
  EXPECT_EQ(world.location, "town of tenate - castle dungeon");
  EXPECT_TRUE(has(text, "<Exits: upstairs, guard room>\n"));
}

// The last two fields together give four outcomes. Empty text and false means the way opens. Text
// and true means a refusal followed by the general line. Empty text and true means the general
// line alone, as for "ne" in the castle. Text and false is the guarded path's refusal, which ends
// without the general line.
struct GuardCase {
  std::string_view name;
  std::string_view room;
  std::string_view line;
  // Whole hours only; no case sets the minutes. "Fox Tail at 01:59" is run with hour 1 and stands
  // for that whole hour.
  int hour;
  // Runs after open_everything, so it only has to spoil the one thing its case is about.
  void (*setup)();
  std::string_view stays_with;  // the refusal's text, the player staying; "" with no refusal line
  bool failed_move;             // "You can't move in that direction." follows: the player stays
};

// Stands in for "no change", since the loop calls setup without testing it for null.
void nothing() {}
void rank_seven() { guilds.rogue_rank = 7; }
void rank_eight() { guilds.rogue_rank = 8; }
// The rank is high enough for the hatch, so the refusal that follows can only come from the mount.
void rank_eight_riding() {
  guilds.rogue_rank = 8;
  locations_state.movement_speed = 3;
}
void riding() { locations_state.movement_speed = 3; }
void barrels_unsearched() { search_state.barrel_passage_found = 1; }
// 144 and 145 lie on the two sides of the limit, so a comparison off by one fails one of the two
// cases.
void standing_144() { town_reputations.tenate_reputation = 144; }
void standing_145() { town_reputations.tenate_reputation = 145; }
void fighter() { player.class_name = "Fighter"; }
// Rank 1 shows that the guarded path goes by class: this low Thief passes, while the Fighter is
// stopped with the rank of 12 still set.
void thief() {
  player.class_name = "Thief";
  guilds.rogue_rank = 1;
}
void hidden_master() { world.hidden = 2; }
void unrented() { workshop_rental.workshop_rented_today = 1; }
// One below the 10 set by open_everything, and already too low for the merchant room.
void trader_nine() { guilds.trader_rank = 9; }

constexpr std::string_view shop_shut = "The door is locked shut, the place must be closed for the night.\n";
constexpr std::string_view fox_tail_shut =
    "The door is locked shut, a sign on its door says 'Open from 2 PM to 2 AM'.\n";
constexpr std::string_view rank_locked = "The door is locked tight. You need to be a higher rank to enter.\n";
constexpr std::string_view dismount = "You need to dismount before you can enter.\n";
constexpr std::string_view guard_refusal =
    "The guard blocks your way. \"Only those of high enough standing may enter the lord's quarters.\"\n";
// The whole refusal, joining hint included, has to open the text, so a change to any of its lines
// must be made here too.
constexpr std::string_view shadows =
    "One of the shadows takes notice of you and moves to block your way.\n"
    "\"Halt! This area is restricted to members of the Rogues' Guild only. You shall not pass!\"\n"
    "You can join the Rogues Guild by typing join rogues guild.\n";

// Several cases fix which refusal wins when two could apply. A rider at a closed shop reads that
// it is shut, and is told to dismount only when it is open. The Fox Tail's hours run over
// midnight: open at 14, still open at 1, shut at 2 and at 13. The bank takes a rider in at hour
// 20.
const GuardCase guard_cases[] = {
    {"pet store", "town of tenate - square approach", "store", 12, nothing,
     "Pet Store is currently closed for renovations. Please check back later.\n", true},
    {"hatch at rank 7", "town of tenate - fox lane corner", "hatch", 12, rank_seven,
     "The hatch is locked tight. You need to be a rogue of higher rank to enter.\n", true},
    {"hatch at rank 8", "town of tenate - fox lane corner", "go hatch", 12, rank_eight, "", false},
    {"hatch mounted", "town of tenate - fox lane corner", "hatch", 12, rank_eight_riding, dismount, true},
    {"barrels unsearched", "town of tenate - sewer passage barrel area", "barrels", 12, barrels_unsearched,
     "Go where? You know of nothing here.\n", true},
    {"lords quarters at 144", "town of tenate - castle upstairs hallway", "lords quarters", 12, standing_144,
     guard_refusal, true},
    {"lords quarters at 145", "town of tenate - castle upstairs hallway", "go lords quarters", 12, standing_145, "",
     false},
    {"guarded path, Fighter", "town of tenate - rogues guild guarded path", "ne", 12, fighter, shadows, false},
    {"guarded path, Thief", "town of tenate - rogues guild guarded path", "ne", 12, thief, "", false},
    {"blackened door at 7", "town of tenate - rogues guild training room", "blackened door", 12, rank_seven,
     rank_locked, true},
    {"blackened door at 8", "town of tenate - rogues guild training room", "blackened door", 12, rank_eight, "", false},
    {"hidden door at 8", "town of tenate - rogues guild training room", "hidden door", 12, rank_eight, rank_locked,
     true},
    {"hidden door at 12, hidden", "town of tenate - rogues guild training room", "hidden door", 12, hidden_master,
     "You can't go to the workshop while hidden.\n", true},
    {"hidden door unrented", "town of tenate - rogues guild training room", "hidden door", 12, unrented,
     "You need to rent this area for the day to enter. Talk to the nearby assistant.\n", true},
    {"hidden door rented", "town of tenate - rogues guild training room", "go hidden door", 12, nothing, "", false},
    {"workshop hidden", "town of tenate - inside alchemist shop", "workshop", 12, hidden_master,
     "You can't go to the workshop while hidden.\n", true},
    {"workshop unrented", "town of tenate - inside alchemist shop", "workshop", 12, unrented,
     "You need to rent this area for the day to enter.\n", true},
    {"workshop rented", "town of tenate - inside alchemist shop", "go workshop", 12, nothing, "", false},
    {"Fox Tail at 01:59", "town of tenate - fox lane corner", "tavern", 1, nothing, "", false},
    {"Fox Tail at 02:00", "town of tenate - fox lane corner", "tavern", 2, nothing, fox_tail_shut, true},
    {"Fox Tail at 13:59", "town of tenate - fox lane corner", "tavern", 13, nothing, fox_tail_shut, true},
    {"Fox Tail at 14:00", "town of tenate - fox lane corner", "go tavern", 14, nothing, "", false},
    {"armour shop at 08:59", "town of tenate - armour shop", "armour shop", 8, nothing, shop_shut, true},
    {"armour shop at 18:00", "town of tenate - armour shop", "shop", 18, nothing, shop_shut, true},
    {"a rider at a closed shop", "town of tenate - craftsman lane", "shop", 20, riding, shop_shut, true},
    {"a rider at an open shop", "town of tenate - fox lane west end", "armour shop", 18, riding, dismount, true},
    {"herb shop at 10:00", "town of tenate - fox lane west end", "shop", 10, nothing, "", false},
    {"a rider at the bank", "town of tenate - opulent lane cross", "bank", 20, riding, "", false},
    {"vault at 21:00", "town of tenate - bank", "vault", 21, nothing, "It is late, the doors are closed and locked.\n",
     true},
    {"merchant room at trader rank 9", "town of tenate - traders guild upstairs hallway", "door", 12, trader_nine,
     "The door is locked shut. Only high ranking members of the Traders Guild are allowed in here.\n", true},
    {"barracks door", "town of tenate - fighters guild barracks", "door", 12, nothing, "The door is locked shut.\n",
     true},
    {"gate at 06:59", "town of tenate - west gate", "gate", 6, nothing,
     "It is past midnight, the gates are closed, wait until the morning.\n", true},
    {"gate at 07:00", "town of tenate - east gate", "go gate", 7, nothing, "", false},
    {"compass word in the castle", "town of tenate - castle interior", "ne", 12, nothing, "", true},
    {"northeast at the barrels", "town of tenate - sewer passage barrel area", "northeast", 12, nothing, "", true},
    {"u in the sewers", "town of tenate - sewers", "u", 12, nothing, "", true},
};

TEST_F(TenateRooms, TheGuardedDoorsRefuseOrOpenByTheirRules) {
  for (const GuardCase& c : guard_cases) {
    // Puts back what the case before changed; otherwise the Thief's rank 1 or a mount would carry
    // over. A new setup that touches other state needs that state added to open_everything.
    open_everything();
    c.setup();
    const std::string text = move(c.room, c.line, c.hour);
    // A way counts as open only when neither a refusal nor the general line is expected. The
    // guarded path's refusal has failed_move false, so that flag alone would not do.
    const bool opens = c.stays_with.empty() && !c.failed_move;
    // Compares two truths, so it also catches a refusal that is printed while the player is moved
    // all the same.
    EXPECT_EQ(world.location != c.room, opens) << c.name << "\n" << text;
    if (!c.stays_with.empty()) {
      // Only the beginning is compared, because the general line may follow the refusal.
      EXPECT_TRUE(text.starts_with(c.stays_with)) << c.name << "\n" << text;
    }
    EXPECT_EQ(has(text, no_way), c.failed_move) << c.name << "\n" << text;
    // The flag must agree with the printed line on each move, so a 2 left from an earlier refusal
    // would fail the next open door.
    EXPECT_EQ(locations_state.failed_move == 2, c.failed_move) << c.name;
  }
}

// With shown false the piece must be absent, which is how the hours just outside a person's day
// are tested.
struct HourCase {
  std::string_view room;
  int hour;
  std::string_view piece;
  bool shown;
};

// Pairs of neighbouring hours mark where a text changes, and the last hour still belongs to the
// day: the bank clerk's hint is there at 20 and gone at 21. The fighters guild hall has three
// texts: the sentries at 5, the early and late visitors at 6 and again at 21, and the daytime one
// at 9.
const HourCase hour_cases[] = {
    {"town of tenate - fighters guild captain's office", 7, "Esmerelda", false},
    {"town of tenate - fighters guild captain's office", 8, "Esmerelda", true},
    {"town of tenate - fighters guild captain's office", 22, "Try join fighters guild.\n", true},
    {"town of tenate - fighters guild captain's office", 23, "Try join fighters guild.\n", false},
    {"town of tenate - fighters guild hall", 5, "night sentries sit by the dying hearth", true},
    {"town of tenate - fighters guild hall", 6, "early risers and late returners", true},
    {"town of tenate - fighters guild hall", 21, "early risers and late returners", true},
    {"town of tenate - fighters guild hall", 9, "reporting for duty", true},
    {"town of tenate - bank", 20, "<Exits: outside, vault>\nTry talk to bank clerk.\n", true},
    {"town of tenate - bank", 21, "Try talk to bank clerk.", false},
    {"town of tenate - outside mages guild", 6, "The guild is closed", true},
    {"town of tenate - outside mages guild", 22, "The guild bustles", true},
    {"town of tenate - traders guild guildmaster office", 20, "There is also a clock on the wall.\n", true},
    {"town of tenate - traders guild guildmaster office", 21, "There is also a clock", false},
    {"town of tenate - traders guild guildmaster office", 21, "Try join traders guild.\n", true},
    {"town of tenate - mages guild guildmaster office", 3, "Try join mages guild.\n", true},
    {"town of tenate - church cleric guildmaster office", 21, "Try join clerics guild.", false},
    {"town of tenate - church cleric guildmaster office", 9, "Try join clerics guild.\n", true},
    {"town of tenate - sewer passage rotten path", 8, "bioluminescent fungi", true},
    {"town of tenate - sewer passage rotten path", 9, "Shafts of light", true},
    {"town of tenate - castle great hall", 8, "candlelight", true},
    {"town of tenate - castle great hall", 20, "feasts and events", true},
};

TEST_F(TenateRooms, TextsHintsAndPersonsFollowTheHour) {
  // A class outside the guilds, so that the offices offer "Try join ..."; a Fighter gets the rank
  // hint in the captain's office, as the end of this test shows.
  player.class_name = "Traveller";
  for (const HourCase& c : hour_cases) {
    const std::string text = show(c.room, c.hour);
    EXPECT_EQ(has(text, c.piece), c.shown) << c.room << " at " << c.hour << "\n" << text;
  }
  // The loop leaves the persons wherever its last rows put them, so the room is shown again at
  // known hours before their places are read.
  show("town of tenate - fighters guild captain's office", 8);
  EXPECT_EQ(esmerelda.npc_room, "town of tenate - fighters guild captain's office");
  // Checked against Esmerelda's place, since the two come and go together.
  EXPECT_EQ(fighter_trainer.npc_room, esmerelda.npc_room);
  show("town of tenate - fighters guild captain's office", 23);
  // "sleeping" is stored in the place of a room key, so a person off duty matches no room.
  EXPECT_EQ(esmerelda.npc_room, "sleeping");
  EXPECT_EQ(fighter_trainer.npc_room, "sleeping");
  player.class_name = "Fighter";
  EXPECT_TRUE(has(show("town of tenate - fighters guild captain's office", 12), "Try ask about rank.\n"));
}

// Persons are placed when their room is shown, so the square is shown once for each hour. 20 is
// the farmer's last hour there and 21 the first one away.
TEST_F(TenateRooms, TheFarmerTraderStandsInTheSquareByDay) {
  show("town of tenate - central square", 20);
  EXPECT_EQ(farmer_trader.npc_room, "town of tenate - central square");
  show("town of tenate - central square", 21);
  EXPECT_EQ(farmer_trader.npc_room, "sleeping");
}

// Hour 3 is far outside trading hours, yet the first three persons are still put in their rooms.
// The armour shop's assistant is the exception and is tested by day and by night.
TEST_F(TenateRooms, TheShopsPlaceTheirPersonsAtEveryHour) {
  show("town of tenate - inside clothes store", 3);
  EXPECT_EQ(clothes_store_assistant.npc_room, "town of tenate - inside clothes store");
  show("town of tenate - inside blacksmiths", 3);
  EXPECT_EQ(blacksmith.npc_room, "town of tenate - inside blacksmiths");
  EXPECT_EQ(locations_state.rest_allowed, "no");
  show("town of tenate - traders guild office", 3);
  EXPECT_EQ(trader_clerk.npc_room, "town of tenate - traders guild office");
  // A value the game would not write by itself. If it is still there after hour 21, the armour
  // shop left the field alone at night instead of storing "sleeping".
  armour_shop_assistant.npc_room = "nowhere";
  show("town of tenate - inside armour shop", 21);
  EXPECT_EQ(armour_shop_assistant.npc_room, "nowhere");
  show("town of tenate - inside armour shop", 9);
  EXPECT_EQ(armour_shop_assistant.npc_room, "town of tenate - inside armour shop");
}

// The dead rise only between 23:00 and 05:59: three rolls at night, none by day.
TEST_F(TenateRooms, TheCemeteryRollsForTheDeadAtNight) {
  // The hours stand in pairs around both limits: 5 and 6 in the morning, 22 and 23 in the evening.
  for (int hour : {5, 6, 22, 23}) {
    // Rolls left over from the hour before would spoil the count, as the queue is not emptied by
    // showing a room.
    platform::clear_rolls();
    rolls({0, 0, 0, 0, 0});
    show("town of tenate - cemetery", hour);
    const bool night = hour == 5 || hour == 23;
    // Five rolls are queued, so three taken at night leave 2, and a day that takes none leaves all
    // 5.
    EXPECT_EQ(platform::queued_rolls(), night ? 2 : 5) << hour;
  }
  platform::clear_rolls();
  // Starts from another value, so that the 4 below must come from showing the gate.
  locations_state.respawn_stable_index = 1;
  show("town of tenate - south gate", 12);
  EXPECT_EQ(locations_state.respawn_stable_index, 4);
  EXPECT_EQ(wanted_levels.jurisdiction, "town of tenate");
  screen();
  // Calls the cemetery by its own function instead of through show, to prove that this entry
  // prints the room too.
  room_town_of_tenate_cemetery();
  EXPECT_TRUE(has(screen(), "[Town of Tenate - Cemetery]\n"));
}

TEST_F(TenateRooms, TheSewersWithoutLightShowTheLadderAndKeepTheLastExits) {
  // Shown while there is still light, so that the mapper holds this lane's exits before the player
  // goes down.
  show("town of tenate - craftsman lane north", 12);
  world.light = "none";
  std::string text = move("town of tenate - craftsman lane north", "sewers");
  EXPECT_TRUE(text.starts_with("[Town of Tenate - Sewers]\n")) << text;
  EXPECT_TRUE(has(text, "that goes back up.\n<Exits: You can't see>\n")) << text;
  // These are the exits of the lane above. A room entered without light registers nothing, so the
  // last lit room's list stays.
  EXPECT_EQ(mapper_link.registered_exits, split("north, northwest, southeast", ", "));
  platform::clear_rolls();
  // Exactly one roll is queued, so an empty queue afterwards shows that the move used it.
  rolls({3});
  text = move("town of tenate - sewers", "se");
  EXPECT_TRUE(has(text,
                  "In the darkness, you can barely make out your surroundings, relying on your other senses "
                  "to guide you.\n<Exits: You can't see>\n"))
      << text;
  EXPECT_EQ(platform::queued_rolls(), 0);  // the rat's roll ran in the dark
  // Only the full word "up" climbs the ladder: "u" is refused and the player stays, and "up" then
  // leads back to the lane.
  EXPECT_TRUE(has(move("town of tenate - sewers", "u"), no_way));
  EXPECT_EQ(world.location, "town of tenate - sewers");
  move("town of tenate - sewers", "up");
  EXPECT_EQ(world.location, "town of tenate - craftsman lane north");
}

TEST_F(TenateRooms, AHiddenPlayerLeavesHidingAtTheGatesBeforeTheExits) {
  for (std::string_view gate :
       {"town of tenate - south gate", "town of tenate - east gate", "town of tenate - west gate"}) {
    // Set again for each gate, because the gate before has already turned it back to 1.
    world.hidden = 2;
    const std::string text = show(gate, 3);
    // The piece runs straight on into the exits line, so it tests the order as well: nothing may
    // be printed between the two.
    EXPECT_TRUE(has(text, "You come out of hiding.\n<Exits: ")) << text;
    EXPECT_EQ(world.hidden, 1);
  }
}

// The castle's pine door is a door of its own; elsewhere the word stays the burglary's.
TEST_F(TenateRooms, ThePineDoorOfTheCastleHallwayLeadsToTheServantQuarters) {
  std::string text = move("town of tenate - castle hallway", "pine door");
  EXPECT_EQ(world.location, "town of tenate - castle servant quarters") << text;
  EXPECT_TRUE(has(text, "[Town of Tenate - Castle Servant Quarters]\n"));
  // In a room without such a door the word must neither move the player nor count as a failed
  // direction, so both the place and the missing general line are checked.
  text = move("village square", "go pine door");
  EXPECT_EQ(world.location, "village square");
  EXPECT_FALSE(has(text, no_way)) << text;
}

// Leaving by a gate gives the route minutes back once the road room is shown; a way within the town does not.
TEST_F(TenateRooms, TheWayOutThroughAGateRefundsTheRouteMinutes) {
  // From 30 the refund of ten minutes ends at 20, without reaching back into the hour before.
  calendar.clock_minutes = 30;
  const std::string text = move("town of tenate - south gate", "gate", 12);
  EXPECT_EQ(world.location, "tenate caravan route - outside tenate south gate") << text;
  EXPECT_EQ(calendar.clock_minutes, 20);
  // Set back to 30 so that the way within the town starts from the same minute, and an unwanted
  // refund would show as 20.
  calendar.clock_minutes = 30;
  move("town of tenate - south gate", "north", 12);
  EXPECT_EQ(calendar.clock_minutes, 30);
}

// An offer the player left unsigned lapses when the player comes to the armour shop's street again.
TEST_F(TenateRooms, TheArmourShopStreetTakesBackUnsignedOffers) {
  // All three offers start at 2, so the checks below fail if the street takes back only some of
  // them.
  shop_stock.armour_contract_signer = shop_stock.gauntlets_contract_signer = shop_stock.helm_contract_signer = 2;
  show("town of tenate - armour shop", 12);
  EXPECT_EQ(shop_stock.armour_contract_signer, 1);
  EXPECT_EQ(shop_stock.gauntlets_contract_signer, 1);
  EXPECT_EQ(shop_stock.helm_contract_signer, 1);
}

}  // namespace
