// The town of Orlan: every room shown and every row walked, the doors' hours and mounts, the refusals, the rogues'
// doors and the workshops, the guildmasters by the hour, the catacombs, the cemetery and the sewers.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "alchemy/alchemy.h"
#include "alchemy/alchemy_state.h"
#include "combat/combat.h"
#include "crime/burglary.h"
#include "crime/crime.h"
#include "locations/exits.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "locations/room_test_support.h"
#include "mapper_link/mapper_link.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using room_text::exits_line;
using room_text::has;
using room_text::split;
using room_text::title_line;

// Plays the Orlan rooms through the game's own tables and checks the printed text together with
// the globals a room changes. Most tests call move, which enters a line in a given room, or show,
// which displays one; both hand back the text. The sweeping tests take their expected values from
// the room and exit rows, the others from literals where wording, order or an hour matters. State
// is global: the fixture sets a common start for each test, but inside a test changes carry over
// from one call to the next, so the order of statements counts.
constexpr std::string_view no_way = "You can't move in that direction.\n";
constexpr std::string_view corridor = "town of orlan - catacombs dark corridor";

// The prefix includes the dash, so only keys of the town and its sewers match. A key such as
// "orlan caravan route - outside orlan north gate" does not, though it names the town.
bool in_orlan(std::string_view key) {
  return key.starts_with("town of orlan - ") || key.starts_with("sewers of orlan - ");
}

std::vector<const RoomRow*> orlan_rooms() {
  return room_text::rooms_where([](const RoomRow& row) { return in_orlan(row.key); });
}

std::vector<const ExitRow*> orlan_rows() {
  std::vector<const ExitRow*> rows;
  // Addresses of the rows are kept after the loop, so the tables must refer to rows that last;
  // pointers into temporary copies would dangle.
  for (const auto& table : exit_tables(Mover::orlan))
    for (const ExitRow& row : table) rows.push_back(&row);
  return rows;
}

// The lines a row takes: each of its words, and the short form of a lone direction.
std::vector<std::string> lines_of(const ExitRow& row) {
  std::vector<std::string> lines = split(row.words, "|");
  // Only a row with a single word gets its short form added. Where one row offers several words
  // the short form is not expected to work: the sewer ladder takes "up", yet "u" finds no row
  // there.
  if (row.words.find('|') == std::string_view::npos && !short_direction(row.words).empty())
    lines.emplace_back(short_direction(row.words));
  return lines;
}

class OrlanRooms : public room_text::RoomTest {
 protected:
  // The base set-up goes first so that the values below are the ones a test starts with. Noon lies
  // within the hours of the church, castle and store but not of the tavern, which opens at 14.
  // Rank 8 and a rental value of 2 are what the lab door asks for, so a test of a refusal has to
  // spoil one of them itself.
  void SetUp() override {
    GameTest::SetUp();
    calendar.clock_hours = 12;
    world.light = "normal";
    player.class_name = "Rogue";
    guilds.rogue_rank = 8;
    workshop_rental.workshop_rented_today = 2;
    player.stamina = player.stamina_max = 100;
  }
  static void ride() { locations_state.movement_speed = 3; }
  // Both settings are needed to stand for a driven caravan: the flag on one caravan and the speed
  // of 2. A ridden mount is the speed of 3 alone.
  static void drive_caravan() {
    trader_caravans[1].driven = 2;
    locations_state.movement_speed = 2;
  }
};

// The totals are written out, not computed, so a room or row lost from a table shows up here.
// Whoever adds one must raise the matching number. The second count of 351 equals the number of
// rows, which means that each row under this mover starts in a room of the town or its sewers.
TEST_F(OrlanRooms, TheTownHasItsRoomsAndTheMoverItsRows) {
  EXPECT_EQ(orlan_rooms().size(), 155u);
  int from_orlan = 0;
  for (const ExitRow* row : orlan_rows()) from_orlan += in_orlan(row->room) ? 1 : 0;
  EXPECT_EQ(orlan_rows().size(), 351u);  // the 349 rows and the two locked chambers
  EXPECT_EQ(from_orlan, 351);
  int outdoors = 0;
  for (const RoomRow* row : orlan_rooms()) outdoors += row->inside == 1 ? 1 : 0;
  EXPECT_EQ(outdoors, 78);
}

TEST_F(OrlanRooms, EveryRoomShowsItsTitleExitsAndRegisters) {
  for (const RoomRow* row : orlan_rooms()) {
    const std::string text = show(row->key);
    // Position 0 matters: nothing may be printed ahead of the title, be it a hook's line or a
    // hint.
    EXPECT_EQ(text.find(title_line(row->title)), 0u) << row->key << "\n" << text;
    EXPECT_TRUE(has(text, exits_line(row->exits))) << row->key << "\n" << text;
    EXPECT_EQ(world.location, row->key);
    EXPECT_EQ(world.zone, row->zone);
    EXPECT_EQ(alchemy_state.forage_allowed, "no") << row->key;
    // Three sources, in order: the corridor registers its exits from its own view function, so
    // they are given by hand for the lit case; a room with compass directions uses those; a room
    // whose registered column is empty falls back to its printed exit words.
    const std::string_view listed = row->key == corridor      ? "south, northwest"
                                    : row->registered.empty() ? row->exits
                                                              : row->registered;
    EXPECT_EQ(mapper_link.registered_exits, split(listed, ", ")) << row->key;
  }
}

// Every row that leads somewhere, by each of its lines; the two crate climbs take a good roll.
TEST_F(OrlanRooms, EveryRowLeadsToItsRoomByEveryWordForm) {
  calendar.clock_hours = 15;  // every door and both taverns are open
  int walked = 0;
  for (const ExitRow* way : orlan_rows()) {
    // A row without a destination leads nowhere, so there is no room to compare; those ways have a
    // test of their own further down.
    if (way->destination.empty()) continue;
    const RoomRow* to = find_room(way->destination);
    // Must be an ASSERT, because the row is dereferenced below; a misspelt destination ends the
    // test here with its key in the message.
    ASSERT_NE(to, nullptr) << way->destination;
    for (const std::string& line : lines_of(*way)) {
      // The roll is supplied just before the climb that uses it. A 7 succeeds, while the crates'
      // own test shows that a 0 fails.
      if (line == "climb crates") rolls({7});
      const std::string text = move(way->room, line);
      EXPECT_EQ(world.location, way->destination) << way->room << " / " << line << "\n" << text;
      EXPECT_TRUE(has(text, title_line(to->title))) << way->room << " / " << line << "\n" << text;
      const std::string_view shown = to->key == corridor ? "catacombs, door" : to->exits;
      EXPECT_TRUE(has(text, exits_line(shown))) << way->room << " / " << line << "\n" << text;
      EXPECT_FALSE(has(text, no_way)) << way->room << " / " << line;
      ++walked;
    }
  }
  // A floor, not an exact count: it catches a sweep that passes only because the tables came back
  // empty or the word lists were cut short.
  EXPECT_GT(walked, 700);
}

// The cell is the jail's, the two chambers are only looked at; the rest is reached from the north gate.
TEST_F(OrlanRooms, EveryRoomButTheCellAndTheChambersIsReachedFromTheGate) {
  // Follows the rows of three movers from outside the north gate and gathers the rooms they lead
  // to. It looks at rows alone, so door hours, ranks and rentals are left to the tests below.
  const auto seen = room_text::rooms_reached({"orlan caravan route - outside orlan north gate"},
                                             {Mover::routes, Mover::doors, Mover::orlan});
  for (const RoomRow* row : orlan_rooms()) {
    const bool unwalked = row->key == "town of orlan - castle dungeon cell" ||
                          row->key == "town of orlan - castle lords quarters" ||
                          row->key == "town of orlan - castle ladys chambers";
    // Checks both directions: a room that has lost its last way in fails, and so does a row that
    // suddenly opens the cell or one of the two chambers.
    EXPECT_EQ(seen.contains(row->key), !unwalked) << row->key;
  }
  for (std::string_view key : {"town of orlan - castle dungeon cell", "town of orlan - castle lords quarters",
                               "town of orlan - castle ladys chambers"}) {
    world.location = std::string(key);
    // The first call empties what was printed before, so the text read after the showing belongs
    // to this room alone.
    screen();
    show_current_room();
    const std::string text = screen();
    EXPECT_TRUE(has(text, title_line(find_room(key)->title))) << key;
  }
}

// Guards the rule that only the words in a row count. The hallway prints "upstairs", but "u" is no
// short form of it, and at the north gate the word is "gate", not "north". The crates can be
// climbed in the river warehouse but not in Haven's. A miss prints the plain refusal and nothing
// else, leaves the player in place and sets failed_move to 2.
TEST_F(OrlanRooms, UAndDAndUnprintedCompassWordsFindNoRow) {
  struct Case {
    std::string_view room;
    std::string_view line;
  };
  for (const Case& c :
       {Case{"town of orlan - rogues guild hallway", "u"}, Case{"sewers of orlan - entrance", "u"},
        Case{"town of orlan - rogues guild hideout", "d"}, Case{"town of orlan - north gate", "north"},
        Case{"town of orlan - east gate", "east"}, Case{"town of orlan - west gate", "west"},
        Case{"town of orlan - mermaid avenue", "east"}, Case{"town of orlan - furby inn common room", "down"},
        Case{"town of orlan - docks west end", "northwest"}, Case{"town of orlan - ophia street north", "up"},
        Case{corridor, "door"}, Case{"town of orlan - church catacombs", "iron door"},
        Case{"town of orlan - haven warehouse", "climb crates"}}) {
    const std::string text = move(c.room, c.line);
    EXPECT_EQ(text, no_way) << c.room << " / " << c.line;
    EXPECT_EQ(world.location, c.room);
    EXPECT_EQ(locations_state.failed_move, 2);
  }
}

struct DoorCase {
  std::string_view room;
  std::string_view line;
  int hour;
  bool opens;
};

TEST_F(OrlanRooms, DoorsOpenByTheirHoursBothEndsIncluded) {
  // Most doors are tried on both sides of a limit. The church is shut at 7, open at 8, still open
  // at 22 and shut at 23, so both end hours belong to the open time. The tavern's hours run past
  // midnight: open at 14 and at 1, shut at 2 and at 13, which a simple test for an hour between
  // two limits would get wrong.
  const DoorCase cases[] = {
      {"town of orlan - church plaza", "church", 7, false},
      {"town of orlan - church plaza", "church", 8, true},
      {"town of orlan - church plaza", "go church", 22, true},
      {"town of orlan - church plaza", "church", 23, false},
      {"town of orlan - castle forecourt", "castle gate", 7, false},
      {"town of orlan - castle forecourt", "castle gate", 8, true},
      {"town of orlan - castle forecourt", "castle gate", 19, true},
      {"town of orlan - castle forecourt", "castle gate", 20, false},
      {"town of orlan - soim lane west", "store", 8, false},
      {"town of orlan - soim lane west", "store", 9, true},
      {"town of orlan - soim lane west", "store", 18, true},
      {"town of orlan - soim lane west", "store", 19, false},
      {"town of orlan - mermaid avenue", "tavern", 1, true},
      {"town of orlan - mermaid avenue", "tavern", 2, false},
      {"town of orlan - mermaid avenue", "tavern", 13, false},
      {"town of orlan - mermaid avenue", "tavern", 14, true},
      {"town of orlan - blacksmiths", "blacksmiths", 9, false},
      {"town of orlan - blacksmiths", "blacksmiths", 10, true},
      {"town of orlan - furby street northwest", "inn", 7, false},
      {"town of orlan - furby street northwest", "inn", 8, true},
      {"town of orlan - mages guild", "guild", 6, false},
      {"town of orlan - mages guild", "guild", 7, true},
      {"town of orlan - opulent square", "guild", 23, true},
      {"town of orlan - shield square", "guild", 0, false},
      {"town of orlan - river warehouse", "warehouse", 3, true},
      {"town of orlan - west gate", "gate", 6, false},
      {"town of orlan - west gate", "gate", 7, true},
      {"town of orlan - north gate", "go gate", 0, false},
  };
  for (const DoorCase& c : cases) {
    const std::string text = move(c.room, c.line, c.hour);
    // Whether a door opened is judged by the location alone, so the same loop serves doors with
    // different destinations. A closed door may print its reason first, hence the check on the end
    // of the text.
    const bool moved = world.location != c.room;
    EXPECT_EQ(moved, c.opens) << c.room << " / " << c.line << " at " << c.hour << "\n" << text;
    if (!c.opens) {
      EXPECT_TRUE(text.ends_with(no_way)) << text;
    }
  }
  // The loop above accepts any reason, so the three wordings are pinned here in full: the castle's
  // guards, the town gate after midnight and the common locked door.
  const std::string castle = move("town of orlan - castle forecourt", "castle gate", 20);
  EXPECT_EQ(castle, "The gates are closed, guards stand in front of them, the castle is closed for the night.\n" +
                        std::string(no_way));
  EXPECT_EQ(move("town of orlan - west gate", "gate", 6),
            "It is past midnight, the gates are closed, wait until the morning.\n" + std::string(no_way));
  EXPECT_EQ(move("town of orlan - church plaza", "church", 23),
            "The door is locked shut, the place must be closed for the night.\n" + std::string(no_way));
}

// Shows the order of two checks. At 12 the guild on Shield Square refuses a rider for the mount;
// at 3 the same rider gets the locked door's line instead, so the hour is tested first. The Haven
// warehouse answers with the mount's line even at 3, so no closing hour gets in ahead there.
TEST_F(OrlanRooms, MountedPlayersAreRefusedAtTheDoorsAfterTheHours) {
  ride();
  EXPECT_EQ(move("town of orlan - church plaza", "church", 12),
            "You need to dismount before you can enter.\n" + std::string(no_way));
  EXPECT_EQ(move("town of orlan - shield square", "guild", 12),
            "You need to dismount before you can enter.\n" + std::string(no_way));
  EXPECT_EQ(move("town of orlan - shield square", "guild", 3),
            "The door is locked shut, the place must be closed for the night.\n" + std::string(no_way));
  EXPECT_EQ(move("town of orlan - haven warehouse", "warehouse", 3),
            "You need to dismount before you can enter.\n" + std::string(no_way));
  EXPECT_EQ(world.location, "town of orlan - haven warehouse");
  locations_state.movement_speed = 1;
  drive_caravan();
  // The inn has a line of its own for a caravan, while the tavern answers with the ordinary
  // dismount line. The tavern is tried at 15 because at 12 it would be closed, and the hour's
  // refusal would come first.
  EXPECT_EQ(move("town of orlan - furby street northwest", "inn", 12),
            "You cannot do that while mounted on your caravan.\n" + std::string(no_way));
  EXPECT_EQ(move("town of orlan - mermaid avenue", "tavern", 15),
            "You need to dismount before you can enter.\n" + std::string(no_way));
  EXPECT_EQ(world.location, "town of orlan - mermaid avenue");
}

struct RefusalCase {
  std::string_view room;
  std::string_view line;
  std::string_view message;
};

TEST_F(OrlanRooms, WaysThatNeverOpenPrintTheirLine) {
  constexpr std::string_view ship = "You can not board this ship at this time.\n";
  constexpr std::string_view stairs =
      "A guard eyes you and blocks your way. No one is allowed to go up the staircase at this time.\n";
  constexpr std::string_view locked =
      "The door is locked shut and a guard blocks your way. You cannot enter at this time.\n";
  const RefusalCase cases[] = {
      {"town of orlan - main pier south", "ship", ship},
      {"town of orlan - main pier south", "go cabin", ship},
      {"town of orlan - main pier south", "upper deck", ship},
      {"town of orlan - main pier south", "go lower deck", ship},
      {"town of orlan - watchers tower", "go staircase", stairs},
      {"town of orlan - dock watch tower", "staircase", stairs},
      {"town of orlan - furby inn common room", "downstairs",
       "The innkeeper blocks your way to the kitchen. Sorry, this is for staff only.\n"},
      {"town of orlan - castle upper hallway", "lords quarters", locked},
      {"town of orlan - castle upper hallway", "go ladys chambers", locked},
  };
  for (const RefusalCase& c : cases) {
    // One hour by night and one by day, with the same text expected for both, show that these ways
    // are shut for good and not by opening hours.
    for (int hour : {3, 12}) {
      EXPECT_EQ(move(c.room, c.line, hour), std::string(c.message) + std::string(no_way)) << c.room << " / " << c.line;
      EXPECT_EQ(world.location, c.room);
    }
  }
  // In the right hallway the same words match no row, so the guard's line must not appear; the
  // refusal belongs to the upper hallway alone.
  EXPECT_EQ(move("town of orlan - castle right hallway", "lords quarters"), no_way);
  ride();
  // Here the mount's line does not end the matter: a rider reads that line, then the ship's
  // refusal, then the general one.
  EXPECT_EQ(move("town of orlan - main pier south", "ship"),
            "You need to dismount before you can enter.\n" + std::string(ship) + std::string(no_way));
}

// This door looks at the class and not at the rank: a Traveller and a Fighter are turned away even
// with the fixture's rank of 8, while a Thief of rank 1 walks through.
TEST_F(OrlanRooms, OnlyRoguesThievesAndAssassinsPassTheSecretRoomDoor) {
  constexpr std::string_view room = "town of orlan - river warehouse secret room";
  for (std::string_view name : {"Traveller", "Fighter"}) {
    player.class_name = std::string(name);
    EXPECT_EQ(move(room, "go door"),
              "A shadowy figure steps in front of you.\nYou are not a member of the Rogues' Guild, you cannot enter "
              "here.\n" +
                  std::string(no_way));
    EXPECT_EQ(world.location, room);
  }
  guilds.rogue_rank = 1;
  player.class_name = "Thief";
  move(room, "door");
  EXPECT_EQ(world.location, "town of orlan - rogues guild hideout");
}

TEST_F(OrlanRooms, TheLabDoorTestsRankThenHidingThenTheRental) {
  constexpr std::string_view room = "town of orlan - rogues guild training room";
  constexpr std::string_view locked =
      "The door is locked tight. Only higher ranking members of the Rogues' Guild are allowed access to the alchemy "
      "lab.\n";
  // Begins with all three conditions wrong, so the single line printed tells which is tested
  // first. Each step then mends one of them and uncovers the next: rank 7 becomes 8, hidden goes
  // from 2 to 1, and the rental from 1 to 2. Setting them in another order would not prove the
  // sequence.
  guilds.rogue_rank = 7;
  world.hidden = 2;
  workshop_rental.workshop_rented_today = 1;
  EXPECT_EQ(move(room, "door"), std::string(locked) + std::string(no_way));
  guilds.rogue_rank = 8;
  EXPECT_EQ(move(room, "door"), "You can't go to the workshop while hidden.\n" + std::string(no_way));
  world.hidden = 1;
  EXPECT_EQ(move(room, "door"), "You need to rent this area for the day to enter.\n" + std::string(no_way));
  workshop_rental.workshop_rented_today = 2;
  move(room, "door");
  EXPECT_EQ(world.location, "town of orlan - rogues guild alchemy lab");
  // The level of 18 comes from the lab's own state hook, so this also checks that entering the
  // room ran it.
  EXPECT_EQ(alchemy_station.alchemy_station_level, 18);
}

TEST_F(OrlanRooms, TheAlchemistWorkshopWantsTheRentalAndNoHiding) {
  constexpr std::string_view shop = "town of orlan - inside alchemist shop";
  world.hidden = 2;
  EXPECT_EQ(move(shop, "workshop"), "You can't go to the workshop while hidden.\n" + std::string(no_way));
  world.hidden = 1;
  workshop_rental.workshop_rented_today = 1;
  EXPECT_EQ(move(shop, "go workshop"), "You need to rent this area for the day to enter.\n" + std::string(no_way));
  workshop_rental.workshop_rented_today = 2;
  // The hour of 2 shows that the workshop keeps no closing time once the rental is paid.
  move(shop, "workshop", 2);
  EXPECT_EQ(world.location, "town of orlan - alchemist workshop");
  EXPECT_EQ(alchemy_station.alchemy_station_level, 12);
  // Going back shows the shop again, which must clear the 12 left by the workshop, place the
  // alchemist and record the shop as the rental's room. A level that stayed at 12 would make the
  // station seem to be in the shop.
  move("town of orlan - alchemist workshop", "door");
  EXPECT_EQ(alchemy_station.alchemy_station_level, 0);
  EXPECT_EQ(alchemist.npc_room, shop);
  EXPECT_EQ(workshop_rental.workshop_rent_room, shop);
}

TEST_F(OrlanRooms, TheCratesTakeAClimbingRollAndAFailureStays) {
  constexpr std::string_view inside = "town of orlan - river warehouse inside";
  rolls({0});
  const std::string failed = move(inside, "climb crates");
  EXPECT_TRUE(failed.ends_with("You fail to climb the crates.\n" + std::string(no_way))) << failed;
  EXPECT_EQ(world.location, inside);
  // With both hands in use the refusal comes without any line about a failed climb, so the hands
  // are tested before the attempt. The full-text comparison is what proves it.
  player.main_hand_used = 1;  // both hands hold something
  player.off_hand_used = 1;
  EXPECT_EQ(move(inside, "climb crates"), "You can not climb with your hands full.\n" + std::string(no_way));
  // The hands are still full, yet only the plain refusal is printed: "go climb crates" is not
  // among the row's words, so the crates' own checks are never reached.
  EXPECT_EQ(move(inside, "go climb crates"), no_way);
}

// The hour is stepped across both limits: 9 and 20 give the day text, 8 and 21 the night text. The
// line breaks inside the two phrases belong to the printed text and must move with it if it is
// wrapped anew.
TEST_F(OrlanRooms, TheNorthGateTurnsItsHourLineAtNineAndTwentyOne) {
  const std::string night = "a few lanterns cast\ntheir light";
  const std::string day = "setting up their\nstalls";
  for (auto [hour, is_day] : {std::pair{8, false}, {9, true}, {20, true}, {21, false}}) {
    const std::string text = show("town of orlan - north gate", hour);
    EXPECT_EQ(has(text, day), is_day) << hour;
    EXPECT_EQ(has(text, night), !is_day) << hour;
  }
  // Showing the gate also sets the stable used for respawning and the town whose wanted level
  // applies.
  EXPECT_EQ(locations_state.respawn_stable_index, 5);
  EXPECT_EQ(wanted_levels.jurisdiction, "town of orlan");
}

TEST_F(OrlanRooms, TheGatesAndTheCrowdsBringAHiddenPlayerOutBeforeTheExits) {
  struct Case {
    std::string_view room;
    std::string_view line;
  };
  constexpr std::string_view crowd =
      "The area is too well-lit and populated for you to remain hidden. You come out of hiding.\n";
  for (const Case& c :
       {Case{"town of orlan - north gate",
             "The area is too well-lit and guarded for you to remain hidden. You come out of hiding.\n"},
        Case{"town of orlan - east gate", crowd}, Case{"town of orlan - watchers tower", crowd},
        Case{"town of orlan - inside church", crowd}, Case{"town of orlan - castle dungeon cell", crowd}}) {
    // Set again for each room, because the showing before has already brought the player out and
    // left the value at 1.
    world.hidden = 2;
    const std::string text = show(c.room);
    const auto at = text.find(c.line);
    ASSERT_NE(at, std::string::npos) << c.room << "\n" << text;
    EXPECT_LT(at, text.find("<Exits: ")) << c.room;
    EXPECT_EQ(world.hidden, 1);
  }
  world.hidden = 2;
  // The counterexample: a lane without crowd or guards leaves the player hidden. The value of 2
  // that remains is also what the traders' office below starts from.
  EXPECT_FALSE(has(show("town of orlan - bodger lane west"), "hiding"));
  EXPECT_EQ(world.hidden, 2);
  const std::string office = show("town of orlan - traders guild guildmaster office", 12);
  EXPECT_LT(office.find("join traders guild"), office.find(crowd));
  world.hidden = 2;
  // The crowd's line has to stand between the description and the hour's text, on a line of its
  // own. The second showing, with the player now visible, must run the two texts together with no
  // break.
  EXPECT_TRUE(has(show("town of orlan - mages guildmaster office", 12),
                  "visitors. \n" + std::string(crowd) + "The guildmaster Areia is here"));
  EXPECT_TRUE(has(show("town of orlan - mages guildmaster office", 12), "visitors. The guildmaster Areia is here"));
}

struct MasterCase {
  std::string_view room;
  int hour;
  bool present;
};

TEST_F(OrlanRooms, GuildmastersComeByTheHourAndHintByClass) {
  // The windows differ by room. The rogues' guildmaster is still there at 21 and gone at 22, while
  // the fighters' is there at 20 and gone at 21, so each end hour is checked for its own room.
  const MasterCase cases[] = {
      {"town of orlan - rogues guild guildmaster room", 8, false},
      {"town of orlan - rogues guild guildmaster room", 9, true},
      {"town of orlan - rogues guild guildmaster room", 21, true},
      {"town of orlan - rogues guild guildmaster room", 22, false},
      {"town of orlan - mages guildmaster office", 8, false},
      {"town of orlan - mages guildmaster office", 9, true},
      {"town of orlan - fighters guild guildmasters office", 20, true},
      {"town of orlan - fighters guild guildmasters office", 21, false},
      {"town of orlan - cleric guildmaster quarters", 9, true},
      {"town of orlan - cleric guildmaster quarters", 21, false},
  };
  for (const MasterCase& c : cases) {
    const std::string text = show(c.room, c.hour);
    const bool hint = has(text, "Try ");
    const bool always_hints = c.room == "town of orlan - mages guildmaster office";
    // A hint is expected when the guildmaster is present or the office is the mages', whose hint
    // does not depend on the hour: at 8 that room is without its guildmaster but still prints one.
    EXPECT_EQ(hint, c.present || always_hints) << c.room << " at " << c.hour << "\n" << text;
  }
  show("town of orlan - rogues guild guildmaster room", 8);
  EXPECT_TRUE(has(show("town of orlan - rogues guild guildmaster room", 8),
                  "The guildmaster is \nnot here, he must be resting.\n"));
  EXPECT_EQ(galak.npc_room, "sleeping");
  EXPECT_EQ(rogue_trainer.npc_room, "sleeping");
  const std::string rogue = show("town of orlan - rogues guild guildmaster room", 9);
  EXPECT_TRUE(has(rogue, "Galak the guildmaster \nis sitting at his desk"));
  // The hint must follow directly after the exits line, so the hook has to run once the exits are
  // printed.
  EXPECT_TRUE(has(rogue, "<Exits: hallway, meeting room>\nTry ask about rank.\n"));
  EXPECT_EQ(galak.npc_room, "town of orlan - rogues guild guildmaster room");
  // Being let into the hideout is not the same as membership here: only the exact class Rogue is
  // asked about rank, and an Assassin is invited to join.
  player.class_name = "Assassin";
  EXPECT_TRUE(has(show("town of orlan - rogues guild guildmaster room", 12), "Try join rogues guild.\n"));
  player.class_name = "Cleric";
  EXPECT_TRUE(has(show("town of orlan - cleric guildmaster quarters", 12), "Try ask about rank.\n"));
  EXPECT_EQ(lara.npc_room, "town of orlan - cleric guildmaster quarters");
  EXPECT_EQ(cleric_trainer.npc_room, lara.npc_room);
}

TEST_F(OrlanRooms, TheCatacombsPassageLeadsToADarkCorridorWithItsOwnDarkness) {
  const std::string lit = move("town of orlan - church catacombs", "passage");
  EXPECT_EQ(world.location, corridor);
  EXPECT_TRUE(has(lit, "<Exits: catacombs, door>\n"));
  world.light = "none";
  const std::string dark = move("town of orlan - church catacombs", "go passage");
  // Unlike the sewers, this corridor prints its title and names one exit in the dark. The match at
  // position 0 fixes the order of title, warning and exit.
  EXPECT_EQ(dark.find("[Town of Orlan - Catacombs Dark Corridor]\n"
                      "It is too dark to see anything. You might need a light source to navigate this area safely.\n"
                      "<Exits: catacombs>\n"),
            0u)
      << dark;
  EXPECT_EQ(mapper_link.registered_exits, std::vector<std::string>{"south"});
  // The light is still out, so this also proves that the one exit named in the dark can be taken.
  move(corridor, "go catacombs");
  EXPECT_EQ(world.location, "town of orlan - church catacombs");
}

TEST_F(OrlanRooms, TheCemeteryRollsItsUndeadBeforeTheExitsOnlyAtNight) {
  for (auto [hour, night] : {std::pair{5, true}, {6, false}, {22, false}, {23, true}}) {
    // The first number goes to the zombie: 1 % 5 leaves 1, and the test expects a zombie at night
    // for it. By day the hook returns before it rolls.
    rolls({1, 0, 0});
    const std::string text = show("town of orlan - cemetery", hour);
    int here = 0;
    for (const auto& z : kind_instances("zombie")) here += z.room == "town of orlan - cemetery" ? 1 : 0;
    EXPECT_EQ(here > 0, night) << hour << "\n" << text;
    if (night) {
      const auto moon = text.find("Moonlight");
      EXPECT_LT(moon, text.find("<Exits: east>")) << text;
      EXPECT_NE(text.find_first_not_of(' ', moon), std::string::npos);
    }
    // Clears the zombies away by reference before the next hour. Otherwise the one raised at 5
    // would still be counted at 6, and the daytime check would fail.
    for (auto& z : kind_instances("zombie")) z.room = "nowhere";
  }
  // Starting from another place proves that the call itself brings the player to the cemetery.
  // Noon keeps the night's rolls out of it.
  world.location = "the void";
  calendar.clock_hours = 12;
  room_town_of_orlan_cemetery();  // the respawn in Orlan
  EXPECT_EQ(world.location, "town of orlan - cemetery");
  EXPECT_TRUE(has(screen(), "[Town of Orlan - Cemetery]\n"));
}

TEST_F(OrlanRooms, TheSewersAreDarkWithoutLightAndTheLadderLeadsOut) {
  world.light = "none";
  const std::string dark = move("town of orlan - desiree avenue", "sewers");
  EXPECT_EQ(world.location, "sewers of orlan - entrance");
  // An ordinary dark room hides its title and its exits; the text begins with the warning.
  EXPECT_EQ(dark.find("It is really dark in this area, you can not see a thing.\n<Exits: You can't see>\n"), 0u)
      << dark;
  // The light stays out through these moves: exits that cannot be seen can still be taken, by any
  // of the ladder's three words.
  for (std::string_view line : {"ladder", "go ladder", "up"}) {
    move("sewers of orlan - entrance", line);
    EXPECT_EQ(world.location, "town of orlan - desiree avenue") << line;
  }
  move("town of orlan - desiree avenue", "go grate");
  EXPECT_EQ(world.location, "sewers of orlan - entrance");
}

TEST_F(OrlanRooms, ACrocodileLeftInTheSwampIsTheOneASewerRoomSpawns) {
  auto crocodiles = kind_instances("ael crocodile");
  // All crocodiles are sent away first, so that the one put in the swamp is the only candidate
  // with a known place. The changes have to reach the game's own creatures, which means the
  // collection must be a view and not a copy.
  for (auto& c : crocodiles) c.room = "nowhere";
  crocodiles[0].room = "yekom swamp - swamp entrance";
  rolls({0, 1});
  show("sewers of orlan - brown corner");
  EXPECT_EQ(crocodiles[0].room, "sewers of orlan - brown corner");
  // These pin the second arrival of three sewer rooms, by index: one has no spawn step, one has no
  // ready step and one has it. Reordering a room's arrivals would break them.
  EXPECT_EQ(find_room("sewers of orlan - entrance")->arrivals[1].spawn, nullptr);
  EXPECT_EQ(find_room("sewers of orlan - brown corner")->arrivals[1].ready, nullptr);
  EXPECT_NE(find_room("sewers of orlan - even funkier water")->arrivals[1].ready, nullptr);
}

TEST_F(OrlanRooms, ThePineDoorIsTheHallwaysDoorOutsideABurglary) {
  // The quarters turn saving and guild quarters to 2, and the hallway must turn both back to 1;
  // otherwise the player would carry the right to save out of the room.
  move("town of orlan - church hallway", "pine door");
  EXPECT_EQ(world.location, "town of orlan - church priest quarters");
  EXPECT_EQ(locations_state.save_allowed, 2);
  EXPECT_EQ(locations_state.guild_quarters, 2);
  move("town of orlan - church priest quarters", "hallway");
  EXPECT_EQ(locations_state.save_allowed, 1);
  EXPECT_EQ(locations_state.guild_quarters, 1);
  // During a burglary the same words give a different answer, without the general refusal after
  // it, and the player stays in the hallway.
  burglary.in_burglary = 2;
  EXPECT_EQ(move("town of orlan - church hallway", "pine door"), "There is no pine door to go into.\n");
  EXPECT_EQ(world.location, "town of orlan - church hallway");
}

TEST_F(OrlanRooms, TheShopsPlaceTheirKeepers) {
  struct Case {
    std::string_view room;
    NpcRecord* person;
  };
  for (const Case& c :
       {Case{"town of orlan - inside dingo's general goods", &general_store_assistant},
        Case{"town of orlan - traders guild contracts room", &trader_clerk},
        Case{"town of orlan - bank interior", &bank_clerk}, Case{"town of orlan - blacksmith interior", &blacksmith},
        Case{"town of orlan - inside clothes store", &clothes_store_assistant},
        Case{"town of orlan - inside jewellers shop", &jewellery_store_assistant},
        Case{"town of orlan - inside armour store", &armour_shop_assistant},
        Case{"town of orlan - inside weapon store", &weapons_shop_assistant},
        Case{"town of orlan - rogues guild training room", &alchemist}}) {
    // The hour of 3 is deliberate for the check: show skips the doors, and keepers are placed
    // whatever the time, unlike the guildmasters, who would be "sleeping" then.
    show(c.room, 3);
    EXPECT_EQ(c.person->npc_room, c.room);
  }
}

}  // namespace
