// The fight chain: every row is bound by its owner, and a row's ending decides what a line costs.
#include <gtest/gtest.h>

#include <string>

#include "combat/fight.h"
#include "combat/fight_chain.h"
#include "items/containers.h"
#include "locations/locations.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/player.h"

namespace {

// Feeds typed lines to the fight chain and checks three things: the ending returned, the seconds
// added to the clock, and the text printed. The first two tests check the wiring itself, and the
// rest share a fixture that places the player, fills the hands and can engage a rat. Engagement
// matters because several words take the turn only while a family is engaged and otherwise go on
// down the chain. Reading the screen also empties it, so each comparison sees just the text
// printed since the last read.
TEST(FightChain, EveryRowIsBoundOnceAndIdsAreUnique) {
  std::string unbound;
  for (const FightRow& row : fight_chain()) {
    // Missing ids are gathered into one string, so a failure names every unbound row at once
    // instead of stopping at the first.
    if (!fight_handler(row.id)) unbound += " " + std::string(row.id);
    // The row already has its handler, so a second binding must be turned down; otherwise two
    // owners could claim one id and the later would silently win.
    EXPECT_FALSE(bind_fight_command(row.id, [](std::string_view) { return FightEnd::prompt; })) << row.id;
  }
  EXPECT_EQ(unbound, "");
  // An id that the chain does not list is refused too, which catches a misspelt id in an owner's
  // table.
  EXPECT_FALSE(bind_fight_command("no such row", [](std::string_view) { return FightEnd::prompt; }));
}

// In the loop this ending is what prints "Choose a correct attack, or retreat" and asks again
// without a new round.
TEST(FightChain, AnUnknownLinePassesOn) { EXPECT_EQ(run_fight_chain("dance wildly"), FightEnd::pass_on); }

class FightItemWords : public harness::GameTest {
 protected:
  // The base set-up runs first, so the location chosen here is not overwritten by it.
  void SetUp() override {
    GameTest::SetUp();
    world.location = "whispering clearing";
  }
  // The engaged rat record that a turn-taking word needs; its kind stays far off and does nothing.
  void engage() { enemy_record(CreatureFamily::rat).engaged = "yes"; }
  // Each hand is a name plus a used flag, and the two must agree: "nothing" goes with 0 and any
  // other name with 1.
  void hold(std::string main, std::string off) {
    player.main_hand = main;
    player.main_hand_used = main == "nothing" ? 0 : 1;
    player.off_hand = off;
    player.off_hand_used = off == "nothing" ? 0 : 1;
  }
  // The line's ending and the seconds it cost.
  std::pair<FightEnd, int> run(std::string_view line) {
    // The clock is read before the line runs, so the pair holds the cost of that line alone. The
    // line goes straight to the chain, past the loop's trimming and lower-casing, so the tests
    // write theirs in lower case.
    const int before = calendar.clock_seconds;
    const FightEnd end = run_fight_chain(line);
    return {end, calendar.clock_seconds - before};
  }
};

constexpr std::string_view main_hand_full = "Your mainhand has something in it, empty it first.\n";
constexpr std::string_view hands_full = "Your hands are full, drop or put away whatever you are holding.\n";

TEST_F(FightItemWords, HidingIsRefusedOnHorsebackAndWhenAlreadyDoneAtNoCost) {
  engage();
  // Speed 3 is riding; the hide row refuses any speed above 1.
  set_movement_speed(3);
  EXPECT_EQ(run("hide"), std::pair(FightEnd::prompt, 0));
  EXPECT_EQ(screen(), "You can't hide whilst mounted on something.\n");
  // Back on foot, since the mounted refusal comes first and would otherwise mask the one for being
  // hidden already.
  set_movement_speed(1);
  world.hidden = 2;
  EXPECT_EQ(run("hide"), std::pair(FightEnd::prompt, 0));
  EXPECT_EQ(screen(), "You are already hidden.\n");
  // For this flag 2 is hidden and 1 is not.
  world.hidden = 1;
  EXPECT_EQ(run("unhide"), std::pair(FightEnd::prompt, 0));
  EXPECT_EQ(screen(), "You are not hidden.\n");
}

TEST_F(FightItemWords, DrawWordsAreRefusedWithAFullMainHandAndTakeTheTurnOtherwise) {
  engage();
  hold("rusty dagger", "nothing");
  EXPECT_EQ(run("draw longsword").first, FightEnd::prompt);
  EXPECT_EQ(screen(), main_hand_full);
  EXPECT_EQ(run("get my mage staff").first, FightEnd::prompt);
  EXPECT_EQ(screen(), main_hand_full);
  // Something in the off hand alone does not block a draw, because just the main hand has to be
  // free.
  hold("nothing", "torch");
  EXPECT_EQ(run("draw my longsword").first, FightEnd::turn);
  EXPECT_NE(screen().find("longsword sheath"), std::string::npos);
}

TEST_F(FightItemWords, WordsOutsideTheDrawTableGoToThePrefixCommandsAtTheirCost) {
  engage();
  hold("nothing", "nothing");
  // Even with a rat engaged these lines end in a prompt and not a turn: the creatures do not act,
  // and the cost is plain seconds, 6 for the "get my" lines and 5 for the others.
  EXPECT_EQ(run("draw farming tools"), std::pair(FightEnd::prompt, 5));
  EXPECT_EQ(run("get my rusty dagger"), std::pair(FightEnd::prompt, 6));
  EXPECT_EQ(run("get my shortbow"), std::pair(FightEnd::prompt, 6));
  // Throws away the text of the three lines above, so the next comparison sees only the reply to
  // the drop.
  screen();
  EXPECT_EQ(run("drop longsword"), std::pair(FightEnd::prompt, 5));
  EXPECT_EQ(screen(), "You are not holding longsword.\n");
  EXPECT_EQ(run("rem my cloak"), std::pair(FightEnd::prompt, 5));
  EXPECT_EQ(run("rem my leather gloves"), std::pair(FightEnd::prompt, 5));
  // Both removals ran since the last read, so their two replies arrive together and in order.
  EXPECT_EQ(screen(), "You are not wearing that.\nYou are not wearing any leather gloves.\n");
  EXPECT_EQ(run("sheath electrified longsword"), std::pair(FightEnd::prompt, 5));
  EXPECT_EQ(run("get pebble"), std::pair(FightEnd::prompt, 5));
}

TEST_F(FightItemWords, PickingUpNeedsAFreeHandAndTheLongArmsAFreeMainHand) {
  engage();
  // With one hand still free the pick-up goes ahead and takes the turn, although no dagger lies
  // here.
  hold("nothing", "torch");
  EXPECT_EQ(run("get dagger").first, FightEnd::turn);
  EXPECT_NE(screen().find("There is no dagger here."), std::string::npos);
  // The off hand is free, yet the longsword and the hand axe are refused, as they need the main
  // hand.
  hold("rusty dagger", "nothing");
  EXPECT_EQ(run("get longsword").first, FightEnd::prompt);
  EXPECT_EQ(screen(), main_hand_full);
  EXPECT_EQ(run("get hand axe").first, FightEnd::prompt);
  EXPECT_EQ(screen(), main_hand_full);
  // With both hands taken the reply is the one about full hands, not the one about the main hand.
  hold("rusty dagger", "torch");
  EXPECT_EQ(run("pick up war axe").first, FightEnd::prompt);
  EXPECT_EQ(screen(), hands_full);
}

// With nobody engaged a turn word goes on down the chain: a draw word reaches the draw prefix at its cost.
TEST_F(FightItemWords, PickUpWithoutItsFormAndTurnWordsWithNobodyEngagedGoOnDownTheChain) {
  hold("nothing", "nothing");
  EXPECT_EQ(run("pick up longsword").first, FightEnd::pass_on);
  EXPECT_EQ(run("use medipack").first, FightEnd::pass_on);
  EXPECT_EQ(screen(), "");
  // The same words took the turn in the test with an engaged rat; here they cost 5 seconds and
  // prompt again.
  EXPECT_EQ(run("draw longsword"), std::pair(FightEnd::prompt, 5));
  EXPECT_EQ(run("store").first, FightEnd::pass_on);
}

TEST_F(FightItemWords, AContainerFormTakesTheWordBeforeItsPhraseForSevenSeconds) {
  // The backpack has to be on the player's back for "my backpack" to find it.
  find_by_id(containers, "backpack 1a")->location = "back";
  hold("nothing", "nothing");
  // The item word is what stands before "from my backpack"; the words after the phrase are
  // ignored.
  EXPECT_EQ(run("get lantern from my backpack and quickly"), std::pair(FightEnd::prompt, 7));
  EXPECT_EQ(containers_state.container_item_word, "lantern");
  // A leading "my" is dropped here, so the stored word is "lamp" and not "my lamp".
  EXPECT_EQ(run("get my lamp from my backpack"), std::pair(FightEnd::prompt, 7));
  EXPECT_EQ(containers_state.container_item_word, "lamp");
  // The debug output shows the word as this form took it, with "my" still in front, which the next
  // check looks for.
  world.gm_mode = 1;
  EXPECT_EQ(run("get my rope from saddlebag").first, FightEnd::prompt);
  EXPECT_NE(screen().find("my rope\n"), std::string::npos);
  world.gm_mode = 0;
  // Two full hands refuse the container form before its 7 seconds are charged.
  hold("torch", "shovel");
  EXPECT_EQ(run("get lantern from my backpack"), std::pair(FightEnd::prompt, 0));
  EXPECT_EQ(screen(), hands_full);
}

TEST_F(FightItemWords, APutFormNamesAHeldItemAndAnyOtherPutMatchesNothing) {
  hold("torch", "torch");
  EXPECT_EQ(run("put my torch in my backpack"), std::pair(FightEnd::prompt, 7));
  // No hand holds a rope, so the line matches nothing, goes on down the chain and costs no time.
  EXPECT_EQ(run("put rope in backpack"), std::pair(FightEnd::pass_on, 0));
}

TEST_F(FightItemWords, SheathingAndBowWordsByNameCostNothing) {
  hold("nothing", "nothing");
  // These forms are free and prompt again even when the named item is not in hand.
  EXPECT_EQ(run("sheath my electrified longsword"), std::pair(FightEnd::prompt, 0));
  EXPECT_EQ(screen(), "You are not holding a electrified longsword in your main hand.\n");
  EXPECT_EQ(run("sheath dagger"), std::pair(FightEnd::prompt, 0));
  EXPECT_EQ(run("rem shortbow"), std::pair(FightEnd::prompt, 0));
  EXPECT_EQ(run("holster blaster"), std::pair(FightEnd::prompt, 0));
}

TEST_F(FightItemWords, SlippingRunsFirstAndIsANewRoundOnlyWhileAFamilyIsEngaged) {
  // With nobody engaged the row still prints its refusal and then passes the line on, so text on
  // the screen does not prove that a line was consumed.
  EXPECT_EQ(run("slip dagger").first, FightEnd::pass_on);
  EXPECT_EQ(screen(), "You are not hidden, you can just stow items normally without slipping them.\n");
  engage();
  // Once the rat is engaged the same line ends as a new round.
  EXPECT_EQ(run("slip dagger").first, FightEnd::new_round);
  EXPECT_EQ(run("store dagger"), std::pair(FightEnd::prompt, 12));
}

TEST_F(FightItemWords, ABareSheathAsksWhatAndPromptsAgain) {
  EXPECT_EQ(run_fight_chain("sheath"), FightEnd::prompt);
  EXPECT_EQ(screen(), "Sheath what?\n");
}

TEST_F(FightItemWords, GettingAGlowOrbStartsANewRoundEvenWhenNoneLiesHere) {
  world.location = "whispering clearing";
  // Nobody is engaged here, so unlike slipping this row starts a new round without asking for an
  // opponent.
  EXPECT_EQ(run_fight_chain("get glow orb"), FightEnd::new_round);
  EXPECT_EQ(screen(), "There is no glow orb here.\n");
}

TEST_F(FightItemWords, APlainDismountInAFightGetsOffTheHorseAndPromptsAgain) {
  engage();
  // A horse being ridden has 2 here and goes back to 1 on dismounting. Speed 3 is riding, so the
  // rows for a driven caravan or wagon, which look for speed 2, stay out of the way.
  horse1.ridden = 2;
  set_movement_speed(3);
  EXPECT_EQ(run("dismount").first, FightEnd::prompt);
  EXPECT_EQ(screen(), "You dismount your horse.\n");
  EXPECT_EQ(horse1.ridden, 1);
}

// The self-look by name compares the lower-cased line with the name as stored; what does not match goes on down
// the chain, to the container looks and at last to the refusal.
TEST_F(FightItemWords, TheSelfLookByNameMeetsOnlyTheNameAsStored) {
  struct Case {
    std::string_view stored;
    std::string_view line;
    FightEnd end;
  };
  // The stored name is not lower-cased, so "Ada" can never equal the lower-case "ada" of the line,
  // and "look ad" fails because a part of the name is not enough.
  const Case cases[] = {
      {"ada", "look ada", FightEnd::prompt},
      {"Ada", "look ada", FightEnd::pass_on},
      {"ada", "look ad", FightEnd::pass_on},
      {"ada", "look", FightEnd::prompt},  // the room, not the player
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / " + std::string(c.line));
    player.first_name = c.stored;
    EXPECT_EQ(run(c.line), std::pair(c.end, 0));
    // The self-look's opening is expected just where the line was consumed and was not the bare
    // "look": of the four cases, only the first.
    EXPECT_EQ(screen().starts_with("You see "), c.end == FightEnd::prompt && c.line != "look");
  }
}

}  // namespace
