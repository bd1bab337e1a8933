// Sessions in Esu and the villages: the walls, doors and mausoleum of Esu, the roads walked into each village, and
// the respawn into each village's own room.
#include <string>
#include <vector>

#include "character/character_state.h"
#include "crime/crime.h"
#include "crime/search.h"
#include "locations/exits.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "shell/turn_loop.h"
#include "tests/harness/road_session.h"
#include "tests/harness/text_checks.h"
#include "trade/field_grants.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using harness::has;

// Adds nothing to the road harness but a name for these tests. They share one pattern: stand_at()
// puts the player in a room at a given hour, flags are set straight in the globals, and
// play_turns() types the words and returns what was printed. Room and text are then checked
// together, since a refused move prints a line but leaves the location as it was.
class VillagesSession : public harness::RoadSession {};

// The shortest walk over the plain rows of the road, door and outlying tables between two rooms, as typed words.
std::vector<std::string> walk(std::string_view from, std::string_view to) {
  // Qualified because plain walk here means this two-argument wrapper, not the harness search that
  // takes the tables to use.
  return harness::walk(from, to, {Mover::routes, Mover::doors, Mover::outlying}, false);
}

// Goes round Esu in one continued game. At hour 8 the blacksmiths' door is shut, and the refused
// move leaves the player at the wall. The mausoleum needs two flags in turn: the open door lets
// the player in, and the found lever adds the stairs to the exits.
TEST_F(VillagesSession, EsuKeepsItsHoursItsGuardsAndItsMausoleum) {
  stand_at("thornwick caravan route - esu west gate", 8);
  std::string text = play_turns({"gate", "blacksmiths"});
  EXPECT_TRUE(has(text, "[Esu Trading Post - Western Wall]\n")) << text;
  EXPECT_TRUE(
      has(text, "The door is shut, the place must be closed for the night.\nYou can't move in that direction.\n"));
  EXPECT_EQ(world.location, "esu trading post - western wall");

  // The value 2 means hidden and 1 not hidden. Looking around beside the wall is enough to end the
  // hiding.
  world.hidden = 2;
  text = play_turns({"look"});
  EXPECT_TRUE(has(text, "<Exits: east, blacksmiths, gate>\n"));
  EXPECT_TRUE(has(text, "You are forced out of hiding."));
  EXPECT_EQ(world.hidden, 1);

  text = play_turns({"e", "e", "gate"});
  EXPECT_EQ(world.location, "esu trading post - east gate");
  // Checking the end of the text, prompt included, shows that the refusal answers the last word
  // typed, the gate, and not one of the two steps east.
  EXPECT_TRUE(text.ends_with("You can't move in that direction.\n>")) << text;

  stand_at("esu trading post - western wall", 12);
  text = play_turns({"gate", "ne", "nw", "mausoleum"});
  EXPECT_EQ(world.location, "esu trading post - esu cemetry") << text;
  EXPECT_TRUE(has(text, "The mausoleum is locked shut, you need to find a way to unlock it.\nTry pick mausoleum.\n"));
  // Opened by hand instead of by picking the lock. The lever is still unfound, so the first visit
  // must list outside as the only exit.
  locations_state.mausoleum_door_open = 2;
  text = play_turns({"go mausoleum"});
  EXPECT_TRUE(has(text, "<Exits: outside>\n")) << text;
  search_state.mausoleum_lever_found = 2;
  text = play_turns({"look", "stairs down"});
  EXPECT_TRUE(has(text, "<Exits: outside, stairs down>\n")) << text;
  EXPECT_EQ(world.location, "esu catacombs - entrance");
  // In the dark the exits line is still printed, but it hides the exits instead of naming them.
  EXPECT_TRUE(has(text, "It is really dark in this area, you can not see a thing.\n<Exits: You can't see>\n"));
}

TEST_F(VillagesSession, TheRoadsLeadFromEsuIntoEachVillage) {
  struct Leg {
    std::string_view to;
    std::string_view title;
  };
  const Leg legs[] = {
      {"esora village - west entrance", "[Esora Village - West Entrance]\n"},
      {"alysi village - east entrance", "[Alysi Village - East Entrance]\n"},
      {"yarom village - west entrance", "[Yarom Village - West Entrance]\n"},
      {"dengin village - east entrance", "[dengin village - east entrance]\n"},
  };
  for (const Leg& leg : legs) {
    const std::vector<std::string> words = walk("esu trading post - central courtyard", leg.to);
    // An empty walk means no route was found. Stopping here gives that as the cause, where going
    // on would only report a player who never left the courtyard.
    ASSERT_FALSE(words.empty()) << leg.to;
    // Each leg starts again from the courtyard, because its words were worked out from there and
    // would mean nothing from the last village.
    stand_at("esu trading post - central courtyard", 10);
    const std::string text = walk_in_the_morning(words);
    EXPECT_EQ(world.location, leg.to) << text;
    EXPECT_TRUE(has(text, leg.title)) << leg.to;
    // Reaching the village is not enough: a refused step along the way would show that the walk
    // and the game disagree about an exit.
    EXPECT_FALSE(has(text, "You can't move in that direction.")) << leg.to << "\n" << text;
  }
}

TEST_F(VillagesSession, RespawnWakesThePlayerInTheRoomOfTheHomeTown) {
  struct Case {
    int index;
    std::string_view room;
    std::string_view title;
  };
  const Case cases[] = {
      {3, "esu trading post - esu cemetry", "[Esu Trading Post - Esu Cemetry]\n"},
      {6, "yarom village - inside sea facing chapel", "[Yarom Village - Inside Sea Facing Chapel]\n"},
      {7, "dengin village - cemetery", "[Dengin Village - Cemetery]\n"},
      {8, "esora village - cemetery", "[Esora Village - Cemetery]\n"},
      {9, "alysi village - cemetery", "[Alysi Village - Cemetery]\n"},
  };
  for (const Case& c : cases) {
    stand_at("the void", 14);
    // The index alone chooses the room: the player starts from the same void at the same hour in
    // each case, so a wrong room can only come from the index.
    locations_state.respawn_stable_index = c.index;
    const std::string text = play_turns({"respawn"});
    EXPECT_EQ(world.location, c.room) << text;
    EXPECT_TRUE(has(text, c.title)) << c.room;
  }
  // Twelve hours on, the hour reads 26 until the clock turns: the Yarom chapel shows its night.
  stand_at("the void", 14);
  // Index 6 is the Yarom chapel again, this time for its text. 14 plus 12 gives 26, and the room
  // must take that as night although it is past 24.
  locations_state.respawn_stable_index = 6;
  EXPECT_TRUE(has(play_turns({"respawn"}), "Moonlight falls through the\nwindows"));
  EXPECT_EQ(locations_state.holy_place, 2);
}

// The pond flag goes from 2 back to 1 on respawn. Left at 2, it would keep the player swimming in
// a cemetery.
TEST_F(VillagesSession, ARespawnAfterDrowningLeavesThePondsWater) {
  stand_at("the void", 14);
  swim_state.in_pond = 2;
  locations_state.respawn_stable_index = 9;
  const std::string text = play_turns({"respawn"});
  EXPECT_EQ(world.location, "alysi village - cemetery") << text;
  EXPECT_EQ(swim_state.in_pond, 1);
  // Only the text from the cemetery's title on is searched, as the pond may still have its say
  // before the respawn. If the title is missing, substr gets npos and throws, which also fails the
  // test.
  EXPECT_FALSE(has(text.substr(text.find("[Alysi Village - Cemetery]")), "Keeping afloat")) << text;
}

// Each row pairs a viewpoint with the grant for its farm and the refusal naming it. The same gate
// is tried before and after the grant, so a grant wired to the wrong field shows up as a refusal
// that stays.
TEST_F(VillagesSession, AFarmFieldIsEnteredOnlyOnceItsFieldIsBought) {
  const struct {
    std::string_view view;
    void (*grant)();
    std::string_view refusal;
  } fields[] = {
      {"esora outskirts - straw scarecrow view", grant_field_1, "You do not own the straw scarecrow farm.\n"},
      {"esora outskirts - stonehaven view", grant_field_2, "You do not own the stonehaven farm.\n"},
      {"yarom outskirts - near willowshade farm", grant_field_3, "You do not own the willowshade farm.\n"},
      {"yarom outskirts - sunbeam view", grant_field_4, "You do not own the sunbeam farm.\n"},
  };
  for (const auto& f : fields) {
    stand_at(f.view, 12);
    std::string text = play_turns({"farm"});
    EXPECT_TRUE(has(text, f.refusal)) << text;
    // A refused owner-to-be must still be at the viewpoint, which is also where the second try has
    // to start.
    EXPECT_EQ(world.location, f.view);
    f.grant();
    // The fields' own rooms come later: an owner is let through the gate without the refusal.
    text = play_turns({"go farm"});
    EXPECT_FALSE(has(text, f.refusal)) << text;
  }
}

}  // namespace
