// A forest rat that is ready starts a fight in the whispering clearing; the fight loop's round, prompt and turns.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "alchemy/alchemy_state.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "magic/casting.h"
#include "mapper_link/status_files.h"
#include "platform/dice.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

class FightSession : public harness::GameTest {
 protected:
  CreatureRecord& rat() { return creature_instance(CreatureFamily::rat, 1, 0); }
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 30;
    player.stamina = player.stamina_max = 40;
    world.location = "whispering clearing";
    world.zone = "eastern woods";
    rat().room = world.location;
    rat().readiness = 10;
  }
};

TEST_F(FightSession, AReadyForestRatStartsTheFightAndAdvancingReachesItsBite) {
  rat().distance = 3;
  type({"inv", "face forest rat", "help off", "dance wildly", "charge", " ADVANCE "});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  EXPECT_NE(shown.find("You turn to face the forest rat as it initiated combat.\n"), std::string::npos);
  const auto prompt = shown.find("It is your turn, what will you do?");
  ASSERT_NE(prompt, std::string::npos);
  EXPECT_LT(shown.find("The forest rat is moving closer and almost in melee range.\n"), prompt);
  EXPECT_NE(shown.find("You turn to face a forest rat.\n"), std::string::npos);
  EXPECT_NE(shown.find("Help text has been turned off.\n"), std::string::npos);
  EXPECT_NE(shown.find("Choose a correct attack, or retreat\n"), std::string::npos);
  EXPECT_NE(shown.find("You must be a higher ranked fighter to use the charge command.\n"), std::string::npos);
  EXPECT_NE(shown.find("You advance towards the forest rat"), std::string::npos);
  EXPECT_NE(shown.find("You move forward to melee range of the forest rat.\n"), std::string::npos);
  EXPECT_NE(shown.find("\nIt is the forest rat turn.\nIt snarls and lunges at you, giant teeth gnashing..\n"),
            std::string::npos);
  EXPECT_NE(shown.find("The forest rat attack roll was "), std::string::npos);
  EXPECT_NE(shown.find("Your evasion roll was "), std::string::npos);
  // The prompt after the bite rewrote the statistics file with the health the bite left.
  std::ifstream stats(folder.path() / stats_file_name);
  std::stringstream text;
  text << stats.rdbuf();
  EXPECT_NE(text.str().find(std::to_string(player.health)), std::string::npos);
}

TEST_F(FightSession, AtMeleeRangeAdvanceIsANewRoundAndAForcedDodgeTakesTheTurn) {
  rat().distance = 1;
  type({"inv", "advance"});
  run_until_input_ends([] { run_turn_loop(); });
  std::string shown = screen();
  EXPECT_NE(shown.find("You are already at melee range.\n"), std::string::npos);
  fight_state.forced_dodge = 2;
  fight_state.forced_dodge_turns = 1;
  type({"jab"});
  run_until_input_ends([] {
    fight_state.combat_round_pending = 2;
    run_turn_loop();
  });
  shown = screen();
  EXPECT_NE(shown.find("Because of an enemy action you have to dodge this turn!\n"), std::string::npos);
  EXPECT_EQ(fight_state.combat_input_line, "dodge");
}

// Picking a weapon up costs the turn, so the rat closes in; dropping it and the bare sheath keep the prompt.
TEST_F(FightSession, ADaggerPickedUpInTheFightTakesTheTurnAndDroppingItDoesNot) {
  rat().distance = 3;
  WeaponRecord& dagger = *find_by_id(weapons, "dagger 1b");
  dagger.location = world.location;
  player.main_hand = player.off_hand = "nothing";
  player.main_hand_used = player.off_hand_used = 0;
  type({"inv", "get dagger", "drop dagger", "sheath"});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  EXPECT_NE(shown.find("You pick up the dagger.\nThe forest rat moves closer into melee range.\n"), std::string::npos)
      << shown;
  EXPECT_NE(shown.find(">You drop your dagger.\n>Sheath what?\n"), std::string::npos) << shown;
  EXPECT_EQ(dagger.location, world.location);
  EXPECT_EQ(rat().distance, 1);
}

// In a fight "look" and the first name shows the player as "look self" does, with no creature's turn between the
// prompts; the fight reads its line lower-cased, so only a name stored in lower case is met, and a longer one is not.
TEST_F(FightSession, LookWithTheFirstNameShowsTheSelfDescription) {
  rat().distance = 3;
  player.first_name = "ada";
  type({"inv", "look ada", "look adam", "Look ADA", "look self"});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  // What each line printed, up to the next prompt; the last is the prompt after "look self".
  std::vector<std::string> answers;
  for (std::size_t at = shown.find('>'); at != std::string::npos;) {
    const std::size_t next = shown.find('>', at + 1);
    answers.push_back(shown.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
    at = next;
  }
  ASSERT_GE(answers.size(), 5u) << shown;
  const auto last = answers.end() - 5;
  const std::string& self = last[3];
  EXPECT_TRUE(self.starts_with("You see ")) << self;
  EXPECT_EQ(last[0], self);
  EXPECT_EQ(last[1], "Choose a correct attack, or retreat\n");
  EXPECT_EQ(last[2], self);
  EXPECT_EQ(last[4], "");
}

// In developer mode the rat's bite first says, in red, the damage its record held before the biting rat's was copied.
TEST_F(FightSession, InDeveloperModeTheBiteShowsTheDamageBeforeItsTransfer) {
  rat().distance = 1;
  world.gm_mode = 1;
  type({"inv"});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  const std::size_t before = shown.find("\nenemy damage before = 1\n");
  EXPECT_GT(before, shown.find("Your evasion roll was ")) << shown;
  EXPECT_LT(before, shown.find("rat HIT PLAYER block\n"));
  EXPECT_NE(console.text_in(4).find("enemy damage before = 1\n"), std::string::npos);
  EXPECT_EQ(shown.find("rat damage transfer done"), std::string::npos);
}

TEST_F(FightSession, AtHealthZeroTheFightIsLeftWithoutAWord) {
  rat().distance = 1;
  player.health = 1;
  rat().damage = rat().damage_base = 40;
  rolls({7, 0});
  type({"inv"});
  run_until_input_ends([] { run_turn_loop(); });
  EXPECT_EQ(player.engaged_with, "no");
  EXPECT_EQ(screen().find("You are out of combat."), std::string::npos);
}

TEST_F(FightSession, AJabKillsTheForestRatAndPaysItsExperienceAndSatoshi) {
  rat().distance = 1;
  rat().health = 1;
  player.skill_unarmed = 60;
  player.satoshi = 0;
  const int experience = player.experience;
  type({"inv", "jab"});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  EXPECT_NE(shown.find(" second attack."), std::string::npos);
  EXPECT_NE(shown.find("Your attack roll was "), std::string::npos);
  EXPECT_NE(shown.find("The forest rat evasion roll was "), std::string::npos);
  const auto killed = shown.find("Well done you killed the forest rat.\n");
  ASSERT_NE(killed, std::string::npos);
  const auto dropped = shown.find("The rat dropped " + std::to_string(player.satoshi) + " satoshi.\n");
  ASSERT_NE(dropped, std::string::npos);
  EXPECT_LT(killed, dropped);
  EXPECT_NE(shown.find("Don't ask how a rat has money, it just does.\n", dropped), std::string::npos);
  EXPECT_GE(player.satoshi, 4u);
  EXPECT_LE(player.satoshi, 8u);
  EXPECT_EQ(player.experience, experience + 23);
  EXPECT_NE(shown.find("You are out of combat.\n", dropped), std::string::npos);
  EXPECT_EQ(player.engaged_with, "no");
  EXPECT_EQ(rat().room, "dead");
  EXPECT_EQ(rat().health, rat().health_max);
  EXPECT_GE(waited_ms(), 2000);
}

TEST_F(FightSession, ArmourAboveTheDamageHitsForNothing) {
  rat().distance = 1;
  rat().armour = 60;
  player.skill_unarmed = 60;
  type({"inv", "jab"});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  EXPECT_NE(shown.find("You hit it, but you did no damage.\n[You are "), std::string::npos);
  EXPECT_EQ(shown.find("Well done you killed"), std::string::npos);
}

TEST_F(FightSession, AnEvasionRollAtTheAttackRollMisses) {
  rat().distance = 1;
  rat().defense = 30;
  const int stamina = player.stamina;
  type({"inv", "jab"});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  EXPECT_NE(shown.find("Your attack missed.\n[You are "), std::string::npos);
  EXPECT_LT(player.stamina, stamina);
}

TEST_F(FightSession, ABiteToNothingGivesTheDeathScreenAndTheVoidAndRespawnGoesOn) {
  rat().distance = 1;
  player.health = 1;
  rat().damage = rat().damage_base = 40;
  rolls({7, 0});
  type({"inv", "look", "respawn"});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  const auto died = shown.find("You died.");
  ASSERT_NE(died, std::string::npos);
  EXPECT_EQ(player.engaged_with, "no");
  EXPECT_NE(world.location, "the void");
  EXPECT_GT(player.health, 0);
}

TEST_F(FightSession, ElojsSaveBringsThePlayerBackOnce) {
  rat().distance = 1;
  player.health = 1;
  rat().damage = rat().damage_base = 40;
  god_eloj.field_prayer_active = 2;
  god_eloj.revive_health = 27;
  rolls({7, 0});
  type({"inv"});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  EXPECT_NE(
      shown.find("...\nThe God Eloj grips your heart as you fall to deaths embrace, bringing your back from death's "
                 "door.\n"),
      std::string::npos);
  EXPECT_EQ(shown.find("You died."), std::string::npos);
  EXPECT_EQ(god_eloj.field_prayer_active, 1);
}

// However the first fight ends, the next one opens with its first round: the balance it left is set back to 20.
TEST_F(FightSession, EveryEndOfAFightLeavesTheNextFightBalanced) {
  struct Ending {
    std::string_view name;
    void (*arrange)(CreatureRecord& rat);
    std::vector<std::string_view> lines;
    std::string_view shown;
  };
  const Ending endings[] = {
      {"death and respawn",
       [](CreatureRecord& r) {
         player.health = 1;
         r.damage = r.damage_base = 40;
       },
       {"jab", "respawn"},
       "You died."},
      {"retreat",
       [](CreatureRecord& r) { r.retreat_skill = -50; },
       {"retreat", "retreat", "retreat", "retreat", "retreat", "retreat"},
       "You have successfully disengaged from the forest rat.\n"},
      {"the creature's flight",
       [](CreatureRecord& r) { r.level = 0; },
       {"dodge", "dodge", "dodge", "dodge", "dodge"},
       "has successfully disengaged from you.\n"},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    TearDown();
    SetUp();
    // A rat too strong to be scared off, and four chops that leave the player extremely unbalanced.
    rat().distance = 1;
    rat().armour = 60;
    rat().damage = rat().damage_base = 0;
    rat().level = 20;
    type({"inv", "chop", "chop", "chop", "chop"});
    run_until_input_ends([] { run_turn_loop(); });
    ASSERT_NE(screen().find("[You are extremely unbalanced and "), std::string::npos);

    ending.arrange(rat());
    for (std::string_view line : ending.lines) type(line);
    run_until_input_ends([] { run_turn_loop(); });
    std::string shown = screen();
    ASSERT_NE(shown.find(ending.shown), std::string::npos) << shown;

    CreatureRecord& next = creature_instance(CreatureFamily::rat, 1, 1);
    next.room = world.location;
    next.readiness = 10;
    next.distance = 1;
    type({"inv"});
    run_until_input_ends([] { run_turn_loop(); });
    shown = screen();
    const auto opened = shown.find("You turn to face the forest rat as it initiated combat.\n");
    ASSERT_NE(opened, std::string::npos) << shown;
    const auto first_line = shown.find("[You are ", opened);
    ASSERT_NE(first_line, std::string::npos) << shown;
    EXPECT_EQ(shown.substr(first_line, 21), "[You are balanced and") << shown;
  }
}

// A fight left by a retreat ends its grey potion and elent might as a kill does: the potion's skills are not kept.
TEST_F(FightSession, ARetreatEndsTheFightsPotionAndMight) {
  rat().distance = 1;
  rat().retreat_skill = -50;
  rat().level = 20;
  const int hiding = player.skill_hiding;
  alchemy_state.grey_potion_active[0] = 2;
  alchemy_state.grey_added[0] = {5, 0, 0};
  player.skill_hiding += 5;
  casting.elent_might_active = 2;
  type({"inv", "retreat", "retreat", "retreat", "retreat", "retreat", "retreat"});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  const auto left = shown.find("You are out of combat.\n");
  ASSERT_NE(left, std::string::npos) << shown;
  EXPECT_NE(shown.find("The effects of the grey potion have worn off.\n", left), std::string::npos) << shown;
  EXPECT_NE(shown.find("Your elent spell of might fades.\n", left), std::string::npos) << shown;
  EXPECT_EQ(player.skill_hiding, hiding);
  EXPECT_EQ(casting.elent_might_active, 1);
}

// A creature that flees far enough is released; when no creature is left engaged the fight is over, even with
// others still in the room, rather than every move, a retreat included, being refused for good.
TEST_F(FightSession, WhenTheEngagedCreatureHasDisengagedTheFightEndsThoughOthersStay) {
  rat().distance = 1;
  CreatureRecord& other = creature_instance(CreatureFamily::rat, 1, 1);
  other.room = world.location;
  other.readiness = 0;
  other.distance = 5;
  type({"inv"});
  run_until_input_ends([] { run_turn_loop(); });
  ASSERT_EQ(player.engaged_with, "rat");
  // What a fleeing creature's escape leaves: the creature released and no family engaged.
  rat().engaged = "no";
  rat().present = 0;
  rat().distance = 9;
  enemy_record(CreatureFamily::rat).engaged = "no";
  screen();
  type({"retreat", "look"});
  run_until_input_ends([] {
    fight_state.combat_round_pending = 2;
    run_turn_loop();
  });
  const std::string shown = screen();
  EXPECT_EQ(shown.find("Choose a correct attack, or retreat"), std::string::npos) << shown;
  const auto over = shown.find("You are out of combat.\n");
  ASSERT_NE(over, std::string::npos) << shown;
  // The rat that stayed starts a fight of its own.
  EXPECT_NE(shown.find("You turn to face the forest rat as it initiated combat.\n", over), std::string::npos) << shown;
}

// In the unlit deep cellar the vampire spawn's blows end their lines as anywhere else: the dots, then a line end.
TEST_F(FightSession, TheVampireSpawnsBlowsInTheDarkEndTheirLines) {
  constexpr std::string_view blows[] = {
      "It grins, fangs gleaming, and strikes with inhuman speed.", "Claws flash as it attempts to pin and feed.",
      "A blur of red eyes and raking talons.", "It laughs coldly and drives a fist toward your ribs."};
  int seen = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    reset_world();
    platform::srand(seed);
    player.health = player.health_max = 3000;
    player.stamina = player.stamina_max = 400;
    world.location = "ruintower deep cellar1";
    world.zone = "ruined tower";
    world.light = "none";
    // The cellar's first showing brings the spawn, ready at once.
    type({"look", "wait", "dodge", "parry", "advance", "hide", "wait", "wait"});
    run_until_input_ends([] { run_turn_loop(); });
    const std::string shown = screen();
    ASSERT_NE(shown.find("It is really dark in this area, you can not see a thing.\n"), std::string::npos) << shown;
    for (std::string_view blow : blows) {
      for (size_t at = shown.find(blow); at != std::string::npos; at = shown.find(blow, at + 1)) {
        ++seen;
        const size_t end = shown.find_first_not_of('.', at + blow.size());
        EXPECT_GT(end, at + blow.size()) << shown.substr(at, 200);
        EXPECT_EQ(shown.substr(end, 1), "\n") << shown.substr(at, 200);
      }
    }
  }
  EXPECT_GT(seen, 6);
}

}  // namespace
