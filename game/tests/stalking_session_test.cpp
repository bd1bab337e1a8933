// Scripted stalking of a goblin: the stalk, creeping closer, the theft and the creature that sees the thief.
#include <gtest/gtest.h>

#include <string>

#include "crime/stalking.h"
#include "tests/crime_session.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using crime_tests::has;

// Plays stalking and theft against goblins with queued dice, then checks the text, the stalked
// creature and the player's hiding. SetUp hides the player in a test room with two goblins of
// perception 3. Dice are queued before the lines that use them, so each test fixes the outcome of
// its rolls in advance.
class StalkingSession : public crime_tests::CrimeSession {
 protected:
  void SetUp() override {
    CrimeSession::SetUp();
    world.location = "test glade";
    // 2 means hidden and 1 means seen, as the failed stalk below shows.
    world.hidden = 2;
    // Instance 0 is left out, so the first goblin in the room, index 1, is not the first record of
    // its kind.
    for (int i : {1, 3}) {
      CreatureRecord& g = kind_instances("space goblin")[static_cast<std::size_t>(i)];
      g.room = world.location;
      g.perception = 3;
      g.name = "space goblin";
      g.family = "goblin";
    }
  }

  std::string play_with(std::initializer_list<int> dice, std::initializer_list<std::string_view> lines) {
    rolls(dice);
    return play_lines(lines);
  }
};

TEST_F(StalkingSession, StalkCreepCloserTwiceAndRobTheFirstGoblinInTheRoom) {
  CreatureRecord& first = kind_instances("space goblin")[1];
  const auto satoshi = player.satoshi;
  // Each die of 4 beats the perception of 3. The spare dice keep every roll in the run a success.
  const std::string text =
      play_with({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                {"stalk goblin", "sneak forward", "sneak forward", "sneak forward", "steal target"});
  EXPECT_TRUE(has(text, "You successfully stalk the goblin without being noticed.\n")) << text;
  EXPECT_TRUE(has(text, "You are now close to the space goblin.\n")) << text;
  EXPECT_TRUE(has(text, "You are already close to the space goblin.\n")) << text;
  EXPECT_TRUE(has(text, "You successfully steal from the space goblin without being noticed.\n")) << text;
  EXPECT_EQ(stalk_state.stalked_creature, &first);
  EXPECT_EQ(first.stalk_distance, 1);
  // The theft yields the die plus one: 4 + 1 = 5 satoshi.
  EXPECT_EQ(player.satoshi, satoshi + 4 + 1);
}

TEST_F(StalkingSession, AStalkRollEqualToThePerceptionFailsAndUnhides) {
  // A 3 against perception 3 is a tie, and a tie goes to the goblin.
  const std::string text = play_with({3}, {"stalk goblin"});
  EXPECT_TRUE(has(text, "You come out of the shadows as the goblin sees you.\n")) << text;
  EXPECT_EQ(world.hidden, 1);
}

TEST_F(StalkingSession, OnlyHumanoidsAreStalkedAndStopStalkSaysSoOnce) {
  std::string text = play_with({}, {"stalk rat"});
  EXPECT_TRUE(has(text, "You cannot stalk a rat. Only humanoid opponents may be stalked.\n")) << text;
  text = play_with({4}, {"stalk goblin", "stop stalk", "stop stalk"});
  const std::string stop = "You stop stalking the goblin.\n";
  const std::size_t at = text.find(stop);
  ASSERT_NE(at, std::string::npos) << text;
  // Searching again from just past the first match proves that the second "stop stalk" did not
  // repeat the line.
  EXPECT_EQ(text.find(stop, at + 1), std::string::npos) << text;
}

TEST_F(StalkingSession, ABadTheftStartsTheFight) {
  CreatureRecord& goblin = kind_instances("space goblin")[1];
  // The stalk is set up by hand at the distance a theft needs, so the single queued die, a 0, goes
  // to the theft.
  goblin.stalk_state = 2;
  goblin.stalk_distance = 1;
  stalk_state.stalked_creature = &goblin;
  stalk_state.stalking_creature = 2;
  const std::string text = play_with({0}, {"steal target"});
  EXPECT_TRUE(has(text, "The space goblin attacks you!\n")) << text;
  EXPECT_EQ(kind_instances("space goblin")[1].engaged, "yes");
}

}  // namespace
