// The Thornwick region's rooms and ways: every room shown and every way walked, the hours, the dark and the specials.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "alchemy/alchemy.h"
#include "alchemy/alchemy_state.h"
#include "crime/stealth.h"
#include "locations/exits.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "locations/room_test_support.h"
#include "locations/thornwick_state.h"
#include "mapper_link/room_file.h"
#include "platform/files.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using room_text::exits_line;
using room_text::has;
using room_text::split;
using room_text::title_line;

// Checks the region's rooms and ways against their own table rows and against the text and state
// they leave behind. The zone names here decide what belongs to the region: the filters below pick
// rooms and ways through them, and the wide tests loop over the result. The narrower tests use
// show() to enter a room or move() to type a line in one, then compare the returned text with
// world, mapper_link, locations_state and the person and creature records. That state carries over
// from one show() to the next within a test, so the order of calls is often part of what is
// tested. A new zone must be added here, or its rooms go untested.
constexpr std::array<std::string_view, 8> region_zones{
    "thornwick village", "thornwick village - inn room", "western woods",  "rat den",
    "eastern woods",     "eastern woods - inside mill",  "northern woods", "northern woods - inside ruintower"};

// An unknown key gives a null row and so false; the null test has to stand before the zone lookup,
// which reads the row. The zone must match a listed name in full: a room of the zone "thornwick
// caravan route" is outside the region although its name begins alike.
bool in_region(std::string_view key) {
  const RoomRow* row = find_room(key);
  return row && std::find(region_zones.begin(), region_zones.end(), row->zone) != region_zones.end();
}

// The filter looks each row up again by its key, so rooms and ways are judged by the same rule in
// in_region.
std::vector<const RoomRow*> region_rooms() {
  return room_text::rooms_where([](const RoomRow& row) { return in_region(row.key); });
}

// A way belongs to the region by the room it starts in, not by where it leads. Ways out of the
// region are therefore included, and ways into it from elsewhere are not. The pointers lead into
// the exit tables themselves, so those rows have to outlive the vector.
std::vector<const ExitRow*> region_ways() {
  std::vector<const ExitRow*> ways;
  for (const auto& table : exit_tables(Mover::own)) {
    for (const ExitRow& row : table) {
      if (in_region(row.room)) ways.push_back(&row);
    }
  }
  return ways;
}

// Gives each test the same starting point: noon, light to see by, and fixed values for the trap,
// the hatch and the workshop. A test that needs something else sets it after this and before it
// shows the room.
class ThornwickRooms : public room_text::RoomTest {
 protected:
  void SetUp() override {
    // The base setup runs first so that nothing it sets can replace the values below.
    GameTest::SetUp();
    player.health = 20;
    // Noon lies on the day side of each bound in the hour table further down, so shops and chapel
    // are open and the people are at their places.
    calendar.clock_hours = 12;
    // Under "normal" light the dark rooms print their description and exits. The test over the
    // whole region needs this, since it expects the exits line of those rooms too.
    world.light = "normal";
    thornwick_state.mill_trap_state = 2;
    thornwick_state.cellar_hatch_picked = 2;
    workshop_rental.workshop_rented_today = 2;
  }
};

// Compares what a visit prints and sets with the room's own row, so a changed title or exit needs
// no change here. Only the number of rooms and the one room with a varying exits line are written
// out.
TEST_F(ThornwickRooms, EveryRoomShowsItsTitleAndExitsAndSetsItsPlace) {
  const auto rooms = region_rooms();
  // The fixed count catches a row that was lost or whose zone was mistyped, which the loop alone
  // would pass over in silence. It must be changed whenever a room is added or removed.
  EXPECT_EQ(rooms.size(), 152u);
  for (const RoomRow* row : rooms) {
    const std::string text = show(row->key);
    // This room's exits depend on whether the old cellar was found. It is not found here, so only
    // "outside" is printed, whatever the row lists.
    const bool room1 = row->key == "ruintower room1";
    // A title function, where the row has one, takes the place of the fixed title; the outside of
    // the house uses this to name its owner.
    EXPECT_TRUE(has(text, title_line(row->title_for ? row->title_for() : std::string(row->title)))) << row->key;
    EXPECT_TRUE(has(text, exits_line(room1 ? "outside" : row->exits))) << row->key << "\n" << text;
    EXPECT_EQ(world.location, row->key);
    EXPECT_EQ(world.zone, row->zone);
    // The first flag letter rules resting: 'y' gives "yes" and anything else is expected to give
    // "no". With flags "ynyy-" resting is allowed.
    EXPECT_EQ(locations_state.rest_allowed, row->flags[0] == 'y' ? "yes" : "no") << row->key;
  }
}

// The words printed as exits and the directions given to the mapper can differ. The ground floor
// of the tower prints "outside" but registers "west".
TEST_F(ThornwickRooms, WaysWordsRegisterTheirCompassDirections) {
  struct Case {
    std::string_view room;
    std::vector<std::string> registered;
  };
  // The order within each list counts, because whole vectors are compared. Words such as "door",
  // "up" and "outside" are registered as they are in some rooms, while others have a compass
  // direction in their place.
  const Case cases[] = {
      {"village path west", {"east", "west", "southwest"}},
      {"outside thornwick chapel", {"northeast", "door"}},
      {"thornwick inn", {"outside", "up"}},
      {"rat hollow", {"north", "south"}},
      {"hidden glade", {"west", "north", "east"}},
      {"western woods depths", {"east", "west"}},
      {"rocky outcrop ratnest rise", {"southwest"}},
      {"rat den entrance", {"north", "south"}},
      {"old mill path", {"southeast", "northwest", "east"}},
      {"bridge approach", {"northwest", "east"}},
      {"old water mill", {"east", "west"}},
      {"mill interior", {"east", "west"}},
      {"mill cellar", {"west", "east"}},
      {"under mill passage", {"west"}},
      {"ruintower", {"northeast", "southeast", "west", "east"}},
      {"ruintower room1", {"west"}},
      {"ruintower cellar1", {"north", "southwest"}},
      {"ruintower cellar2", {"north", "south"}},
      {"ruintower cellar4", {"southeast", "northeast"}},
      {"ruintower deep cellar1", {"southwest"}},
      {"deep glade", {"south", "northeast", "northwest"}},
  };
  for (const Case& c : cases) {
    show(c.room);
    // Equality also proves that each visit starts the list afresh; otherwise the second case would
    // still hold the three directions of the first.
    EXPECT_EQ(mapper_link.registered_exits, c.registered) << c.room;
  }
}

// Types every word of every way and its short form, and checks both the room reached and the title
// printed. Ownership is set anew for each way, so the house opens for the way into its main room
// and counts as unowned for the rest.
TEST_F(ThornwickRooms, EveryWayLeadsToItsRoomByBothForms) {
  int walked = 0;
  for (const ExitRow* way : region_ways()) {
    // The house's door opens only for its owner.
    property_ownership.thornwick_house_owned = way->destination == "players house main room" ? 2 : 1;
    // Climbs roll; the caravan route has its rooms elsewhere.
    if (!find_room(way->destination) || way->words.starts_with("climb ")) continue;
    // A row can hold several words for one way, parted by "|". Each must work by itself, not just
    // the first.
    for (const std::string& word : split(way->words, "|")) {
      std::vector<std::string> lines{word};
      // The short form is empty for a word that is no direction, such as "door"; such a word is
      // tried only in full.
      if (!short_direction(word).empty()) lines.emplace_back(short_direction(word));
      for (const std::string& line : lines) {
        // The player is put into the starting room for each line, because the line before has
        // already led out of it.
        const std::string text = move(way->room, line);
        EXPECT_EQ(world.location, way->destination) << way->room << " / " << line << "\n" << text;
        // The lookup can't be null here, as ways with an unknown destination were skipped above.
        const RoomRow* to = find_room(way->destination);
        EXPECT_TRUE(has(text, title_line(to->title_for ? to->title_for() : std::string(to->title))))
            << way->room << " / " << line;
        ++walked;
      }
    }
  }
  // Guards against an empty run: if the filters or the skips dropped too much, the loop would have
  // nothing to fail on. Each accepted line counts, so a way with one direction word adds two, the
  // word and its short form.
  EXPECT_GT(walked, 600);
}

// The printed exits and the movers were written apart; every printed way must have a row, but for these.
TEST_F(ThornwickRooms, EveryPrintedWayHasARow) {
  // These two exits are printed on purpose without a way behind them. The pairs are room key and
  // printed word.
  const std::set<std::pair<std::string_view, std::string_view>> without_row{{"western woods depths", "west"},
                                                                            {"western loop end", "east"}};
  for (const RoomRow* row : region_rooms()) {
    for (const std::string& name : split(row->exits, ", ")) {
      bool found = false;
      for (const ExitRow* way : region_ways()) {
        if (way->room == row->key && row_accepts(*way, name)) found = true;
      }
      // The comparison works in both directions. A printed exit without a row fails unless it is
      // listed, and a listed one fails as soon as it gets a row: found is then true while the
      // right side is false. The exceptions can't go stale unnoticed.
      EXPECT_EQ(found, !without_row.contains({row->key, name})) << row->key << " / " << name;
    }
  }
}

// Walks the ways breadth first from the square, by the tables alone: conditions such as house
// ownership or a locked hatch are not looked at, so this proves that rooms are connected, not that
// the player may pass.
TEST_F(ThornwickRooms, EveryRoomCanBeReachedFromTheVillageSquare) {
  std::set<std::string_view> seen{"village square"};
  std::deque<std::string_view> todo{"village square"};
  while (!todo.empty()) {
    const std::string_view at = todo.front();
    todo.pop_front();
    for (const ExitRow* way : region_ways()) {
      // insert reports true only for a room not seen before. Each room is thus queued at most
      // once, and the loop ends although most ways also lead back. A way with an empty destination
      // leads nowhere and is left out.
      if (way->room == at && !way->destination.empty() && seen.insert(way->destination).second) {
        // A destination outside the region may be queued too, but no way in the list starts there,
        // so the walk goes no further from it.
        todo.push_back(way->destination);
      }
    }
  }
  for (const RoomRow* row : region_rooms()) {
    // One room is expected to stay out of reach, and the test also fails if a way to it appears.
    // It is the same room whose printed exit "east" is excepted above.
    EXPECT_EQ(seen.contains(row->key), row->key != "western loop end") << row->key;
  }
}

// Shows a room in the last hour of one variant and the first hour of the next, and asks both for
// the right text and for the absence of the other variant's text.
TEST_F(ThornwickRooms, HourVariantsTurnAtTheirBounds) {
  struct Case {
    std::string_view room;
    int hour;
    std::string_view shown;
    std::string_view not_shown;
  };
  // Each room has bounds of its own. The square turns to sunlight between 7 and 8 but loses its
  // voices only between 21 and 22, while the smith works from 10 through 18. The gnome is checked
  // at 23 instead of an evening bound, being still there at that hour. Entries that hold line
  // breaks also fix the order of lines, such as a hint directly after the exits.
  const Case cases[] = {
      {"village square", 7, "Pale moonlight", "sunlight"},
      {"village square", 8, "Warm sunlight", "moonlight"},
      {"village square", 21, "Faint voices and footsteps", "woodsmoke"},
      {"village square", 22, "woodsmoke", "Faint voices"},
      {"inn front", 6, "The light from within is dimmed", "Warm laughter"},
      {"inn front", 7, "Warm laughter", "dimmed"},
      {"inn front", 21, "Warm laughter", "dimmed"},
      {"inn front", 22, "The light from within is dimmed", "Warm laughter"},
      {"outside blacksmith thornwick", 9, "retired for the night", "hammer on steel"},
      {"outside blacksmith thornwick", 10, "hammer on steel", "retired"},
      {"outside blacksmith thornwick", 18, "hammer on steel", "retired"},
      {"outside blacksmith thornwick", 19, "retired for the night", "hammer on steel"},
      {"outside general store thornwick", 8, "a lone upper window", "ground-floor"},
      {"outside general store thornwick", 9, "ground-floor windows", "lone upper"},
      {"outside general store thornwick", 18, "ground-floor windows", "lone upper"},
      {"outside general store thornwick", 19, "a lone upper window", "ground-floor"},
      {"inside general store thornwick", 8,
       "The night sky shines through the windows, the store is quiet, no one is here.\n", "talk to storekeeper"},
      {"inside general store thornwick", 9,
       "Try the command talk to storekeeper.\nTry join mages guild. Or try talk to "
       "clerk or try buy items.\n",
       "no one is here"},
      {"inside general store thornwick", 18, "storekeeper", "no one is here"},
      {"inside general store thornwick", 19, "no one is here", "talk to storekeeper"},
      {"inside thornwick chapel", 7, "The chapel is empty at this\nhour.", "talk to priestess"},
      {"inside thornwick chapel", 8, "Try the command talk to priestess or heal wounds.\nTry join clerics guild.\n",
       "is empty"},
      {"inside thornwick chapel", 18, "Priestess Zenna tends the altar", "is empty"},
      {"inside thornwick chapel", 19, "The chapel is empty at this\nhour.", "talk to priestess"},
      {"northern woods edge", 8,
       "The woods are quiet at this time, the gnome who usually stands by the signpost is not here.\n",
       "talk to gnome"},
      {"northern woods edge", 9, "<Exits: north, south>\nTry the command talk to gnome.\n", "is not here"},
      {"northern woods edge", 23, "small bearded man", "is not here"},
      {"mossy bluff", 7, "Moonlight filters", "Daylight"},
      {"mossy bluff", 8, "Daylight filters", "Moonlight"},
      {"mossy bluff", 21, "Daylight filters", "Moonlight"},
      {"mossy bluff", 22, "Moonlight filters", "Daylight"},
      {"hidden glade", 7, "small hours before dawn", "9 o'clock"},
      {"hidden glade", 8, "fixed on 9 o'clock", "too dark"},
      {"hidden glade", 21, "fixed on 9 o'clock", "too dark"},
      {"hidden glade", 22, "The night has come down", "9 o'clock"},
      {"eastern trail start", 5, "the moonlight to a faint", "daylight"},
      {"eastern trail start", 6, "the daylight to a faint", "moonlight"},
      {"eastern trail start", 21, "the daylight to a faint", "moonlight"},
      {"eastern trail start", 22, "the moonlight to a faint", "daylight"},
  };
  for (const Case& c : cases) {
    const std::string text = show(c.room, c.hour);
    EXPECT_TRUE(has(text, c.shown)) << c.room << " at " << c.hour << "\n" << text;
    EXPECT_FALSE(has(text, c.not_shown)) << c.room << " at " << c.hour << "\n" << text;
  }
}

// Persons are moved by showing their room, not by the passing of the hours. Much of what follows
// depends on which room was shown last.
TEST_F(ThornwickRooms, PeoplePlacedByTheHourStayUntilTheirRoomIsShownAgain) {
  show("inside general store thornwick", 18);
  EXPECT_EQ(general_store_assistant.npc_room, "inside general store thornwick");
  EXPECT_EQ(drogan.npc_room, "inside general store thornwick");
  // Only the clock moves here. The assistant must still be in the store at 20, after closing,
  // since the store has not been shown again.
  calendar.clock_hours = 20;
  EXPECT_EQ(general_store_assistant.npc_room, "inside general store thornwick");
  // Showing the store at 19 sends the assistant and the mage trainer to sleep, but the clerk stays
  // in the room. A change to the closing hour must not treat them alike.
  show("inside general store thornwick", 19);
  EXPECT_EQ(general_store_assistant.npc_room, "sleeping");
  EXPECT_EQ(mage_trainer.npc_room, "sleeping");
  EXPECT_EQ(trader_clerk.npc_room, "inside general store thornwick");

  show("inside thornwick chapel", 7);
  EXPECT_EQ(priestess.npc_room, "sleeping");
  EXPECT_EQ(cleric_trainer.npc_room, "sleeping");
  // The book is a fixture and stays in the empty chapel when the priestess and the trainer are
  // asleep.
  EXPECT_EQ(book_of_gods.location, "inside thornwick chapel");
  EXPECT_EQ(locations_state.holy_place, 2);
  // Leaving is what ends the holy place: showing the room outside sets the value from 2 back to 1.
  show("outside thornwick chapel");
  EXPECT_EQ(locations_state.holy_place, 1);

  show("northern woods edge", 8);
  EXPECT_EQ(gnome.npc_room, "sleeping");
  show("northern woods edge", 9);
  EXPECT_EQ(gnome.npc_room, "northern woods edge");

  show("thornwick inn");
  EXPECT_EQ(ernie.npc_room, "thornwick inn");
  EXPECT_EQ(rogue_trainer.npc_room, "thornwick inn");
  show("blacksmith interior");
  EXPECT_EQ(blacksmith.npc_room, "blacksmith interior");
  EXPECT_EQ(mara.npc_room, "blacksmith interior");
  EXPECT_EQ(fighter_trainer.npc_room, "blacksmith interior");
  show("alchemists interior thornwick");
  EXPECT_EQ(alchemist.npc_room, "alchemists interior thornwick");
  // The shop gives no station, level 0, while the workshop shown next raises it to 5. Both rooms
  // set the level, so neither keeps what the other left.
  EXPECT_EQ(alchemy_station.alchemy_station_level, 0);
  show("alchemists workshop thornwick");
  EXPECT_EQ(alchemy_station.alchemy_station_level, 5);
  show("village square");
  EXPECT_EQ(sundial.npc_room, "village square");
  EXPECT_EQ(locations_state.respawn_stable_index, 2);
  EXPECT_EQ(locations_state.on_space_station, 1);
}

// The hint is chosen when the room is shown. A member of the class taught there is told to ask
// about rank; another class is told to join the guild. In the store the hint runs on with the
// clerk, so only its beginning changes.
TEST_F(ThornwickRooms, ClassHintsCompareTheWholeClassName) {
  struct Case {
    std::string_view room;
    std::string_view class_name;
    std::string_view hint;
  };
  const Case cases[] = {
      {"blacksmith interior", "Paladin", "Try the command talk to blacksmith.\nTry join fighters guild.\n"},
      {"blacksmith interior", "Fighter", "Try the command talk to blacksmith.\nTry ask about rank.\n"},
      {"inside thornwick chapel", "Cleric", "heal wounds.\nTry ask about rank.\n"},
      {"inside thornwick chapel", "Archmage", "heal wounds.\nTry join clerics guild.\n"},
      {"inside general store thornwick", "Mage", "Try ask about rank. Or try talk to clerk"},
      {"thornwick inn", "Rogue", "save your game.\nYou can ask about rank.\n"},
  };
  for (const Case& c : cases) {
    player.class_name = std::string(c.class_name);
    EXPECT_TRUE(has(show(c.room), c.hint)) << c.room << " / " << c.class_name;
  }
  // The inn gives its rank hint to a Rogue. A Fighter, who gets one at the blacksmith, must get
  // none here.
  player.class_name = "Fighter";
  EXPECT_FALSE(has(show("thornwick inn"), "ask about rank"));
}

// Reads the output by colour: 8 holds the plain words and 6 the commands. Pieces of one colour are
// joined with "|", so "You can | here. Type | for info." has a gap where each yellow command
// stood.
TEST_F(ThornwickRooms, HintsAreGreyWithYellowCommandsWhateverTheHelpSetting) {
  world.help_text = 1;
  // Hour 7 is used because the chapel is empty then, and the donation hint must be there all the
  // same.
  show("inside thornwick chapel", 7);
  EXPECT_TRUE(has(console.text_in(8), "You can | here. Type | for info.\n"));
  EXPECT_TRUE(has(console.text_in(6), "donate|?donate"));
}

// Title, text and door have to agree about the owner: unowned gives the signpost and a refusal,
// owned gives the name and the welcoming door.
TEST_F(ThornwickRooms, TheHouseTitleAndDoorFollowOwnership) {
  std::string text = show("outside abandoned house thornwick");
  EXPECT_TRUE(has(text, "[Thornwick Village - Outside Abandoned House]\n"));
  EXPECT_TRUE(has(text, "signpost"));
  text = move("outside abandoned house thornwick", "door");
  EXPECT_EQ(text, "This house is abandoned, you can not enter it.\n");
  // The house is still unowned here, yet the answer is about being on foot. This fixes the order
  // of the two checks: the way of travelling comes before ownership.
  set_movement_speed(3);
  EXPECT_EQ(move("outside abandoned house thornwick", "door"), "You need to be on foot to enter the house.\n");
  // Back on foot before the owned house is shown, so the riding speed does not reach the remaining
  // checks.
  set_movement_speed(1);
  property_ownership.thornwick_house_owned = 2;
  player.first_name = "Tamsin";
  text = show("outside abandoned house thornwick");
  EXPECT_TRUE(has(text, "[Thornwick Village - Outside House of Tamsin]\n"));
  EXPECT_TRUE(has(text, "The door looks welcoming.\n"));
  EXPECT_FALSE(has(text, "signpost"));
}

// The square empties the mapper's room file once, when a reset is pending, and then clears the
// flag itself.
TEST_F(ThornwickRooms, TheSquareResetsTheMapOnceAfterTheNewDimension) {
  // The file gets some content first, since an empty file afterwards would otherwise prove
  // nothing.
  platform::write_file_atomic(std::string(room_file_name), "old rooms\n");
  locations_state.map_reset_pending = 1;
  std::string text = show("village square");
  EXPECT_TRUE(has(text, ">\nWelcome to Thornwick Village, your map has been reset.\n"));
  EXPECT_EQ(platform::read_file(std::string(room_file_name)).value_or(""), "");
  EXPECT_EQ(locations_state.map_reset_pending, 0);
  // The second visit finds the flag at 0 and prints no welcome.
  EXPECT_FALSE(has(show("village square"), "Welcome to Thornwick Village"));
  // The second visit printed no welcome, so this text comes from the first: the record by colour
  // still holds output from earlier visits.
  EXPECT_TRUE(has(console.text_in(4), "Welcome to Thornwick Village, your map has been reset.\n"));
}

// A room that leaves a flag unset inherits it, so the same room can allow different things
// depending on where the player came from. The rooms are shown in a fixed order for that reason,
// and moving a show() changes what is tested.
TEST_F(ThornwickRooms, RoomsThatSetNoFlagKeepThoseOfTheRoomBefore) {
  show("inside general store thornwick");
  EXPECT_EQ(stealth.hide_allowed, "no");
  show("general store upstairs thornwick");
  EXPECT_EQ(stealth.hide_allowed, "no");
  EXPECT_EQ(locations_state.drop_allowed, "yes");
  // The woods edge comes before the stables to leave hiding and foraging allowed. The stables keep
  // both, but forbid resting and mark the player as inside a building.
  show("eastern woods edge");
  show("thornwick village - inside stables");
  EXPECT_EQ(stealth.hide_allowed, "yes");
  EXPECT_EQ(alchemy_state.forage_allowed, "yes");
  EXPECT_EQ(locations_state.rest_allowed, "no");
  EXPECT_EQ(locations_state.inside_building, 2);
  show("thornwick inn");
  EXPECT_EQ(locations_state.save_allowed, 2);
  // The inn room relies on the inn before it for saving. The inn front ends it by setting 1
  // itself.
  show("thornwick inn room");
  EXPECT_EQ(locations_state.save_allowed, 2);
  show("inn front");
  EXPECT_EQ(locations_state.save_allowed, 1);
  show("thornwick inn");
  show("twisted trail");
  EXPECT_EQ(locations_state.drop_allowed, "no");
}

// The message must stand at the very start, before the title, hence the comparison with position
// 0. The inn's guest room leaves the player hidden at 2; the inn itself sets 1.
TEST_F(ThornwickRooms, AHiddenPlayerComesOutOfHidingInTheInteriorsOnly) {
  world.hidden = 2;
  std::string text = show("thornwick inn room");
  EXPECT_FALSE(has(text, "come out of hiding"));
  EXPECT_EQ(world.hidden, 2);
  text = show("thornwick inn");
  EXPECT_EQ(text.find("You can't hide or sneak in here. You come out of hiding.\n[Thornwick Village - Thornwick Inn]"),
            0u);
  EXPECT_EQ(world.hidden, 1);
}

// In the dark the exits are hidden on screen, but some rooms still give them to the mapper. The
// second field tells which do.
struct DarkCase {
  std::string_view room;
  bool registers_in_dark;
};
// The rooms under the tower withhold their exits from the mapper in the dark; the rat den, the
// thicket and the mill rooms do not. A room's entry here must follow that behaviour, since the
// test expects an empty list for false.
constexpr DarkCase dark_rooms[] = {
    {"rat den entrance", true},   {"rat den tunnel", true},
    {"rat den bend", true},       {"rat den nest", true},
    {"rat den drop", true},       {"rat den chamber", true},
    {"rat boss lair", true},      {"darkwood thicket", true},
    {"mill interior", true},      {"mill cellar", true},
    {"under mill passage", true}, {"ruintower cellar1", false},
    {"ruintower cellar2", false}, {"ruintower cellar3", false},
    {"ruintower cellar4", false}, {"ruintower deep cellar1", false},
};

// Shows each room first with light and then without, so that the second text is judged against
// what the same room really prints when lit.
TEST_F(ThornwickRooms, DarkRoomsShowNothingWithoutALight) {
  for (const DarkCase& c : dark_rooms) {
    // The lookup is used without a null test, so each name in the table must be an existing room
    // key.
    const RoomRow& row = *find_room(c.room);
    world.light = "normal";
    std::string text = show(c.room);
    EXPECT_TRUE(has(text, row.description.substr(0, 30))) << c.room;
    EXPECT_TRUE(has(text, exits_line(row.exits))) << c.room;
    // A copy is taken because the next show() replaces the mapper's list.
    const std::vector<std::string> lit_exits = mapper_link.registered_exits;

    world.light = "none";
    text = show(c.room);
    const std::string_view blind =
        c.room == "ruintower deep cellar1" ? "You can't see and feel heavily drained" : "You can't see";
    // Title, darkness line and the blind exits must open the text in exactly this order. The title
    // stays visible in the dark; the deep cellar adds the draining to its exits line.
    EXPECT_EQ(text.find(title_line(row.title) + "It is really dark in this area, you can not see a thing.\n<Exits: " +
                        std::string(blind) + ">\n"),
              0u)
        << c.room << "\n"
        << text;
    EXPECT_FALSE(has(text, row.description.substr(0, 30))) << c.room;
    EXPECT_EQ(mapper_link.registered_exits, c.registers_in_dark ? lit_exits : std::vector<std::string>{}) << c.room;
  }
  EXPECT_TRUE(has(console.text_in(8), "You can't see"));
}

// "magic" and "magical" are two different values of light. The first is enough for the chamber
// next door but leaves the lair dark; the second lights the lair.
TEST_F(ThornwickRooms, OnlyALanternOrOldMagicLightsTheBossLair) {
  world.light = "magic";
  EXPECT_TRUE(has(show("rat den chamber"), "<Exits: east, northwest>\n"));
  EXPECT_TRUE(has(show("rat boss lair"), "It is really dark in this area"));
  world.light = "magical";
  EXPECT_TRUE(has(show("rat boss lair"), "<Exits: southeast>\n"));
}

// The boss is placed even without a light, so darkness hides him but does not keep him away. His
// readiness is raised from 3 to 20 by the visit. The reference points to the game's own record,
// which is why his new room can be read from it.
TEST_F(ThornwickRooms, TheLairPlacesTheLivingBossRatReady) {
  CreatureRecord& boss = *find_creature("boss rat 1a");
  boss.active = 2;
  boss.readiness = 3;
  world.light = "none";
  show("rat boss lair");
  EXPECT_EQ(boss.room, "rat boss lair");
  EXPECT_EQ(boss.readiness, 20);
  // An inactive, dead boss must not be brought back by a further visit.
  boss.active = 0;
  boss.room = "dead";
  show("rat boss lair");
  EXPECT_EQ(boss.room, "dead");
}

// Two goblins are put into the ravine, at places 1 and 3 of their kind. Only the first found,
// place 1, gets readiness 7. Writing through goblins reaches the real records, so the room sees
// them there.
TEST_F(ThornwickRooms, TheGoblinRavineReadiesOnlyTheFirstGoblinThere) {
  auto goblins = kind_instances("forest goblin");
  goblins[1].room = "goblin ravine";
  goblins[3].room = "goblin ravine";
  rolls({0, 0});
  show("goblin ravine");
  EXPECT_EQ(goblins[1].readiness, 7);
  EXPECT_NE(goblins[3].readiness, 7);
  EXPECT_EQ(mapper_link.registered_exits, (std::vector<std::string>{"east", "west"}));
}

// The first visit places a vampire with readiness 10, even in the dark, and sets the due value to
// 1, which stops later ones.
TEST_F(ThornwickRooms, TheDeepCellarVampireComesOnce) {
  world.light = "none";
  show("ruintower deep cellar1");
  CreatureRecord& vampire = kind_instances("vampire spawn")[0];
  EXPECT_EQ(vampire.room, "ruintower deep cellar1");
  EXPECT_EQ(vampire.readiness, 10);
  EXPECT_EQ(thornwick_state.deep_cellar_vampire_due, 1);
  vampire.room = "dead";
  show("ruintower deep cellar1");
  // All of the kind are checked, not only the first, because a second visit could as well have
  // placed another one.
  for (const CreatureRecord& v : kind_instances("vampire spawn")) EXPECT_NE(v.room, "ruintower deep cellar1");
}

// Finding the old cellar adds to the printed exits and to the mapper's list together: "old cellar"
// on screen goes with "northeast" for the mapper.
TEST_F(ThornwickRooms, TheGroundFloorShowsTheHatchOnceFound) {
  std::string text = show("ruintower room1");
  EXPECT_TRUE(has(text, "<Exits: outside>\n"));
  EXPECT_EQ(mapper_link.registered_exits, (std::vector<std::string>{"west"}));
  thornwick_state.old_cellar_found = 2;
  text = show("ruintower room1");
  EXPECT_TRUE(has(text, "<Exits: outside, old cellar>\n"));
  EXPECT_EQ(mapper_link.registered_exits, (std::vector<std::string>{"west", "northeast"}));
}

// The scout returns to the bridge from wherever he is as long as the bridge value is not 1. Here
// he is sent to mistcrag twice, and only the first visit fetches him back.
TEST_F(ThornwickRooms, TheScoutIsPutBackAtTheBridgeUntilHeIsKilledThere) {
  CreatureRecord& scout = kind_instances("ork scout")[0];
  scout.room = "mistcrag";
  show("bridge approach");
  EXPECT_EQ(scout.room, "bridge approach");
  scout.room = "mistcrag";
  thornwick_state.ork_at_bridge = 1;
  show("bridge approach");
  EXPECT_EQ(scout.room, "mistcrag");
  // With the scout gone, the word "bridge" has to lead across.
  move("bridge approach", "bridge");
  EXPECT_EQ(world.location, "thornwick bridge");
}

// The signs are compared together with the exits line that follows. At 20 the exits come directly
// after the caravan sign, which proves that no caravan line stands between; at 8 the caravan, its
// driver and the hint are there. The space before the first line break belongs to the expected
// text.
TEST_F(ThornwickRooms, TheStablesAndTheWoodsEdgeShowTheirSigns) {
  std::string text = show("thornwick village - inside stables");
  EXPECT_TRUE(has(text,
                  "A stable map is attached to one wall. \nAnd a stable notice is attached to another wall.\n"
                  "<Exits: outside>\nTry read stable notice.\n"));
  text = show("eastern woods edge", 20);
  EXPECT_TRUE(has(text, "You see a caravan sign here. Maybe you can read it.\n<Exits: east, west, stables>\n"));
  text = show("eastern woods edge", 8);
  EXPECT_TRUE(has(
      text,
      "You see a caravan sign here. Maybe you can read it.\nYou also see a passenger caravan and a caravan driver.\n"
      "Try ask driver about caravan.\n<Exits: east, west, stables>\n"));
}

}  // namespace
