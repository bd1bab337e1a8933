// The burglary climbs with fixed dice: the hands' bonuses, the refusals and the fall table's edges.
#include <gmock/gmock.h>

#include <string>

#include "locations/locations_state.h"
#include "tests/burglary_session.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;

// Both places have their variants chosen beforehand, so the dice a test queues go to the climb,
// its fall and whatever the next room rolls.
class BurglaryClimbing : public BurglaryTest {
 protected:
  // A generation count of 4 makes roll_place skip its loop, so these rolls stay in force instead
  // of being drawn from the queue. The fourth roll picks what is climbed: alley_features[0] and
  // roof_gardens[6].
  void SetUp() override {
    BurglaryTest::SetUp();
    in_episode("alley1");
    burglary.alley_generation_count = 4;
    burglary.alley_rolls = {0, 0, 0, 0};  // the drainpipe, difficulty 9
    burglary.roof_generation_count = 4;
    burglary.roof_rolls = {0, 0, 0, 6};  // the garden with pond, difficulty 32
  }
};

TEST_F(BurglaryClimbing, TheFallTableByItsValue) {
  struct Case {
    int roll;
    std::string_view line;
    int lost;
  };
  // The rolls sit on both sides of two edges: falls of 9 and 10 separate no damage from 8, and
  // falls of 29 and 30 separate 16 from 32.
  const Case cases[] = {{7, "You take no damage from the fall.\n", 0},
                        {8, "You take minor damage from the fall.\n", 8},
                        {27, "You take moderate damage from the fall.\n", 16},
                        {28, "You take severe damage from the fall.\n", 32}};
  for (const Case& c : cases) {
    world.location = "alley1";
    player.health = 100;
    rolls({0, c.roll, 0});  // a climb of 3 fails against 9; the fall is 2 + the roll
    screen();
    burglary_climb_command("drainpipe", "climb drainpipe");
    const std::string t = screen();
    EXPECT_THAT(t, HasSubstr("You fail to climb the drainpipe and fall back down.\n" + std::string(c.line))) << c.roll;
    EXPECT_EQ(100 - player.health, c.lost) << c.roll;
    EXPECT_EQ(world.location, "alley1");
    // Dice a case leaves over would otherwise become the next case's climb roll.
    platform::clear_rolls();
  }
}

TEST_F(BurglaryClimbing, ClimbingSpikesInOneHandGiveFiveButNotTheEmptyHandsThree) {
  player.main_hand = "climbing spikes";
  player.main_hand_used = 1;
  rolls({4, 0});  // 9 is not above 9
  burglary_climb_command("drainpipe", "climb drainpipe");
  EXPECT_THAT(screen(), HasSubstr("You fail to climb the drainpipe"));
  // A 5 with the spikes' 5 makes 10, above 9. Had the empty hands' 3 counted too, the 4 above
  // would have reached 12 and succeeded.
  rolls({5, 0, 0, 0, 0, 0, 0, 0, 0});
  burglary_climb_command("drainpipe", "climb drainpipe");
  EXPECT_THAT(screen(), HasSubstr("You climb up the drainpipe and onto the roof.\n"));
  EXPECT_EQ(world.location, "roof1");
}

TEST_F(BurglaryClimbing, OnlyThePlacesOwnFeatureIsClimbedAndNeverMounted) {
  world.location = "roof1";
  // The drainpipe belongs to the alley, so it is refused here although alley_rolls still selects
  // it.
  burglary_climb_command("drainpipe", "climb drainpipe");
  EXPECT_EQ(screen(), "There is no drainpipe to climb.\n");
  rolls({11});  // 14 falls short of the pond's 32: back on the roof unhurt
  const int health = player.health;
  burglary_climb_command("garden with pond", "climb garden with pond");
  EXPECT_THAT(screen(), HasSubstr("You fail to climb down into the garden with pond and climb back onto the roof.\n"));
  EXPECT_EQ(player.health, health);
  locations_state.movement_speed = 3;
  burglary_climb_command("garden with pond", "climb garden with pond");
  EXPECT_EQ(screen(), "You can't climb whilst mounted on something\n");
}

}  // namespace
