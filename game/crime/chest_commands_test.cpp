// The chest commands through the command chain: the trap search, disarming, picking, opening and Old Ernie's service.
#include <gtest/gtest.h>

#include <string>

#include "crime/chests.h"
#include "crime/stalking.h"
#include "shell/command_chain.h"
#include "tests/harness/fight_setup.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Types chest and theft commands into the command chain, then compares the printed text and the
// records left behind. SetUp places one worn chest, untrapped and unlocked, in the village square,
// and the tests alter its fields from there. Values given to `rolls` must stand in the order in
// which the code draws them, and answers to prompts are queued with `type` before the command
// runs. `command` returns what was printed since `screen` was last read, so exact comparisons see
// one command at a time.
class ChestCommands : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "thornwick - village square";
    chest = find_by_id(chests, "worn chest 1a");
    chest->location = world.location;
    // Trap kind 1 means no trap and lock 1 means unlocked, so a test that needs either raises the
    // value itself.
    chest->trap_kind = 1;
    chest->lock = 1;
    // The difficulty is also the bonus added to a trap's damage, so the damage figures expected
    // below depend on this 5.
    chest->trap_difficulty = 5;
    // With skills and bonuses at 0 the scripted rolls are not shifted by the player's abilities.
    player.skill_perception = player.skill_disarm = player.wis_bonus = player.dex_bonus = 0;
    // Reads away the text printed during setup, so that the first command's result starts empty.
    screen();
  }
  std::string command(std::string_view line) {
    world.command_line = std::string(line);
    run_command_chain(world.command_line);
    return screen();
  }
  // The record's location, the name in the player's hand and the used flag describe the same fact
  // and are set together.
  void hold_lockpick() {
    LockpickRecord& l = *find_by_id(lockpicks, "simple lockpick 1a");
    l.location = "in main hand";
    player.main_hand = "simple lockpick";
    player.main_hand_used = 1;
  }
  ChestRecord* chest = nullptr;
};

TEST_F(ChestCommands, AnUntrappedChestFoundOnceIsNotSearchedAgain) {
  player.skill_perception = 0;
  rolls({9, 0, 0});  // the search roll, the minutes, the seconds
  EXPECT_EQ(command("search worn chest"),
            "You search the worn chest and discover\n2 seconds to search the chest..the chest has no trap.\n");
  EXPECT_EQ(chest->trap_found, 2);
  // A finished search counts as found even when the answer was that there is no trap, so a repeat
  // is turned away.
  EXPECT_EQ(command("search worn chest"), "You have already found the trap on this chest.\n");
  EXPECT_EQ(command("search rusty chest"), "There is no rusty chest here.\n");
  EXPECT_EQ(command("search iron banded chest"), "There is no ironbanded chest here.\n");
}

TEST_F(ChestCommands, AFailedDisarmWaitsForAKeyAndMaySetTheTrapOff) {
  chest->trap_kind = 3;
  chest->trap_search_roll = 2;
  player.level = 1;
  player.health = 50;
  player.stamina = 50;
  // Queued for the key press that the failed disarm waits for before the trap's own roll.
  type("");
  rolls({0, 0, 0, 1, 0});  // the disarm roll, the minutes, the seconds, the trap goes off, the acid
  EXPECT_EQ(command("disarm worn chest"),
            "2 seconds to disarm..\nYou failed at disarming the trap.\nPress any key to continue . . . \n"
            "The trap went off!\nAcid splashes over you!\nYou suffer 6 damage to your health and stamina.\n");
  // Acid does the roll 0 plus difficulty 5 plus level 1, which is 6, so 50 health becomes 44.
  EXPECT_EQ(player.health, 44);
  EXPECT_EQ(chest->trap_kind, 3);
  // A disarm roll of 7 succeeds against difficulty 5, where the 0 above failed.
  rolls({7, 0, 0});
  player.skill_disarm = 0;
  chest->trap_search_roll = 2;
  EXPECT_EQ(command("disarm worn chest"), "2 seconds to disarm..\nWell done you disarmed the trap.\n");
  EXPECT_EQ(chest->trap_kind, 1);
  EXPECT_EQ(command("disarm worn chest"), "The chest has no trap.\n");
}

TEST_F(ChestCommands, PickingATrappedUnlockedChestSetsItOffAndSaysItIsOpen) {
  EXPECT_EQ(command("pick worn chest"), "You have no lockpick.\n");
  hold_lockpick();
  chest->trap_kind = 2;
  player.level = 1;
  player.stamina = 30;
  // The gas takes 0 + 5 + 1 = 6 stamina, and the trap goes off before the lock is looked at.
  rolls({0, 0});
  EXPECT_EQ(command("pick worn chest"),
            "The chest is trapped and you just triggered it.\nPoison gas shoots into your face!\n"
            "You suffer 6 damage to your stamina.\nThe chest is not locked.\n");
  EXPECT_EQ(command("pick rusty chest"), "The chest is not here.\n");
}

TEST_F(ChestCommands, APickedLockOpensOnTheNextOpenAndTheChestIsGone) {
  chest->lock = 5;
  player.armour = 0;
  player.dex_bonus = 0;
  player.level = 1;
  player.satoshi = 0;
  EXPECT_EQ(command("open worn chest"),
            "The chest is locked.\nYou need a lockpick in your hand and then pick worn chest.\n");
  hold_lockpick();
  rolls({0, 9, 0, 0});  // the seconds, the pick roll, the lockpick's wear, the timer
  EXPECT_EQ(command("pick worn chest"), "2 seconds to pick the lock..\nClick! You manage to unlock the chest.\n");
  // Picking only sets the lock to 1; the contents stay inside until a separate open.
  EXPECT_EQ(chest->lock, 1);
  type("");
  // Draw 0 is the empty outcome, bound 0 stops further draws, and satoshi roll 0 leaves the base
  // of 15.
  rolls({0, 0, 0});  // the draw, the further-draw bound, the satoshi
  EXPECT_EQ(command("open worn chest"),
            "You open the worn chest and find ..\nPress any key to continue . . . \nNothing extra dropped.\n"
            "You also found 15 satoshi.\nThe chest breaks apart and crumbles.\n");
  // Back at "nowhere" the record is free for `spawn` to hand out again.
  EXPECT_EQ(chest->location, "nowhere");
  EXPECT_EQ(player.satoshi, 15u);
  EXPECT_EQ(command("open worn chest"), "You have no lockpick, or the chest is not here.\n");
}

TEST_F(ChestCommands, OldErnieSortsOutAHeldChestForItsPrice) {
  world.location = "thornwick inn";
  EXPECT_EQ(command("pick my chest"), "You need to hold a chest in one of your hands.\n");
  chest->location = "in off hand";
  player.off_hand = "worn chest";
  player.off_hand_used = 1;
  EXPECT_EQ(command("pick my chest"),
            "Old Ernie replies: This is not trapped or locked. And he hands it back to you.\n"
            "Old Ernie replies: Maybe another time yup.\n");
  // Only the lock is raised here; the trap kind stays 1, so the price asked is for the lock alone.
  chest->lock = 9;
  player.satoshi = 100;
  type("yes");
  const std::string text = command("pick my chest");
  EXPECT_NE(text.find("That will cost you 35 satoshi for me ta sort it out.\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Click, success! He hands the chest back to you.\n"), std::string::npos) << text;
  EXPECT_EQ(player.satoshi, 65u);
  EXPECT_EQ(chest->lock, 1);
}

TEST_F(ChestCommands, AGoblinRobbedVeryWellLosesAnItemToo) {
  CreatureRecord& g = harness::stalked_forest_goblin(1);
  g.readiness = 0;
  player.engaged_with = "no";
  player.skill_stealing = player.armour = 0;
  rolls({7, 0});  // the steal roll 7 against three times the perception, the satoshi
  const std::string text = command("steal target");
  EXPECT_NE(text.find("You steal 0 satoshi from the forest goblin.\nYou also stole some broken pipes.\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(find_by_id(junk_items, "broken pipes 1a")->location, "in main hand");
  EXPECT_EQ(g.readiness, 6);
}

}  // namespace
