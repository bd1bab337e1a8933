// The collapse: four minutes of real waiting, the poor recovery, the pickpocket and the drink line.
#include "time/collapse.h"

#include "tests/harness/game_test.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/player.h"

namespace {

// Runs the whole collapse with scripted dice and checks its text, waiting time, recovery and
// theft. Every maximum is 100 and every current value 0, so the restored shares can be read off
// directly: 10 stamina, 2 health and 5 mana before the Mage's 10.
class CollapseTest : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.stamina_max = player.health_max = player.mana_max = 100;
    player.stamina = player.health = player.mana = 0;
    calendar.awake_for = 78;
    calendar.clock_hours = 5;
  }
};

TEST_F(CollapseTest, ForcedSleepRestoresLittleAndMovesTheClock) {
  player.class_name = "Mage";
  player.drunk_counter = 2;
  player.stamina_penalty = 7;
  player.skill_stealing_learning = 7;
  // Four rolls pick the sleep lines; the fifth, 3, is not divisible by 4, so nobody steals.
  rolls({0, 0, 0, 0, 3});
  collapse_from_exhaustion();
  const std::string text = screen();
  // With a start position of 0, rfind can only match at the beginning, so this checks how the text
  // opens.
  EXPECT_EQ(
      text.rfind("Your legs give out, and you collapse onto the cold ground, vision blurring from sheer exhaustion.\n"
                 "You have fallen asleep.\n"
                 "You twitch faintly, your body trying to find relief on the unforgiving ground.\n",
                 0),
      0u);
  EXPECT_NE(text.find("Your head feels slightly clearer, though exhaustion dulls your senses.\n"
                      "Your head feels cleared of any alchohol you drank.\n"),
            std::string::npos);
  EXPECT_NE(text.find("[You are very exhausted.]\n"), std::string::npos);
  EXPECT_EQ(text.find("dipping in your pockets"), std::string::npos);
  EXPECT_EQ(waited_ms(), 240000);
  EXPECT_EQ(player.stamina, 10);
  EXPECT_EQ(player.health, 2);
  EXPECT_EQ(player.mana, 15);
  EXPECT_EQ(player.stamina_penalty, 7);
  // The collapse ticks cooldowns by 5, taking 7 down to 2.
  EXPECT_EQ(player.skill_stealing_learning, 2);
  EXPECT_EQ(calendar.clock_hours, 13);
  EXPECT_EQ(calendar.awake_for, 0);
}

TEST_F(CollapseTest, APickpocketTakesNineTenthsOfTheMoney) {
  struct Case {
    std::uint64_t before, after;
  };
  for (const Case& c : {Case{1000, 100}, Case{15, 2}, Case{1, 1}, Case{0, 0}}) {
    player.satoshi = c.before;
    // A fifth roll of 0 brings the pickpocket, who needs a multiple of 4.
    rolls({0, 0, 0, 0, 0});
    collapse_from_exhaustion();
    EXPECT_EQ(player.satoshi, c.after);
    EXPECT_NE(screen().find("Someone has been dipping in your pockets whilst you were passed out, your satoshis feel "
                            "lighter.\n"),
              std::string::npos);
  }
}

}  // namespace
