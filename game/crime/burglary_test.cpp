// A night's burglary with fixed dice: the street's alleyway, the climbs, the garden's trap and lock, the house, leave.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <string>

#include "crime/crime.h"
#include "locations/locations.h"
#include "locations/room_model.h"
#include "magic/casting.h"
#include "mapper_link/room_file.h"
#include "platform/files.h"
#include "shell/command_chain.h"
#include "tests/burglary_session.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class Burglary : public BurglaryTest {
 protected:
  void SetUp() override {
    BurglaryTest::SetUp();
    // enter_alleyway refuses anyone whose hidden is not 2, so the tests start out sneaking.
    world.hidden = 2;
  }

  // One typed line through the command chain, from wherever the player stands.
  std::string typed(std::string_view line) {
    world.command_line = std::string(line);
    // Throws away earlier output, so the returned text belongs to this line alone.
    screen();
    run_command_chain(world.command_line);
    return screen();
  }

  // Places the player without showing the room, so no street die is taken; the zone has to match a
  // row of the towns table for alley_state to build the title.
  void in_street() {
    world.location = "town of tenate - south street";
    world.zone = "town of tenate";
  }
};

// A missing file yields an empty string, which fails the caller's match rather than stopping the
// test.
std::string room_file() {
  std::ifstream in{platform::working_path(room_file_name)};
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(Burglary, TheStreetShowsAnAlleywayOnlyToARankSixRogueByNight) {
  struct Case {
    unsigned rank;
    int hour;
    int minute;
    int roll;
    std::string_view shown;
  };
  // The hours test both edges of the night: 6:59 and 21:00 show an alleyway, 7:00 and 20:59 do
  // not. Roll 6 is the first face past the ordinary alleyways, and 15 needs a rank of 16.
  const Case cases[] = {
      {6, 22, 0, 0, "You see a dark alleyway.\n"},
      {6, 21, 0, 5, "You see a hidden alleyway.\n"},
      {6, 6, 59, 1, "You see a narrow alleyway.\n"},
      {5, 22, 0, 0, ""},
      {6, 7, 0, 0, ""},
      {6, 20, 59, 0, ""},
      {6, 22, 0, 6, ""},
      {15, 22, 0, 15, ""},
      {16, 22, 0, 15, "You see a shadowy alleyway exuding black mist.\n"},
  };
  for (const Case& c : cases) {
    reset_world();
    guilds.rogue_rank = c.rank;
    calendar.clock_hours = c.hour;
    calendar.clock_minutes = c.minute;
    // Starts from a shown alleyway, so a 1 afterwards proves that the roll cleared it.
    burglary.alley_flag = 2;
    rolls({c.roll, 29});
    screen();
    street_alleyway_roll();
    EXPECT_EQ(screen(), c.shown) << c.rank << " at " << c.hour << ":" << c.minute;
    EXPECT_EQ(burglary.alley_flag, c.shown.empty() ? 1 : 2);
    // Both dice remain when rank or hour stops the roll early; in the other cases one is taken,
    // even if nothing appears.
    EXPECT_EQ(platform::queued_rolls(), c.rank < 6 || (c.hour > 6 && c.hour <= 20) ? 2 : 1);
    platform::clear_rolls();
  }
}

// Each stage relies on the state the one before left, such as the picked lock for entering the
// house.
TEST_F(Burglary, ARankSixRogueBurglesAHouseThroughAlleyRooftopAndGarden) {
  rolls({0});
  screen();
  ASSERT_TRUE(run_room("town of tenate - south street"));
  EXPECT_THAT(screen(), HasSubstr("You see a dark alleyway.\n<Exits: "));
  platform::clear_rolls();

  // The alley: surroundings, smell, walls and the drainpipe; no bandit, no brigand.
  rolls({0, 0, 0, 0, 0, 0});
  std::string t = typed("dark alleyway");
  // A sneaking skill below 40 adds four to the base two dots, which with the one printed
  // beforehand gives seven.
  EXPECT_THAT(t, HasSubstr("You attempt to sneak into the alleyway.......\nYou sneak into the dark alleyway.\n"
                           "[Town of Tenate - Dark Alleyway]\n"));
  EXPECT_THAT(t, HasSubstr("<Exits: leave, climb drainpipe>\n"));
  EXPECT_EQ(world.location, "alley1");
  EXPECT_EQ(world.zone, "town of tenate - Dark Alleyway");
  EXPECT_EQ(burglary.burglary_entry_room, "town of tenate - south street");

  // Up the drainpipe (11 + 3 for empty hands beats 9); the rooftop shows the messy garden.
  rolls({11, 0, 0, 0, 0, 0, 0, 0, 0});
  t = typed("climb drainpipe");
  EXPECT_THAT(t, HasSubstr("You attempt to climb the drainpipe........\nYou climb up the drainpipe and onto the roof.\n"
                           "[Town of Tenate - A Tiled Dark Slate Roof]\n"));
  EXPECT_THAT(t, HasSubstr("<Exits: leave, climb messy garden>\n"));
  EXPECT_EQ(world.location, "roof1");
  EXPECT_THAT(room_file(), HasSubstr("roof1"));

  // Down into the garden: a pine door, trapped with a spike trap of difficulty 6.
  rolls({11, 0, 0, 0, 6, 0, 0, 3, 0, 0});
  // After the climb's 11 and two title dice come 0 for the atmosphere, 6 for the pine door, 0 for
  // a trap, 0 for difficulty 6 and 3 for its kind; the last two pick the enclosure and the sounds.
  t = typed("climb messy garden");
  EXPECT_THAT(t, HasSubstr("You climb down to the messy garden.\n[Town of Tenate - A Tiled  Dark Slate Garden]\n"));
  EXPECT_THAT(t, HasSubstr("<Exits: leave, pine door>\n"));
  EXPECT_EQ(world.zone, "town of tenate - A Tiled  Dark Slate Garden");

  rolls({9});
  EXPECT_EQ(typed("search"),
            "You search the area for anything suspicious.......\nYou find a trap!\n"
            "The trap is a spike trap.\n");
  rolls({5});
  EXPECT_EQ(typed("disarm trap"),
            "You attempt to disarm the trap........\nSuccess! You successfully disarm the trap.\n");
  // Disarming leaves the lock alone, so the door still refuses.
  EXPECT_EQ(typed("pine door"), "The pine door is locked.\n");

  casting.shadow_helper_charges = 3;
  player.skill_lockpick = 30;
  rolls({0, 11});
  EXPECT_THAT(typed("pick pine door"), HasSubstr("Click! You successfully pick the lock on the pine door.\n"));

  // The house of Dotty Smith: a small shack, no chest, a window.
  rolls({0, 0, 0, 0, 0, 0, 0, 0, 0});
  // Two dice name the owner and seven describe the room; the last die of 0 is below 4, hence the
  // window.
  t = typed("pine door");
  EXPECT_THAT(t, HasSubstr("You climb through the pine door.\n[Burglary in the House of Dotty Smith]\n"));
  EXPECT_THAT(t, HasSubstr("<Exits: leave, window>\n"));
  EXPECT_EQ(world.location, "common house1");

  player.skill_stealing = 30;
  rolls({9, 0, 0, 9, 0, 0});
  t = typed("steal from desk");
  EXPECT_THAT(t, HasSubstr("Success! You search the desk and find something of interest.\n"));
  EXPECT_THAT(t, HasSubstr("Success! You successfully steal the item from the desk.\n"));
  EXPECT_EQ(burglary.furniture[1].stolen, 2);

  // Starting at zero makes the ten minutes added by leaving visible.
  calendar.clock_minutes = 0;
  t = typed("leave");
  EXPECT_THAT(t, HasSubstr("You make your way back to where you started.\n[Town of Tenate - South Street]"));
  EXPECT_EQ(world.location, "town of tenate - south street");
  EXPECT_GE(calendar.clock_minutes, 10);
  EXPECT_EQ(burglary.in_burglary, 1);
  EXPECT_EQ(burglary.house_generation_count, 0);
  EXPECT_EQ(burglary.garden_generation_count, 0);
  EXPECT_EQ(burglary.alley_generation_count, 0);
  EXPECT_EQ(burglary.roof_generation_count, 0);
  EXPECT_EQ(burglary.names_rolled, 1);
  EXPECT_EQ(burglary.furniture[1].stolen, 1);
  // Entry 6 is the pine door, closed again by the reset.
  EXPECT_EQ(burglary.entries[6].flag, 1);
}

TEST_F(Burglary, TheEntryAndAlleyWordsAreRefusedWhereThereIsNone) {
  world.location = "village square";
  world.zone = "thornwick village";
  EXPECT_EQ(typed("pine door"), "There is no pine door to go into.\n");
  EXPECT_EQ(typed("go old oak door"), "There is no old oak door to go into.\n");
  // Without sneaking, the refusal comes before the word is looked at and before the episode
  // starts.
  world.hidden = 1;
  EXPECT_EQ(typed("shadowy alleyway"), "You need to sneak into alleyways.\n");
  EXPECT_EQ(typed("go dark alleyway"), "You need to sneak into alleyways.\n");
  EXPECT_EQ(burglary.in_burglary, 1);
}

TEST_F(Burglary, AnAlleyWordOfAnotherKindStartsTheEpisodeAllTheSame) {
  in_street();
  // The street offers kind 1, while the alleyway typed below is kind 6.
  burglary.alley_kind = 1;
  burglary.alley_flag = 2;
  EXPECT_THAT(typed("hidden alleyway"), HasSubstr("There is no hidden alleyway to go into.\n"));
  EXPECT_EQ(burglary.in_burglary, 2);
  EXPECT_THAT(typed("leave"), HasSubstr("You make your way back to where you started.\n"));
  EXPECT_EQ(world.location, "town of tenate - south street");
}

TEST_F(Burglary, AWatcherInTheStreetStopsTheSneak) {
  in_street();
  burglary.alley_kind = 1;
  burglary.alley_flag = 2;
  // A guard in the room serves as the watcher, without whom enter_alleyway would skip the
  // perception check.
  for (TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == "castle guard") t.townsfolk_room = world.location;
  rolls({0});
  EXPECT_THAT(typed("dark alleyway"), HasSubstr("You fail to sneak into the alleyway without being noticed.\n"));
  EXPECT_EQ(burglary.in_burglary, 1);
  EXPECT_EQ(world.location, "town of tenate - south street");
  // Being noticed returns before the episode's state is set, and the player stays hidden.
  EXPECT_EQ(world.hidden, 2);
}

}  // namespace

namespace {

bool any_here(std::string_view kind) {
  for (const CreatureRecord& c : kind_instances(kind))
    if (c.room == world.location) return true;
  return false;
}

TEST_F(Burglary, OnlyTheShadowyAlleyBringsAVampireSpawnAndTheRollsComeOnce) {
  in_street();
  burglary.alley_kind = 15;
  burglary.alley_flag = 2;
  // Set by hand because show_alleyway, which otherwise stores it, is not run here.
  burglary.alley_name = "shadowy alleyway";
  rolls({0, 0, 0, 0, 0, 0, 1});
  typed("shadowy alleyway");
  EXPECT_EQ(world.location, "alley1");
  EXPECT_TRUE(any_here("vampire spawn"));
  EXPECT_FALSE(any_here("bandit"));
  rolls({1, 1});
  screen();
  show_current_room();
  // The alley's four rolls are already made and take_alley_spawns answers false, so nothing draws
  // a die.
  EXPECT_EQ(platform::queued_rolls(), 2) << "a second showing takes no spawn roll";
  EXPECT_FALSE(any_here("bandit"));
}

}  // namespace
