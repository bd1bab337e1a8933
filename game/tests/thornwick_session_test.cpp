// Scripted walks through Thornwick village and its woods: doors and their hours, riders, hiding, traps and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alchemy/alchemy.h"
#include "crime/stealth.h"
#include "locations/locations.h"
#include "locations/thornwick_state.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Walks a player through Thornwick and its woods and checks the rooms shown, the refusals, the
// minutes charged and the final room. Tests place the player with walk, which sets room and hour
// directly and plays the typed lines through the turn loop; minutes_of builds on it to time a
// single line. Other state, such as hiding, movement speed and opened ways, carries over from one
// walk to the next, so tests set it again wherever a previous walk has changed it.
class ThornwickSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = 20;
    player.health_max = 20;
    player.stamina = 50;
    player.stamina_max = 50;
    world.light = "normal";
  }

  // Puts the player in a room at half past an hour, then plays the typed lines through the turn loop.
  std::string walk(std::string_view room, int hour, std::initializer_list<std::string_view> lines) {
    calendar.clock_hours = hour;
    calendar.clock_minutes = 30;
    world.location = std::string(room);
    // Reading the screen also empties it, so the text returned below holds nothing from an earlier
    // walk.
    screen();
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }

  // The minutes one typed line costs from a room at an hour.
  int minutes_of(std::string_view room, int hour, std::string_view line) {
    walk(room, hour, {line});
    // The hour difference keeps the count right when the move passes a full hour: from 12:30 to
    // 13:05 is 5 - 30 + 60 = 35. It does not hold across midnight, where the hour falls back to 0,
    // so callers must pick an earlier hour.
    return calendar.clock_minutes - 30 + 60 * (calendar.clock_hours - hour);
  }
};

using harness::has;

// The general refusal. Tests check that it is absent where a way has its own message, since
// printing both would mean the move was handled twice.
constexpr std::string_view no_way = "You can't move in that direction.\n";

TEST_F(ThornwickSession, AWalkThroughTheVillageAndIntoEachWoodsShowsEveryRoomInTurn) {
  const std::string text =
      walk("village square", 12,
           {"n",      "door", "up", "d", "out",     "ne",  "e", "w",    "sw",  "s", "s", "door", "out",
            "w",      "s",    "n",  "e", "n",       "e",   "s", "door", "out", "n", "n", "door", "stairs",
            "stairs", "out",  "s",  "e", "stables", "out", "e", "w",    "w",   "w", "w", "path", "door",
            "out",    "path", "w",  "w", "e",       "e",   "e", "n",    "n",   "n", "n", "s"});
  // The closing bracket in "Thornwick Inn]" keeps it from matching "Thornwick Inn Room", and
  // likewise parts the smithy's street from its interior.
  const std::vector<std::string_view> titles{"Inn Front",
                                             "Thornwick Inn]",
                                             "Thornwick Inn Room",
                                             "Thornwick Inn]",
                                             "Inn Front",
                                             "Village Outskirts",
                                             "Cemetery",
                                             "Village Outskirts",
                                             "Inn Front",
                                             "Village Square",
                                             "Village - Blacksmith]",
                                             "Blacksmith Interior",
                                             "Village - Blacksmith]",
                                             "Outside Alchemists",
                                             "Outside Abandoned House",
                                             "Outside Alchemists",
                                             "Village - Blacksmith]",
                                             "Village Square",
                                             "Village Path East",
                                             "Village Path South",
                                             "Elder's Cottage Interior",
                                             "Village Path South",
                                             "Village Path East",
                                             "Outside General Store",
                                             "Inside General Store",
                                             "General Store Upstairs",
                                             "Inside General Store",
                                             "Outside General Store",
                                             "Village Path East",
                                             "Eastern Woods Edge",
                                             "Inside Stables",
                                             "Eastern Woods Edge",
                                             "Eastern Trail Start",
                                             "Eastern Woods Edge",
                                             "Village Path East",
                                             "Village Square",
                                             "Village Path West",
                                             "Outside Chapel",
                                             "Inside Chapel",
                                             "Outside Chapel",
                                             "Village Path West",
                                             "Western Woods Edge",
                                             "Twisted Trail",
                                             "Western Woods Edge",
                                             "Village Path West",
                                             "Village Square",
                                             "Inn Front",
                                             "Village Path North",
                                             "Woods Edge",
                                             "Deep Glade",
                                             "Woods Edge"};
  // The search goes on from the end of the previous title, so the order is checked too, and a room
  // passed twice must be printed twice.
  size_t at = 0;
  for (std::string_view title : titles) {
    const size_t found = text.find(title, at);
    // On a failure this prints up to 600 characters around the point reached. The test on at is
    // needed because it is unsigned: at 120, at - 300 would wrap to a huge position and substr
    // would throw.
    ASSERT_NE(found, std::string::npos) << "missing " << title << " after\n"
                                        << text.substr(at > 300 ? at - 300 : 0, 600);
    at = found + title.size();
  }
  EXPECT_FALSE(has(text, no_way));
  // The title "Woods Edge" would also match the eastern and western edges, so the room's own name
  // settles where the walk ended.
  EXPECT_EQ(world.location, "northern woods edge");
}

TEST_F(ThornwickSession, ShopDoorsKeepTheirHours) {
  // A row fills either inside or closed and leaves the other empty; the loop below chooses its
  // checks by whether inside is empty.
  struct Case {
    std::string_view room;
    std::string_view line;
    int hour;
    std::string_view inside;  // empty: the closed line
    std::string_view closed;
  };
  constexpr std::string_view smith_closed = "The blacksmith appears closed for the night, try again in the morning.\n";
  constexpr std::string_view elders_closed =
      "The Elders cottage appears closed for the night, try again in the morning.\n";
  constexpr std::string_view store_closed =
      "The general store appears closed for the night, try again in the morning.\n";
  constexpr std::string_view alchemist_closed =
      "The alchemists appears closed for the night, try again in the morning.\n";
  // walk starts at half past, so hour 9 means 9:30. The rows sit on both sides of the opening
  // hours: the elders' door is shut at 8 and 20 but open at 19, the store opens at 9 and is shut
  // at 19. The smithy depends on the word as well: at 9 "door" goes in while "blacksmith" is
  // refused, and at 19 both are refused. The inn is entered even at 3 and 23.
  const Case cases[] = {
      {"outside blacksmith thornwick", "door", 9, "blacksmith interior", ""},
      {"outside blacksmith thornwick", "blacksmith", 9, "", smith_closed},
      {"outside blacksmith thornwick", "go blacksmith", 10, "blacksmith interior", ""},
      {"outside blacksmith thornwick", "door", 18, "blacksmith interior", ""},
      {"outside blacksmith thornwick", "door", 19, "", smith_closed},
      {"outside blacksmith thornwick", "blacksmith", 19, "", smith_closed},
      {"village path south", "door", 8, "", elders_closed},
      {"village path south", "door", 19, "elders cottage interior", ""},
      {"village path south", "go door", 20, "", elders_closed},
      {"outside general store thornwick", "door", 8, "", store_closed},
      {"outside general store thornwick", "door", 9, "inside general store thornwick", ""},
      {"outside general store thornwick", "door", 19, "", store_closed},
      {"outside alchemists thornwick", "door", 19, "alchemists interior thornwick", ""},
      {"outside alchemists thornwick", "door", 20, "", alchemist_closed},
      {"inn front", "door", 3, "thornwick inn", ""},
      {"inn front", "go inn", 23, "thornwick inn", ""},
  };
  for (const Case& c : cases) {
    const std::string text = walk(c.room, c.hour, {c.line});
    // A closed door prints its own line only: the player stays in the street, and neither the
    // general refusal nor the room's listing follows.
    if (c.inside.empty()) {
      EXPECT_EQ(world.location, c.room) << c.room << " / " << c.line << " at " << c.hour;
      EXPECT_TRUE(has(text, c.closed)) << text;
      EXPECT_FALSE(has(text, no_way)) << text;
      EXPECT_FALSE(has(text, "Also here is")) << text;
    } else {
      EXPECT_EQ(world.location, c.inside) << c.room << " / " << c.line << " at " << c.hour << "\n" << text;
    }
  }
}

TEST_F(ThornwickSession, RefusedDoorsAndTheInnsWayOutGiveMinutesBack) {
  // A plain move from the same room at the same hour is the measure, so the test depends on the 4
  // minutes given back and not on what a move costs.
  const int plain = minutes_of("outside blacksmith thornwick", 20, "n");
  // At 20 the smithy is shut, so this times a refused door.
  EXPECT_EQ(minutes_of("outside blacksmith thornwick", 20, "door"), plain - 4);
  // Leaving the inn does succeed, yet it is also 4 minutes cheaper than a plain move.
  EXPECT_EQ(minutes_of("thornwick inn", 12, "out"), minutes_of("inn front", 12, "s") - 4);

  set_movement_speed(3);
  // The plain move is timed again after each change of speed, because the refund is compared with
  // the cost at that speed: 2 minutes back at speed 3, and 3 at speed 2.
  const int riding = minutes_of("inn front", 12, "s");
  // At noon the inn is open, so the refusal can only come from the mount.
  EXPECT_TRUE(has(walk("inn front", 12, {"door"}), "You need to be on foot to enter the inn.\n"));
  EXPECT_EQ(world.location, "inn front");
  EXPECT_EQ(minutes_of("inn front", 12, "door"), riding - 2);
  set_movement_speed(2);
  const int driving = minutes_of("village path south", 12, "n");
  EXPECT_EQ(minutes_of("village path south", 12, "door"), driving - 3);
  EXPECT_TRUE(has(walk("village path south", 12, {"door"}), "You need to be on foot to enter the Elders cottage.\n"));
}

TEST_F(ThornwickSession, HidingEndsInTheInnButNotInItsGuestRoom) {
  world.hidden = 2;
  std::string text = walk("inn front", 12, {"door"});
  // The title comes straight after the message in the expected text, so hiding must end before the
  // room is shown.
  EXPECT_TRUE(
      has(text, "You can't hide or sneak in here. You come out of hiding.\n[Thornwick Village - Thornwick Inn]"));
  EXPECT_EQ(world.hidden, 1);
  // The inn has just ended the hiding, so it is set again for the climb to the guest room.
  world.hidden = 2;
  text = walk("thornwick inn", 12, {"up"});
  EXPECT_TRUE(has(text, "[Thornwick Village - Thornwick Inn Room]"));
  EXPECT_FALSE(has(text, "out of hiding"));
  EXPECT_EQ(world.hidden, 2);
}

// The sneak roll comes before the door's own tests: a failed roll shows the street again, whatever the hour or mount.
TEST_F(ThornwickSession, AFailedSneakAtADoorShowsTheStreetAgain) {
  // At this speed and hour the on-foot line or the closed line could be expected; the checks below
  // make sure that neither appears.
  set_movement_speed(3);
  world.hidden = 2;
  // The failure is set by hand instead of rolled. The move uses it up: the flag is back to "no" at
  // the end, so it can't spoil the next move.
  stealth.sneak_failed = "yes";
  const std::string text = walk("outside blacksmith thornwick", 3, {"door"});
  EXPECT_TRUE(has(text, "[Thornwick Village - Blacksmith]\n"));
  EXPECT_TRUE(has(text, "Also here is"));
  EXPECT_FALSE(has(text, "appears closed"));
  EXPECT_FALSE(has(text, "on foot"));
  EXPECT_FALSE(has(text, no_way));
  EXPECT_EQ(world.location, "outside blacksmith thornwick");
  EXPECT_EQ(stealth.sneak_failed, "no");
}

TEST_F(ThornwickSession, LookAndLShowTheRoomAgain) {
  const std::string text = walk("rat den chamber", 12, {"look", "l"});
  size_t first = text.find("[Rat Den - Rat Den Chamber]");
  ASSERT_NE(first, std::string::npos) << text;
  // The second search starts one character past the first match, so a single showing of the room
  // would not pass for both "look" and "l".
  EXPECT_NE(text.find("[Rat Den - Rat Den Chamber]", first + 1), std::string::npos) << text;
}

TEST_F(ThornwickSession, TheWorkshopOpensOnlyToARenterWhoIsNotHidden) {
  world.hidden = 2;
  std::string text = walk("alchemists interior thornwick", 12, {"workshop"});
  EXPECT_TRUE(has(text, "You can't go to the workshop while hidden.\n"));
  // Hiding is tested before the rent, so a hidden player without a rental hears only about hiding.
  EXPECT_FALSE(has(text, "rent this area"));
  world.hidden = 1;
  text = walk("alchemists interior thornwick", 12, {"go workshop"});
  EXPECT_TRUE(has(text, "You need to rent this area for the day to enter.\n"));
  EXPECT_FALSE(has(text, no_way));
  EXPECT_EQ(world.location, "alchemists interior thornwick");
  // 2 marks the workshop as rented for the day and is all the door asks of a player who is not
  // hidden.
  workshop_rental.workshop_rented_today = 2;
  walk("alchemists interior thornwick", 12, {"workshop"});
  EXPECT_EQ(world.location, "alchemists workshop thornwick");
  // Going in raises the station level to 5 and going out puts it back to 0, so the workshop's
  // station counts only while the player is inside.
  EXPECT_EQ(alchemy_station.alchemy_station_level, 5);
  walk("alchemists workshop thornwick", 12, {"door"});
  EXPECT_EQ(world.location, "alchemists interior thornwick");
  EXPECT_EQ(alchemy_station.alchemy_station_level, 0);
}

TEST_F(ThornwickSession, TheMillTrapFiresUntilItIsDisarmed) {
  // The dodge needs a roll below the dexterity: 9 against 10 dodges and 10 against 10 does not.
  player.dexterity = 10;
  struct Case {
    int roll;
    std::string_view line;
    // From 20 health a dodge costs 8, leaving 12, and a full hit costs twice that, 16, leaving 4.
    int health_after;
  };
  const Case cases[] = {
      {9, "You managed to partially dodge the ray of fire, taking minimal damage.\n", 12},
      {10, "The ray of fire hits you firmly in the head, ouch.\n", 4},
  };
  for (const Case& c : cases) {
    // Health is restored for each case, or the second hit of 16 would start from the 12 left by
    // the first.
    player.health = 20;
    // The count runs on over both cases, so each one compares with the value just before its own
    // move.
    const int waits = console.key_waits;
    world.location = "old water mill";
    std::string words = "enter interior";
    rolls({c.roll});
    screen();
    // The move is called directly and not typed, so after the screen is emptied the text holds
    // just what the move prints and can be matched from position 0.
    move_player(words);
    const std::string text = screen();
    EXPECT_EQ(text.find(std::string("A ray of fire shoots at you from the side of the entrance, aiming at your head.\n"
                                    "Press any key to continue . . . \n") +
                        std::string(c.line) + "Also here is"),
              0u)
        << text;
    EXPECT_EQ(console.key_waits, waits + 1);
    EXPECT_EQ(player.health, c.health_after);
    // The trap throws the player back even when it is dodged, so the mill can't be entered while
    // the trap is armed.
    EXPECT_EQ(world.location, "old water mill");
  }
  EXPECT_TRUE(has(console.text_in(12), "A ray of fire shoots at you"));
  // State 2 is the disarmed trap: the same words now lead inside.
  thornwick_state.mill_trap_state = 2;
  player.health = 20;
  walk("old water mill", 12, {"enter interior"});
  EXPECT_EQ(world.location, "mill interior");
}

TEST_F(ThornwickSession, ClimbingWhileHiddenIsRefusedAlone) {
  world.hidden = 2;
  const std::string text = walk("rat hollow", 12, {"climb hole"});
  // The climb has its own refusal, and nothing else may follow it: no general refusal and no
  // second listing of the room.
  EXPECT_TRUE(has(text, "You can't climb whilst hidden.\n"));
  EXPECT_FALSE(has(text, no_way));
  EXPECT_FALSE(has(text, "Also here is"));
  EXPECT_EQ(world.location, "rat hollow");
}

TEST_F(ThornwickSession, TheDirecragIsBlockedButTheMoveIsCharged) {
  const std::string text = walk("direcrag", 12, {"ne"});
  EXPECT_TRUE(has(text,
                  "The air grows colder as you approach the direcrag, a sense of foreboding fills you.\n"
                  "This way is blocked for now, maybe in a future expansion you will be able to travel this way.\n"));
  EXPECT_FALSE(has(text, "Also here is"));
  EXPECT_FALSE(has(text, no_way));
  EXPECT_EQ(world.location, "direcrag");
  // The player stays where he is but pays for the move. The check fixes no amount and relies on
  // the move taking less than half an hour, since 30 minutes would bring the clock to 13:00 and
  // the minutes to 0.
  EXPECT_GT(calendar.clock_minutes, 30);
  EXPECT_TRUE(has(console.text_in(12), "The air grows colder"));
  EXPECT_TRUE(has(console.text_in(8), "This way is blocked for now"));
}

TEST_F(ThornwickSession, TheHatchIsLockedUntilPicked) {
  // The cellar has two separate conditions: the hatch must be found and then picked. Only the
  // first is met here, which brings the locked line instead of a way down.
  thornwick_state.old_cellar_found = 2;
  std::string text = walk("ruintower room1", 12, {"old cellar"});
  EXPECT_TRUE(has(text, "The old cellar hatch is locked, you will need to try to pick old cellar.\n"));
  EXPECT_TRUE(has(console.text_in(6), "pick old cellar"));
  EXPECT_EQ(world.location, "ruintower room1");
  thornwick_state.cellar_hatch_picked = 2;
  text = walk("ruintower room1", 12, {"go old cellar"});
  EXPECT_EQ(world.location, "ruintower cellar1");
  // The ladder leads back to the room above, so the player can't be shut in below.
  walk("ruintower cellar1", 12, {"ladder"});
  EXPECT_EQ(world.location, "ruintower room1");
}

TEST_F(ThornwickSession, WaysThatArePrintedButLeadNowhereAreRefused) {
  EXPECT_TRUE(has(walk("western loop end", 12, {"east"}), no_way));
  EXPECT_EQ(world.location, "western loop end");
  // North does work from the same room, so the refusal of east belongs to that one direction and
  // not to the place.
  walk("western loop end", 12, {"north"});
  EXPECT_EQ(world.location, "northern loop start");
  EXPECT_TRUE(has(walk("western woods depths", 12, {"w"}), no_way));
  // "leave" is refused in the open square like an unknown direction.
  EXPECT_TRUE(has(walk("village square", 12, {"leave"}), no_way));
}

TEST_F(ThornwickSession, TheBridgeIsReachedFromTheCaravanRouteSide) {
  // The first step west reaches the bridge and the second its approach; both titles are required,
  // so a step that skipped the bridge would fail.
  const std::string text = walk("edge of thornwick woods", 12, {"w", "w"});
  EXPECT_TRUE(has(text, "[Eastern Woods - Thornwick Bridge]\n"));
  EXPECT_TRUE(has(text, "[Eastern Woods - Bridge Approach]\n"));
  EXPECT_FALSE(has(text, no_way));
  EXPECT_EQ(world.location, "bridge approach");
}

TEST_F(ThornwickSession, TheLivingBossRatWaitsInItsLairAndIsListed) {
  std::string text = walk("rat den chamber", 12, {"nw"});
  EXPECT_TRUE(has(text, "[Rat Den - Rat Boss Lair]\n"));
  EXPECT_TRUE(has(text, "Also here is, a boss rat")) << text;
  // The rat is still there, but without light the listing names nothing. This is also why SetUp
  // gives the player a normal light.
  world.light = "none";
  text = walk("rat den chamber", 12, {"nw"});
  EXPECT_TRUE(has(text, "Also here is nothing.")) << text;
}

TEST_F(ThornwickSession, DirehollowLeadsSouthToTheGhostglade) {
  // Going south and back covers the link in both directions and ends in the room where it began.
  const std::string text = walk("direhollow", 12, {"s", "n"});
  EXPECT_TRUE(has(text, "<Exits: northeast, west, south>\n"));
  EXPECT_TRUE(has(text, "[Northern Woods - Ghostglade]"));
  EXPECT_EQ(world.location, "direhollow");
}

}  // namespace
