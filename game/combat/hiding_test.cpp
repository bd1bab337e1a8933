// The five hiding kinds' hide attempts against the player's perception, with queued rolls.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/creature_placing.h"
#include "combat/fight.h"
#include "combat/fight_chain.h"
#include "combat/kind_hooks.h"
#include "platform/dice.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// One row for each kind that hides. The step is held as a function pointer so that one loop can
// drive all five kinds, and the hidden text is what follows the creature's name on the screen.
struct HidingKind {
  F family;
  int kind;
  int (*hide_step)();
  std::string_view name;
  std::string_view hidden_text;
};

constexpr std::array<HidingKind, 5> kinds{{
    {F::ork, 8, ork_assassin_hide_step, "ork assassin", " melts into the shadows.\n"},
    {F::humanoid, 1, brigand_steps, "brigand", " melts into the shadows.\n"},
    {F::humanoid, 3, dark_elf_hide_step, "dark elf", " melts into the shadows.\n"},
    {F::manimal, 2, drop_bear_hide_step, "drop bear", " melts into the shadows.\n"},
    {F::manimal, 5, ael_crocodile_hide_step, "ael crocodile", " sinks into the water.\n"},
}};

// Puts the player in a fixed room with a perception that makes the hiding threshold a round
// number, so each outcome can be worked out from skill plus roll.
class HidingKinds : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "southern trail start";
    player.skill_perception = 40;  // a threshold of 10
  }
};

// A try that the chance allows, then the attempt's roll; the sum must pass the threshold, an equal one fails.
TEST_F(HidingKinds, TheFirstInstanceHidesByItsKindsSkillAndTheOthersAlmostNever) {
  for (const HidingKind& k : kinds) {
    for (int instance : {0, 1}) {
      SCOPED_TRACE(std::string(k.name) + " instance " + std::to_string(instance));
      CreatureRecord& x = place_acting(k.family, k.kind, 4, instance);
      const int skill = x.hide_skill;
      // Just the first instance has a real skill. Another instance has 1 at most, so even a roll
      // of 9 brings it to 10, which equals the threshold and fails.
      EXPECT_EQ(skill > 1, instance == 0);
      for (int roll : {0, 9}) {
        // The previous pass may have left the creature hidden and its turn spent, so both are put
        // back. The 5 differs from the 3 expected afterwards, which shows that the step itself
        // wrote the turn state.
        x.hide_state = 1;
        x.turn_state = 5;
        rolls({1, roll});
        EXPECT_EQ(k.hide_step(), 2);
        const bool hides = skill + roll > 10;
        EXPECT_EQ(x.hide_state, hides ? 2 : 1);
        EXPECT_EQ(platform::queued_rolls(), 0);  // both the chance and the attempt were drawn
        EXPECT_EQ(x.turn_state, 3);
        EXPECT_EQ(screen(), "The " + std::string(k.name) +
                                (hides ? std::string(k.hidden_text) : std::string(" tries to hide but fails.\n")));
      }
      // Moving the creature out of the player's room keeps it from taking part when the next one
      // is placed.
      x.room = "dead";
    }
  }
}

TEST_F(HidingKinds, NoTryWithinTwoStepsOrOnAZeroChanceRoll) {
  for (const HidingKind& k : kinds) {
    SCOPED_TRACE(k.name);
    CreatureRecord& x = place_acting(k.family, k.kind, 2);
    x.hide_state = 1;
    // At distance 2 the refusal is expected with no roll queued. The result is compared with 2
    // alone, the value that means a try was made, since a step may return something else when it
    // does not hide.
    EXPECT_NE(k.hide_step(), 2);
    // From 3 on the distance allows a try, so here the chance roll of 0 is the one thing that
    // prevents it.
    x.distance = 3;
    rolls({0});
    EXPECT_NE(k.hide_step(), 2);
    EXPECT_EQ(x.hide_state, 1);
    x.room = "dead";
  }
  // A perception of 3 gives a threshold of 0, in keeping with a quarter rounded down. A second
  // instance then hides even on a roll of 0, as its skill of 1 is enough to pass.
  player.skill_perception = 3;
  CreatureRecord& second = place_acting(F::manimal, 2, 5, 1);
  rolls({1, 0});
  EXPECT_EQ(drop_bear_hide_step(), 2);
  EXPECT_EQ(second.hide_state, 2);
}

// The player faces a hidden brigand at melee range: the refusals come before every other test and cost nothing.
TEST_F(HidingKinds, AnEngagedHiddenCreatureCannotBeAdvancedOnOrAttacked) {
  CreatureRecord& brigand = place_in_room(F::humanoid, 1, 1);
  brigand.engaged = "yes";
  brigand.hide_state = 2;
  enemy_record(F::humanoid).engaged = "yes";
  player.engaged_with = "humanoid";
  player.distance = 1;
  // The clock is read before the refused commands and compared after them, which proves that none
  // of the five took any time.
  const int seconds = calendar.clock_seconds;
  for (std::string_view line : {"advance", "cha"}) {
    EXPECT_EQ(run_fight_chain(line), FightEnd::prompt) << line;
    EXPECT_EQ(screen(), "You can not advance on what you can not see.\n");
  }
  for (std::string_view line : {"jab", "front kick", "shoot"}) {
    EXPECT_EQ(run_fight_chain(line), FightEnd::prompt) << line;
    EXPECT_EQ(screen(), "You can not attack what you can not see.\n");
  }
  EXPECT_EQ(calendar.clock_seconds, seconds);
  // Only the hiding is undone. The same command now gets through to the distance test and ends the
  // round, so the refusals above came from the hidden state and not from the range.
  brigand.hide_state = 1;
  EXPECT_EQ(run_fight_chain("advance"), FightEnd::new_round);
  EXPECT_EQ(screen(), "You are already at melee range.\n");
}

TEST_F(HidingKinds, ARetreatFromAHiddenCreatureSpeaksOfWhateverHides) {
  CreatureRecord& elf = place_in_room(F::humanoid, 3, 1);
  elf.engaged = "yes";
  elf.hide_state = 2;
  elf.retreat_skill = 5;
  enemy_record(F::humanoid).engaged = "yes";
  player.engaged_with = "humanoid";
  // With evasion, penalty and armour at zero, the player brings nothing but the roll against the
  // elf's retreat skill of 5: a 0 fails and a 7 succeeds. Neither message may give the hidden
  // creature's name away.
  player.skill_evasion = player.stamina_penalty = player.armour = 0;
  player.distance = 1;
  god_ele.blessing_uses = 0;  // a new record holds one use of Ele's blessing
  rolls({0});
  player_retreat(F::humanoid);
  EXPECT_EQ(screen(), "You fail to retreat from whatever is hiding.\n");
  rolls({7});
  player_retreat(F::humanoid);
  EXPECT_EQ(screen(), "You successfully retreat from the thing in the shadows.\n");
}

}  // namespace
