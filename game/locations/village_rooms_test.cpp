// Esu, the villages and the wilds: every room shown and every compass and outlying row walked, the day windows,
// the persons by the hour, the dark rooms and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "crime/crime.h"
#include "crime/search.h"
#include "locations/exits.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "locations/room_test_support.h"
#include "mapper_link/mapper_link.h"
#include "time/daily_refresh.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/trade_state.h"

namespace {

using room_text::exits_line;
using room_text::has;
using room_text::split;
using room_text::title_line;
using room_text::title_of;

// Drives the rooms and exit rows of these regions through show and move and checks the printed
// text, the colours and the shared state left behind. The first tests sweep the tables: rooms are
// shown, rows are walked, and the set reachable from the roads is compared with the full list. The
// later ones set a flag, an hour, the light or the rolls and then look at single rooms. The
// fixture opens the ways first, so a test about a closed way has to close it itself. Refused moves
// are recognised by this line.
constexpr std::string_view no_way = "You can't move in that direction.\n";

// Matched against the start of a room key. The two farm stable entries have no dash, so they also
// match a key that is just that name.
constexpr std::array<std::string_view, 17> region_prefixes{
    "esu trading post - ", "esu catacombs - ",    "esora village - ",  "alysi village - ",  "alysi outskirts - ",
    "yarom village - ",    "yarom outskirts - ",  "yarom farm stable", "dengin village - ", "esora outskirts - ",
    "esora farm stable",   "dengin outskirts - ", "dengin mines - ",   "erstu hills - ",    "yekom swamp - ",
    "ork wilds - ",        "yarom beach - "};

bool in_regions(std::string_view key) {
  return std::any_of(region_prefixes.begin(), region_prefixes.end(),
                     [&](std::string_view prefix) { return key.starts_with(prefix); });
}

std::vector<const RoomRow*> region_rooms() {
  return room_text::rooms_where([](const RoomRow& row) { return in_regions(row.key); });
}

// Flattens the tables of the given movers into one list, in the order the movers are named. The
// entries point into the tables and are not copies, so they last only as long as the tables do.
std::vector<const ExitRow*> rows_of(std::initializer_list<Mover> movers) {
  std::vector<const ExitRow*> rows;
  for (Mover mover : movers)
    for (const auto& table : exit_tables(mover))
      for (const ExitRow& row : table) rows.push_back(&row);
  return rows;
}

// A row with a routine is asked at the time of the call, so the answer follows the current flags;
// other rows give their fixed text. Compare with printed text before changing a flag in between.
std::string_view exits_of(const RoomRow& row) { return row.exits_for ? row.exits_for() : row.exits; }

// Starts each test at noon with light, the finds made and the properties owned. Tests then change
// just the condition they are about.
class VillageRooms : public room_text::RoomTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Runs after the base set-up, so these values are the ones a test starts with.
    open_everything();
  }
  // Light, the lever and the gap found, everything owned: every way of these regions is open at noon.
  static void open_everything() {
    // Noon lies inside the day windows tested below, apart from the Dengin tavern's, whose text
    // has it locked during the day.
    calendar.clock_hours = 12;
    world.light = "normal";
    search_state.mausoleum_lever_found = 2;
    search_state.rubble_gap_found = 2;
    // The mausoleum's door has its own flag, apart from the lever inside that opens the stairs.
    locations_state.mausoleum_door_open = 2;
    PropertyOwnership& own = property_ownership;
    own.esora_farmhouse_owned = own.yarom_farmhouse_owned = own.esora_farm_stable_owned = 2;
    own.yarom_farm_stable_owned = own.old_oak_farm_owned = own.seaview_farm_owned = 2;
    own.straw_scarecrow_farm_owned = own.stonehaven_farm_owned = own.willowshade_farm_owned = 2;
    own.sunbeam_farm_owned = 2;
  }
};

TEST_F(VillageRooms, EveryRoomShowsItsTitleExitsAndRegisters) {
  const auto rooms = region_rooms();
  // A fixed count, so a room lost from the tables, or one added under these prefixes, shows up
  // here even if each remaining room passes. It has to be updated along with the tables.
  EXPECT_EQ(rooms.size(), 252u);
  for (const RoomRow* row : rooms) {
    const std::string text = show(row->key);
    // Found at position 0, not just somewhere: nothing may be printed ahead of the title.
    EXPECT_EQ(text.find(title_line(row->title)), 0u) << row->key << "\n" << text;
    EXPECT_TRUE(has(text, exits_line(exits_of(*row)))) << row->key << "\n" << text;
    EXPECT_EQ(world.location, row->key);
    EXPECT_EQ(world.zone, row->zone);
    // The registered exits may differ from the printed ones: a row can name its own list for the
    // mapper, and an empty one falls back to the printed exits. The Tenate west gate below prints
    // "gate" but registers "east".
    const std::string_view listed = row->registered.empty() ? exits_of(*row) : row->registered;
    EXPECT_EQ(mapper_link.registered_exits, split(listed, ", ")) << row->key;
  }
}

// The compass and outlying rows of these regions, by both word forms, and the door rows between their rooms.
TEST_F(VillageRooms, EveryRowLeadsToItsRoomByBothWordForms) {
  int walked = 0;
  for (const ExitRow* way : rows_of({Mover::doors, Mover::outlying})) {
    // One end inside the regions is enough, so the rows that lead in from outside and out again
    // are walked too.
    if (!in_regions(way->room) && !in_regions(way->destination)) continue;
    const RoomRow* to = find_room(way->destination);
    // Rows that do not end in a known room are passed over, as are climbs, which a check can
    // refuse.
    if (way->destination.empty() || !to || way->words.starts_with("climb")) continue;
    for (const std::string& word : split(way->words, "|")) {
      std::vector<std::string> lines{word};
      // A row that lists its forms with "|" is walked by those forms alone. A row with a single
      // direction word also gets its short form, so both are tried without walking a listed form
      // twice.
      if (!short_direction(word).empty() && way->words.find('|') == std::string_view::npos)
        lines.emplace_back(short_direction(word));
      for (const std::string& line : lines) {
        const std::string text = move(way->room, line);
        // The location alone would not show that the new room was printed, so the title and the
        // exits of the destination are checked as well.
        EXPECT_EQ(world.location, way->destination) << way->room << " / " << line << "\n" << text;
        EXPECT_TRUE(has(text, title_line(title_of(*to)))) << way->room << " / " << line << "\n" << text;
        EXPECT_TRUE(has(text, exits_line(exits_of(*to)))) << way->room << " / " << line;
        EXPECT_FALSE(has(text, no_way)) << way->room << " / " << line;
        ++walked;
      }
    }
  }
  // Guards the filters above: if they skipped nearly everything, the loop would pass without
  // having tested much.
  EXPECT_GT(walked, 500);
}

// The Erstu ponds are crossed by swimming, which the movers leave to the swim command: its two banks start the walk
// as well as the roads do.
TEST_F(VillageRooms, EveryRoomIsReachedFromTheRoadsButTheDenginTavernsInside) {
  const auto seen =
      room_text::rooms_reached({"edge of thornwick woods", "erstu hills - pond", "erstu hills - pond southeast",
                                "erstu hills - pond east", "erstu hills - serene pond"},
                               {Mover::routes, Mover::doors, Mover::tenate, Mover::orlan, Mover::outlying, Mover::own});
  // The comparison works both ways. A room that can not be reached fails, and so does the tavern's
  // inside if a row ever leads to it.
  for (const RoomRow* row : region_rooms())
    EXPECT_EQ(seen.contains(row->key), row->key != "dengin village - inside tavern") << row->key;
  // No walk gets here, so the room is shown directly to prove that its row still works.
  const std::string text = show("dengin village - inside tavern");
  EXPECT_TRUE(has(text, "[Dengin Village - Inside Tavern]\n"));
  EXPECT_TRUE(has(text, "<Exits: outside>\n"));
}

// A room, an hour and a piece of text that must appear at that hour.
struct HourCase {
  std::string_view room;
  int hour;
  std::string_view piece;
};

// Cases sit on both sides of a bound, so a window that shifts by one hour fails. The farmers guild
// is open at 19 and locked at 20; the chapel is locked at 8, open from 9 to 20 and locked again at
// 21. The Dengin tavern runs the other way round: lively at 9, locked from 10 to 16 and lively at
// 17.
TEST_F(VillageRooms, EachDayWindowTurnsAtItsBounds) {
  const HourCase cases[] = {
      {"esu trading post - east gate", 6, "the guards' lanterns glow"},
      {"esu trading post - east gate", 7, "lumber mill"},
      {"esu trading post - east gate", 23, "lumber mill"},
      {"esora village - west entrance", 6, "Lantern glow"},
      {"esora village - west entrance", 7, "Villagers pass"},
      {"esora village - west entrance", 24, "Villagers pass"},
      {"esora village - stables", 22, "Stablehands lead"},
      {"esora village - stables", 23, "The gate is barred"},
      {"esora village - farmers guild", 19, "gather by the door"},
      {"esora village - farmers guild", 20, "The door\nis locked"},
      {"esora village - hairdressers", 17, "snips away"},
      {"esora village - hairdressers", 18, "The shop is\nlocked"},
      {"alysi village - chapel", 8, "locked for the night"},
      {"alysi village - chapel", 9, "gather inside for prayer"},
      {"alysi village - chapel", 20, "gather inside for prayer"},
      {"alysi village - chapel", 21, "locked for the night"},
      {"yarom outskirts - sunbeam view", 7, "Sunlight pours"},
      {"yarom outskirts - sunbeam view", 22, "Moonlight silvers"},
      {"yarom farm stable", 18, "Bird song"},
      {"yarom farm stable", 19, "Owls call"},
      {"dengin village - tavern", 9, "rattling dice"},
      {"dengin village - tavern", 10, "During the day the tavern is locked,\nits songs silenced, the fire low.\n"},
      {"dengin village - tavern", 16, "During the day the tavern is locked,"},
      {"dengin village - tavern", 17, "rattling dice"},
  };
  for (const HourCase& c : cases) EXPECT_TRUE(has(show(c.room, c.hour), c.piece)) << c.room << " at " << c.hour;
}

// The traders stand here from 9 through 18 and are "sleeping" at 8 and 19. Showing a room is what
// moves them, so each check of npc_room speaks of the show just before it.
TEST_F(VillageRooms, TheEsoraMarketPlacesTheFarmerTraderAndTheClerkByDay) {
  constexpr std::string_view market = "esora village - market place";
  const std::string text = show(market, 9);
  EXPECT_TRUE(has(text, "A trader clerk stands behind one of the market stalls.\n"));
  EXPECT_EQ(farmer_trader.npc_room, market);
  EXPECT_EQ(trader_clerk.npc_room, market);
  // This show is also the step that sends both traders to sleep for the next two checks; it can
  // not be dropped as a mere text check.
  EXPECT_FALSE(has(show(market, 8), "A trader clerk"));
  EXPECT_EQ(farmer_trader.npc_room, "sleeping");
  EXPECT_EQ(trader_clerk.npc_room, "sleeping");
  show(market, 18);
  EXPECT_EQ(trader_clerk.npc_room, market);
  show(market, 19);
  EXPECT_EQ(farmer_trader.npc_room, "sleeping");
  // One clerk record serves several rooms and follows the one shown last. In the Alysi post the
  // clerk is present even at 23, unlike at the market.
  show("yarom village - inside traders post", 12);
  EXPECT_EQ(trader_clerk.npc_room, "yarom village - inside traders post");
  show("alysi village - inside traders post", 23);
  EXPECT_EQ(trader_clerk.npc_room, "alysi village - inside traders post");
  // The smith sleeps at 21 in the Dengin workshop but is at the Esu western wall at 3: the hours
  // belong to the room, not to the person.
  show("dengin village - dwarven smiths workshop", 21);
  EXPECT_EQ(blacksmith.npc_room, "sleeping");
  show("esu trading post - western wall", 3);
  EXPECT_EQ(blacksmith.npc_room, "esu trading post - western wall");
}

// The clerk's sentence runs on from the day or the night text and stays whole on its line.
TEST_F(VillageRooms, TheAlysiClerkSitsOnOneLineByDayAndByNight) {
  // One hour on each side of the day window, since the sentence is joined to a different text in
  // each. The leading space in the expected piece proves the join.
  for (int hour : {12, 23}) {
    const std::string text = show("alysi village - inside traders post", hour);
    EXPECT_TRUE(has(text, " A clerk sit behind a desk writing notes in a ledger.\n")) << hour << text;
  }
}

// Without light the title is withheld and the mapper keeps the exits of the room before, but
// creatures still come.
TEST_F(VillageRooms, ACatacombRoomWithoutLightIsBlindAndStillRolls) {
  show("esu trading post - inside mausoleum");
  // Taken after the mausoleum is shown, so the later comparison proves that the dark room
  // registered nothing.
  const auto before = mapper_link.registered_exits;
  world.light = "none";
  // Queued before the room is shown, because showing it uses the roll. A 1 brings the skeleton.
  rolls({1});
  const std::string text = show("esu catacombs - entrance");
  EXPECT_EQ(text.find("It is really dark in this area, you can not see a thing.\n<Exits: You can't see>\n"), 0u)
      << text;
  EXPECT_FALSE(has(text, "[Esu Catacombs"));
  EXPECT_EQ(mapper_link.registered_exits, before);
  EXPECT_EQ(kind_instances("skeleton")[0].room, "esu catacombs - entrance");
  EXPECT_EQ(kind_instances("skeleton")[0].readiness, 10);
  EXPECT_EQ(console.text_in(8), "You can't see");
  // Magical light serves as well as normal light.
  world.light = "magical";
  EXPECT_TRUE(has(show("esu catacombs - entrance"), "[Esu Catacombs - Entrance]\n"));
}

// Follows one walk from the ledge into the dark, deeper in and back with light, so each check of
// the exits depends on the room shown before it.
TEST_F(VillageRooms, TheMineTunnelsShowTheirWayOutInTheDarkAndTheMinesStillRoll) {
  show("dengin outskirts - windblown ledge");
  world.light = "none";
  std::string text = show("dengin mines - tunnels");
  // The whole text is compared, so a title or a description slipping through in the dark would
  // fail.
  EXPECT_EQ(text, "It is really dark in this area, you can not see a thing.\n<Exits: You can only see, exit mines>\n");
  EXPECT_TRUE(console.text_in(6).ends_with("|exit mines"));
  // The hook replaces the list with the single way out, unlike the catacombs, where the old list
  // stays.
  EXPECT_EQ(mapper_link.registered_exits, std::vector<std::string>{"southwest"});
  EXPECT_EQ(locations_state.inside_building, 2);
  // North is neither shown nor registered in the dark, yet it can be walked. The room beyond
  // registers nothing, so "southwest" is still there afterwards.
  move("dengin mines - tunnels", "n");
  EXPECT_EQ(world.location, "dengin mines - broken path");
  EXPECT_EQ(mapper_link.registered_exits, std::vector<std::string>{"southwest"});
  // The broken path has no roll of its own: a slime comes while the last roll of its family is 1.
  spawn_state.spawn_roll_monsters = 1;
  show("dengin mines - broken path");
  EXPECT_EQ(kind_instances("slime")[0].room, "dengin mines - broken path");
  world.light = "normal";
  // With light the hook does nothing and both ways are registered.
  text = show("dengin mines - tunnels");
  EXPECT_TRUE(has(text, "[Dengin Mines - Tunnels]\n"));
  EXPECT_EQ(mapper_link.registered_exits, (std::vector<std::string>{"north", "southwest"}));
}

// Hour 6 is the last without guards and 7 the first with them.
TEST_F(VillageRooms, TheGuardsOutsideTheTenateWestGateComeAtSevenAndSeeAHiddenPlayer) {
  constexpr std::string_view gate = "tenate-alysi caravan route - outside tenate west gate";
  std::string text = show(gate, 6);
  EXPECT_TRUE(has(text, "Maybe in the morning the guards will be around.\n<Exits: north, south, west, gate>\n"))
      << text;
  EXPECT_EQ(locations_state.guard_post_room, "nowhere");
  // Set before the room is shown, since arriving is when the guard looks; the flag then drops from
  // 2 to 1.
  world.hidden = 2;
  text = show(gate, 7);
  EXPECT_TRUE(has(text, "two guards by the main gate wave people through.\n<Exits: north, south, west, gate>\n"));
  EXPECT_TRUE(has(text, ">\nA guard notices you"));
  EXPECT_EQ(world.hidden, 1);
  EXPECT_EQ(locations_state.guard_post_room, gate);
  EXPECT_EQ(mapper_link.registered_exits, (std::vector<std::string>{"north", "south", "west", "east"}));
  EXPECT_EQ(locations_state.respawn_stable_index, 3);
  // North is printed and registered, but the guard still refuses it and the player stays.
  EXPECT_TRUE(has(move(gate, "n"), "A guard blocks your way, and shakes his head at you. You can't go that way.\n"));
  EXPECT_EQ(world.location, gate);
}

TEST_F(VillageRooms, TheGuardianChamberRollsForEachKindInTurn) {
  // One roll for each kind, in the order skeleton, archer, mage. Only the second is a 1, so the
  // archer alone comes and the others stay "dead".
  rolls({2, 1, 2});
  show("esu catacombs - guardian chamber");
  EXPECT_EQ(kind_instances("skeleton")[0].room, "dead");
  EXPECT_EQ(kind_instances("skeleton archer")[0].room, "esu catacombs - guardian chamber");
  EXPECT_EQ(kind_instances("skeleton mage")[0].room, "dead");
}

// Takes each find through closed and open, then lets the daily refresh close both again.
TEST_F(VillageRooms, TheMausoleumAndTheCollapsedChamberOpenWithTheirFinds) {
  search_state.mausoleum_lever_found = 1;
  std::string text = show("esu trading post - inside mausoleum");
  EXPECT_TRUE(has(text, "<Exits: outside>\n"));
  EXPECT_TRUE(has(move("esu trading post - inside mausoleum", "stairs down"), "Stairs? What stairs?\n"));
  search_state.mausoleum_lever_found = 2;
  // The light goes out before the room is shown: the stairs must still be printed and registered,
  // so the mausoleum does not need light.
  world.light = "none";
  text = show("esu trading post - inside mausoleum");
  EXPECT_TRUE(has(text,
                  "The sarcophagus is open, revealing a hidden staircase leading down into darkness.\n"
                  "<Exits: outside, stairs down>\n"));
  EXPECT_EQ(mapper_link.registered_exits, (std::vector<std::string>{"outside", "stairs down"}));
  move("esu trading post - inside mausoleum", "d");
  EXPECT_EQ(world.location, "esu catacombs - entrance");

  // Light is needed again for the chamber, whose exits would not be printed in the dark.
  world.light = "normal";
  constexpr std::string_view chamber = "esu catacombs - collapsed chamber";
  search_state.rubble_gap_found = 1;
  EXPECT_TRUE(has(show(chamber), "<Exits: northwest>\n"));
  text = move(chamber, "s");
  // The row's own message comes first and the common refusal follows it.
  EXPECT_EQ(text, "You can't see any passage leading south.\n" + std::string(no_way));
  EXPECT_EQ(world.location, chamber);
  search_state.rubble_gap_found = 2;
  EXPECT_TRUE(has(show(chamber), "<Exits: northwest, south>\n"));
  move(chamber, "south");
  EXPECT_EQ(world.location, "esu catacombs - guardian chamber");
  // The refresh sets both finds back to 1, so they last no longer than until it runs.
  do_daily_refresh();
  EXPECT_EQ(search_state.rubble_gap_found, 1);
  EXPECT_EQ(search_state.mausoleum_lever_found, 1);
  EXPECT_TRUE(has(move(chamber, "south"), "You can't see any passage"));
  // The gap closes from one side only: coming north out of the guardian chamber still works with
  // the find undone.
  move("esu catacombs - guardian chamber", "n");
  EXPECT_EQ(world.location, chamber);
}

// A blocked row prints its message and then the refusal, and nothing else. Failed_move at 2 is
// what makes charge_travel_time take its minutes back.
TEST_F(VillageRooms, BlockedWaysPrintTheirLineAndNeverMove) {
  struct Case {
    std::string_view room;
    std::string_view line;
    std::string_view message;
    bool light_red;
  };
  const Case cases[] = {
      {"alysi village - lakeside path", "nw", "The path forward is blocked by a large tree trunk, you cannot pass.\n",
       false},
      {"yarom outskirts - near willowshade farm", "northeast",
       "This path is currently blocked by a fallen tree, you cannot pass through here.\n", true},
  };
  for (const Case& c : cases) {
    // On foot and riding, because neither may add narration to the exact text.
    for (int speed : {1, 3}) {
      // Set anew for each try, so that no try depends on what the one before did to it.
      world.hidden = 2;
      locations_state.movement_speed = speed;
      const std::string text = move(c.room, c.line);
      EXPECT_EQ(text, std::string(c.message) + std::string(no_way)) << c.room;
      // Compared with the flag and not just tested for true, so a message that turns light red by
      // mistake fails too.
      EXPECT_EQ(has(console.text_in(12), c.message), c.light_red) << c.room;
      EXPECT_EQ(world.location, c.room);
      EXPECT_EQ(locations_state.failed_move, 2);
    }
  }
}

// Here the player is turned back but the try counts as a move: the common refusal is missing and
// failed_move stays 1, so charge_travel_time would keep its minutes. The text is checked only at
// its start, as more may follow it.
TEST_F(VillageRooms, OgansBouldersAndRuinsTurnThePlayerBackAsAMove) {
  constexpr std::string_view top = "erstu hills - ogans hilltop";
  for (std::string_view line : {"e", "east"}) {
    const std::string text = move(top, line);
    EXPECT_TRUE(text.starts_with("You way east is blocked by huge boulders.\n")) << text;
    EXPECT_FALSE(has(text, no_way));
    EXPECT_TRUE(has(console.text_in(12), "You way east is blocked by huge boulders.\n"));
    EXPECT_EQ(locations_state.failed_move, 1);
    EXPECT_EQ(world.location, top);
  }
  const std::string text = move(top, "go ruins");
  EXPECT_TRUE(text.starts_with("You can't find a way to get into the ruins.\n")) << text;
  EXPECT_FALSE(has(text, no_way));
}

// The opposite of the boulders: these ways end in the refusal and set failed_move to 2. An empty
// expected text, as for east of the hilltop, means that the refusal stands alone.
TEST_F(VillageRooms, TheHillsideTheSandCastlesAndARefusedClimbFailTheMove) {
  struct Case {
    std::string_view room;
    std::string_view line;
    std::string expected;
  };
  const Case cases[] = {
      {"erstu hills - hilltop", "climb hillside",
       "The hillside is steep and covered in loose soil and rocks, making it too difficult to climb.\n"},
      {"erstu hills - copse of trees southeast end", "climb hillside",
       "The hillside is steep and covered in loose soil and rocks, making it too difficult to climb.\n"},
      {"yarom beach - hidden cove", "se",
       "This way leads further along the beach, but someone has built lots of sand castles, you simply \n"
       "can not get past them without destroying them.\n"},
      {"erstu hills - hilltop", "e", ""},
      // The climbing check refuses with its own words; the row adds none.
      {"erstu hills - slope up", "climb trees", "You can not climb whilst hidden\n"},
      {"erstu hills - erichs camp", "climb hill", "You can not climb whilst hidden\n"},
  };
  for (const Case& c : cases) {
    // Needed for the two climbs that are refused for being hidden; the other cases have to give
    // the same text with it set.
    world.hidden = 2;
    EXPECT_EQ(move(c.room, c.line), c.expected + std::string(no_way)) << c.room << " / " << c.line;
    EXPECT_EQ(world.location, c.room);
    EXPECT_EQ(locations_state.failed_move, 2);
  }
}

// The bank must come after the water room: in_pond has to go to 2 first for the later 1 to prove
// anything.
TEST_F(VillageRooms, ThePondRoomsPutThePlayerInTheWaterAndTheBanksTakeThemOut) {
  show("erstu hills - pond southeast");
  EXPECT_EQ(swim_state.in_pond, 2);
  show("erstu hills - serene pond");
  EXPECT_EQ(swim_state.in_pond, 1);
  // Title and key differ here: the room is titled as a caravan route while its zone stays "erstu
  // hills", so route travel time and pauses do not apply.
  EXPECT_TRUE(has(show("erstu hills - erich passage"), "[Erstu Caravan Route - Erich Passage]\n"));
  EXPECT_EQ(world.zone, "erstu hills");
  move("thornwick caravan route - grassy clearing", "se");
  EXPECT_EQ(world.location, "erstu hills - erich passage");
}

TEST_F(VillageRooms, TheSwampWarnsAtItsWayInAndTheCoveReadiesTheSpriteItBrings) {
  const std::string text = move("alysi outskirts - swamp edge", "sw");
  // The expected piece runs on into the exits line, which fixes the warning's place directly
  // before it.
  EXPECT_TRUE(has(text, "Warning: Enter at your own risk! The swamp is home to dangerous creatures!\n<Exits: "));
  EXPECT_TRUE(has(console.text_in(12), "Warning: Enter at your own risk!"));
  // Both rolls are queued as 1 before the cove is shown; the sprite must then be in the room and
  // have its readiness set.
  rolls({1, 1});
  show("yarom beach - cove interior");
  EXPECT_EQ(kind_instances("flame sprite")[0].room, "yarom beach - cove interior");
  EXPECT_EQ(kind_instances("flame sprite")[0].readiness, 10);
}

// Checks that the moves arrive; what the rooms print is not looked at.
TEST_F(VillageRooms, TheWestOfTheMayorsHouseAndTheSoutheastOfTheOakWatchAreUnprintedWays) {
  move("esora village - outside mayors house", "w");
  EXPECT_EQ(world.location, "esora village - floral path");
  move("yarom outskirts - oak watch", "se");
  EXPECT_EQ(world.location, "yarom caravan route - yarom north entrance");
}

// Pairs each owner value with one hour: 1 at 22 gives the abandoned house and its night line, 2 at
// 7 the player's own house and its day line. That also places 22 outside the day window and 7
// inside it.
TEST_F(VillageRooms, TheYaromFarmhouseShowsWhoseItIs) {
  property_ownership.yarom_farmhouse_owned = 1;
  std::string text = show("yarom outskirts - farmhouse", 22);
  EXPECT_TRUE(has(text, "It has been\nabandoned"));
  EXPECT_TRUE(has(text, "A cold night wind moans against the dark windows.\n"));
  property_ownership.yarom_farmhouse_owned = 2;
  text = show("yarom outskirts - farmhouse", 7);
  EXPECT_TRUE(has(text, "your own farmhouse"));
  EXPECT_TRUE(has(text, "The farmhouse stands warm in the sunlight.\n"));
}

// Each flag is checked at 2 and then at 1 in a room outside. The order matters, because the second
// show proves that the flag does not stick after leaving.
TEST_F(VillageRooms, TheInnsAllowSavingAndTheChurchesAreHoly) {
  show("esora village - inside inn");
  EXPECT_EQ(locations_state.save_allowed, 2);
  show("esora village - inn room");
  EXPECT_EQ(locations_state.save_allowed, 2);
  show("esora village - inn");
  EXPECT_EQ(locations_state.save_allowed, 1);
  show("alysi village - inside chapel");
  EXPECT_EQ(locations_state.holy_place, 2);
  show("alysi village - chapel");
  EXPECT_EQ(locations_state.holy_place, 1);
  show("alysi outskirts - swamp edge");
  EXPECT_EQ(locations_state.respawn_stable_index, 9);
}

}  // namespace
