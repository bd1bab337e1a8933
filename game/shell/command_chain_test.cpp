/*
 * Sends single lines through the real command table and checks which row takes each, with what
 * rest, at what cost, and with what text or state left behind. A test can swap rows' handlers for
 * recorders that write to the file-level variables below; rows it leaves alone run their own
 * handlers on the game state. Lines within one test share that state, so clock, posture and room
 * carry over from one to the next. The expected texts rely on screen() giving only what was
 * printed since it was last read.
 */
#include "shell/command_chain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/character_state.h"
#include "combat/fight_state.h"
#include "commands/command_registry.h"
#include "crime/stalking.h"
#include "locations/locations.h"
#include "shell/shell_state.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Rows bound to recorders for one test, put back afterwards.
std::vector<std::string> ran;
// The rest handed to the last recorded row; empty for a row matched by whole words, since only
// prefix and container rows fill it.
std::string last_rest;
// Read when the chain asks the condition, not when the row is stood in, so a test may change it
// between the two.
bool accept_flag = true;
bool refuse_flag = false;

// Ends the walk at this row, so one line adds at most one entry through it.
RowResult record(const ChainMatch& m) {
  ran.emplace_back(m.row->id);
  last_rest = std::string(m.rest);
  return RowResult::done;
}
// Notes the clock as the action sees it: a cost taken first is already in the number, a cost taken
// after is not.
RowResult record_clock(const ChainMatch& m) {
  ran.push_back(std::string(m.row->id) + "@" + std::to_string(calendar.clock_seconds));
  return RowResult::done;
}
// Lets the walk go on to later rows, and leaves last_rest as it was.
RowResult pass(const ChainMatch& m) {
  ran.push_back(std::string(m.row->id) + " passed");
  return RowResult::pass_on;
}

class CommandChain : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ran.clear();
    last_rest.clear();
    accept_flag = true;
    refuse_flag = false;
  }
  void TearDown() override {
    for (auto& [id, old] : saved) replace_command_handlers(id, old);
    GameTest::TearDown();
  }
  // Also binds a row that had no action, which the chain would otherwise skip. The chain asks
  // `refuses` before `accepts`, although it comes last here.
  void stand_in(std::string_view id, CommandAction action, CommandCondition accepts = nullptr,
                CommandCondition refuses = nullptr) {
    saved.emplace_back(std::string(id), replace_command_handlers(id, {action, accepts, refuses}));
  }
  // The chain gets a view into world.command_line, so the match's line and rest point into that
  // string. Pass lines already trimmed and in lower case, as the chain does neither.
  TurnOutcome run(std::string_view line) {
    world.command_line = std::string(line);
    return run_command_chain(world.command_line);
  }
  std::vector<std::pair<std::string, CommandHandlers>> saved;
};

TEST_F(CommandChain, TheFirstMatchingRowWinsAndExactRowsComeBeforeTheirPrefixes) {
  stand_in("look_at_sky", record);
  stand_in("look_at_", record);
  stand_in("look_", record);
  struct Case {
    std::string_view line;
    std::string_view row;
    std::string_view rest;
  };
  // All three rows could take "look at sky" by their text, so the order of the table decides.
  // "look at" is one character short of the prefix "look at " and falls to "look ", which leaves
  // "at".
  const Case cases[] = {
      {"look at sky", "look_at_sky", ""},
      {"look at lantern", "look_at_", "lantern"},
      {"look at", "look_", "at"},  // a prefix needs its trailing blank
  };
  for (const Case& c : cases) {
    ran.clear();
    EXPECT_EQ(run(c.line), TurnOutcome::next_turn) << c.line;
    // Must stop the test on failure, because ran[0] is read next.
    ASSERT_EQ(ran.size(), 1u) << c.line;
    EXPECT_EQ(ran[0], c.row) << c.line;
    EXPECT_EQ(last_rest, c.rest) << c.line;
  }
}

// Every prefix row hands its rest to its handler; the stalk and steal rows keep it as well, for later turns.
TEST_F(CommandChain, TheStalkAndStealRowsKeepTheirRestAndOtherRowsLeaveIt) {
  stand_in("look_", record);
  run("stalk forest rat");
  run("steal from goblin");
  // Runs last, to show that another prefix row does not overwrite what the two earlier lines
  // stored.
  run("look lantern");
  EXPECT_EQ(last_rest, "lantern");
  EXPECT_EQ(stalk_state.stalk_target_name, "forest rat");
  EXPECT_EQ(world.initiator_type_name, "from goblin");
}

// One word, "sleep", reaches three rows in turn: the first acts and passes on, the second is
// skipped by its condition without acting, the third ends the turn.
TEST_F(CommandChain, PassingRowsFallThroughToLaterRowsAndUnboundRowsAreAbsent) {
  stand_in("sleep_273", pass);
  stand_in("sleep_274", record, [] { return accept_flag; });
  accept_flag = false;
  stand_in("sleep_276", record);
  EXPECT_EQ(run("sleep"), TurnOutcome::next_turn);
  EXPECT_EQ(ran, (std::vector<std::string>{"sleep_273 passed", "sleep_276"}));
  EXPECT_EQ(run("no such words"), TurnOutcome::unmatched);
}

TEST_F(CommandChain, CostsAreAddedBeforeOrAfterTheActionAsTheRowSays) {
  stand_in("look_448", record_clock);  // +3 s first
  stand_in("look_at_", record_clock);  // +5 s after
  EXPECT_EQ(run("look"), TurnOutcome::next_turn);
  EXPECT_EQ(run("look at door"), TurnOutcome::next_turn);
  EXPECT_EQ(ran, (std::vector<std::string>{"look_448@3", "look_at_@3"}));
  // 3 s from "look" and 5 s from "look at door", whose action still saw 3 because its cost came
  // afterwards.
  EXPECT_EQ(calendar.clock_seconds, 8);
  stand_in("stow_select", pass);       // +2 s after, but it passed the line on
  stand_in("stow_", pass);             // and the "stow " prefix passes it on too
  stand_in("light_my_lantern", pass);  // +30 s first, given back when it passes on
  run("stow select");
  run("light lantern");
  // Still 8: the stow rows never reached their cost, and the lantern row went to 38 and back by
  // adding -30.
  EXPECT_EQ(calendar.clock_seconds, 8);
}

// The container rows must stand before the plain "get my " prefix, which would otherwise take the
// first line with the rest "lantern from my backpack".
TEST_F(CommandChain, ContainerRowsCutTheItemTextBeforeThePhrase) {
  stand_in("get_my_from_my_backpack", record);
  stand_in("get_from_my_backpack", record);
  stand_in("get_my_", record);
  run("get my lantern from my backpack");
  EXPECT_EQ(last_rest, "lantern");
  run("get rope from my backpack");
  EXPECT_EQ(ran.back(), "get_from_my_backpack");
  EXPECT_EQ(last_rest, "rope");
  run("get my lantern");
  EXPECT_EQ(ran.back(), "get_my_");
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(CommandChain, BuiltRowsCompareWithTheHandsAndTheFirstName) {
  stand_in("put_my_main_in_backpack", record);
  stand_in("put_my_off_in_backpack", record);
  stand_in("put_main_in_backpack", record);
  stand_in("look_self", record);
  player.off_hand = "longsword 1a";
  run("put my longsword 1a in backpack");
  // Relies on the main hand holding "nothing" at the start, which makes the built words "put
  // nothing in backpack".
  run("put nothing in backpack");
  player.first_name = "alia";
  run("look alia");
  EXPECT_EQ(ran, (std::vector<std::string>{"put_my_off_in_backpack", "put_main_in_backpack", "look_self"}));
}

TEST_F(CommandChain, AFirstNameTypedWithCapitalsStillMatchesTheLoweredLine) {
  stand_in("look_self", record);
  stand_in("look_", pass);  // another name is a thing to look at, not the player
  player.first_name = "Alia";
  run("look alia");
  // "alix" is as long as "alia", so it passes the length test and fails only on the last letter.
  EXPECT_EQ(run("look alix"), TurnOutcome::unmatched);
  EXPECT_EQ(ran, (std::vector<std::string>{"look_self", "look_ passed"}));
}

// In mode 3 the walk jumps ahead to the movement row. The ambush step, which takes any line, and
// the peer row both lie in the stretch jumped over, so neither recorder runs.
TEST_F(CommandChain, DeveloperModeThreeSkipsTheAmbushAndThePeerWords) {
  stand_in("step_ambush", pass);
  stand_in("peer", record);
  run("peer north");
  EXPECT_EQ(ran, (std::vector<std::string>{"step_ambush passed", "peer"}));
  ran.clear();
  world.gm_mode = 3;
  EXPECT_EQ(run("peer north"), TurnOutcome::unmatched);
  EXPECT_TRUE(ran.empty());
}

// The void's step takes any line and ends the turn, so a row after it cannot run there, even when
// bound.
TEST_F(CommandChain, TheVoidRefusesEverythingAfterItsOwnWords) {
  world.location = "the void";
  EXPECT_EQ(run("inv"), TurnOutcome::next_turn);
  EXPECT_EQ(screen(), "You can only respawn or end.\n");
  stand_in("inv", record);
  run("inv");
  EXPECT_EQ(ran, (std::vector<std::string>{}));
}

TEST_F(CommandChain, RespawnOnlyInTheVoidTwelveHoursLaterInTheRespawnRoom) {
  EXPECT_EQ(run("respawn"), TurnOutcome::unmatched);
  world.location = "the void";
  locations_state.respawn_stable_index = 1;
  calendar.clock_hours = 20;
  EXPECT_EQ(run("respawn"), TurnOutcome::next_turn);
  // 20 + 12, not wrapped at 24. The handler adds the row's cost itself; if the chain added it as
  // well, the clock would read 44.
  EXPECT_EQ(calendar.clock_hours, 32);
  EXPECT_EQ(calendar.awake_for, 12);
  EXPECT_EQ(shell_state.death_count, 1);
  EXPECT_EQ(world.location, "docking bay");
}

TEST_F(CommandChain, TheStationBotsAnswerByTheirRepairAndPassOnElsewhere) {
  stand_in("tap_", record);
  // Away from the medical bay the medibot's own row passes on, so the line falls to the general
  // "tap " prefix.
  run("tap medibot");
  EXPECT_EQ(last_rest, "medibot");
  world.location = "medical bay";
  run("tap medibot");
  EXPECT_EQ(screen(), "You tap the lifeless medibot, nothing happens, it maybe needs an engineer to bring it back.\n");
  // One cost for each of the two taps; the medibot row's pass on the first tap left nothing on the
  // clock.
  EXPECT_EQ(calendar.clock_seconds, 5 + 3);
  locations_state.medibot_state = 2;
  run("tap medibot");
  EXPECT_EQ(screen(),
            "The medibot does a little dance in the air and a beepity boop noise, it seems like its thanking you.\n");
  world.location = "armoury";
  run("hug repair bot");
  EXPECT_EQ(screen(), "You give the broken repair bot a little hug, its cold dark body does not respond.\n");
}

// In these posture fields 2 means on and 1 means off.
TEST_F(CommandChain, PosturesAndTheirCosts) {
  run("sit");
  EXPECT_EQ(shell_state.sitting, 2);
  run("sit");
  run("kneel");
  EXPECT_EQ(shell_state.sitting, 1);
  EXPECT_EQ(world.kneeling, 2);
  run("stand");
  run("stand");
  EXPECT_EQ(screen(),
            "You sit on the ground.\nYou are already sitting.\nYou kneel down, showing respect or submission.\n"
            "You stand back up.\nYou are already standing up.\n");
  // Sit 5, kneel 4, stand 3: the repeated "sit" and "stand" only print their line and cost
  // nothing.
  EXPECT_EQ(calendar.clock_seconds, 5 + 4 + 3);
  EXPECT_EQ(run("sit on chair"), TurnOutcome::unmatched);
  world.location = "thornwick inn";
  run("sit on chair");
  EXPECT_EQ(shell_state.sitting, 2);
  // The inn's chair seats the player without setting the hairdresser's flag, which only the
  // salon's chair turns on in these tests.
  EXPECT_EQ(character.in_hairdresser_chair, 1);
}

TEST_F(CommandChain, CreatureTalkCostsTimeWhetherOrNotTheCreatureIsThere) {
  run("talk to rat");
  EXPECT_EQ(screen(), "There is no rat here.\n");
  EXPECT_EQ(calendar.clock_seconds, 4);
  world.location = "armoury";
  // Placing record 2 in the room is enough for the row to find an ork; the readiness compared is
  // that of record 0.
  family_records(CreatureFamily::ork).pool[2].room = "armoury";
  int before = family_records(CreatureFamily::ork).pool[0].readiness;
  run("tease ork");
  EXPECT_EQ(screen(), "The ork shakes a fist angrily at you.\n");
  EXPECT_EQ(family_records(CreatureFamily::ork).pool[0].readiness, before + 3);
}

TEST_F(CommandChain, FixedLinesOfTheShellRows) {
  struct Case {
    std::string_view line;
    std::string_view text;
  };
  const Case cases[] = {
      {"display 1", "display 1 has been turned on.\n"},
      {"qkoj8", "Time set to 12:00:00.\n"},
      {"?money", "You have 0 satoshi.\n"},
      {"wave at the moon", "You wave at the the moon.\n"},
      {"stroke cat", "You stroke the cat.\n"},
      {"unlock dented chest", "You need a lockpick in your hand and then pick dented chest.\n"},
      {"combat bars off", "Combat bars have been turned off.\n"},
      {"sheath", "Sheath what?\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.line), TurnOutcome::next_turn) << c.line;
    EXPECT_EQ(screen(), c.text) << c.line;
  }
  // 1 is off, set by "combat bars off".
  EXPECT_EQ(fight_state.health_bar_on, 1);
  EXPECT_EQ(calendar.clock_hours, 12);
  EXPECT_EQ(run("unlock old cellar"), TurnOutcome::unmatched);
  EXPECT_EQ(run("skip"), TurnOutcome::unmatched);
}

TEST_F(CommandChain, LinesAnEarlierRowTakesNeverReachTheLaterRows) {
  for (std::string_view id : {"attack_slime", "attack_angry_boar", "climb_", "pick_old_oak_chest", "pick_"})
    stand_in(id, record);
  // Keeps the real movement block from running on "climb up".
  stand_in("move", record);
  struct Case {
    std::string_view line;
    std::string_view row;
    std::string_view rest;
  };
  // "climb up" is a movement word and the movement row comes before the "climb " prefix, which
  // would have taken it with the rest "up".
  const Case cases[] = {
      {"att wolf", "attack_slime", ""},
      {"att bear", "attack_angry_boar", ""},
      {"climb up", "move", ""},
      {"climb wall", "climb_", "wall"},
      {"pick old oak chest", "pick_old_oak_chest", ""},
      {"pick lock", "pick_", "lock"},
  };
  for (const Case& c : cases) {
    ran.clear();
    EXPECT_EQ(run(c.line), TurnOutcome::next_turn) << c.line;
    ASSERT_EQ(ran.size(), 1u) << c.line;
    EXPECT_EQ(ran[0], c.row) << c.line;
    EXPECT_EQ(last_rest, c.rest) << c.line;
  }
}

TEST_F(CommandChain, SittingAndKneelingUndoEachOtherAndStandingLeavesTheHairdressersChair) {
  run("kneel");
  run("sit");
  EXPECT_EQ(shell_state.sitting, 2);
  EXPECT_EQ(world.kneeling, 1);
  run("stand");
  world.location = "town of orlan - inside hair salon";
  EXPECT_EQ(run("sit on chair"), TurnOutcome::next_turn);
  EXPECT_EQ(character.in_hairdresser_chair, 2);
  run("stand");
  EXPECT_EQ(screen(),
            "You kneel down, showing respect or submission.\nYou sit on the ground.\nYou stand back up.\n"
            "You take a seat on one of the hairdressers chairs.\nYou stand back up.\n");
  EXPECT_EQ(shell_state.sitting, 1);
  EXPECT_EQ(character.in_hairdresser_chair, 1);
  // Kneel, sit, stand, salon chair, stand: 25 s in all, the chair costing twice what the ground
  // does.
  EXPECT_EQ(calendar.clock_seconds, 4 + 5 + 3 + 10 + 3);
}

TEST_F(CommandChain, RoomRowsAnswerOnlyInTheirRoom) {
  EXPECT_EQ(run("char"), TurnOutcome::next_turn);
  EXPECT_EQ(screen(), "");
  world.location = "ruintower room1";
  EXPECT_EQ(run("unlock old cellar"), TurnOutcome::next_turn);
  EXPECT_EQ(screen(), "You need a lockpick in your hand and then pick old cellar.\n");
  EXPECT_NE(console.text_in(6).find("pick old cellar"), std::string::npos);
  EXPECT_EQ(run("sit on rug"), TurnOutcome::unmatched);
  EXPECT_EQ(run("sit on bench"), TurnOutcome::unmatched);
  world.location = "esora village - old oak tree";
  EXPECT_EQ(run("sit on bench"), TurnOutcome::next_turn);
  EXPECT_EQ(screen(), "You sit down on the bench under the branches of the oak tree. \nIt is very relaxing here.\n");
  // The total since the start of the test, so "char" and the unlock hint cost nothing.
  EXPECT_EQ(calendar.clock_seconds, 4);
  run("stand");
  world.location = "yarom village - sea breeze path";
  EXPECT_EQ(run("sit on bench"), TurnOutcome::next_turn);
  EXPECT_EQ(screen(),
            "You stand back up.\nYou sit down on the wooden bench and gaze out to the sea. \n"
            "You can see a lighthouse in the distance on a small rocky island.\n");
}

// A shared handler finds its own row by the row's id; a row it does not know is passed on untouched.
TEST_F(CommandChain, ATableHandlerPassesOnARowNotInItsTable) {
  // Calls the actions directly, past the chain's matching, conditions and costs, with a match
  // whose row is "sheath".
  world.location = "armoury";
  const CommandEntry& stranger = command_table()[command_index("sheath")];
  for (std::string_view id : {"tap_repair_bot_82", "sit_on_bench_86", "talk_to_rat", "combat_bars_on"}) {
    CommandAction action = command_handlers(command_index(id)).action;
    ASSERT_NE(action, nullptr) << id;
    EXPECT_EQ(action(ChainMatch{&stranger, {}, {}}), RowResult::pass_on) << id;
  }
  EXPECT_EQ(screen(), "");
}

// "put" rows: the hidden refusal comes first and ends the turn; then the room passes the line on; then the cost.
TEST_F(CommandChain, ARefusalBeforeTheCostEndsTheTurnAtNoCostEvenOutsideTheRoom) {
  refuse_flag = true;
  stand_in(
      "put_main_in_storage_box", record, [] { return world.location == "thornwick inn"; }, [] { return refuse_flag; });
  // The room condition fails here too, and alone would give unmatched as it does below; next_turn
  // shows that the refusal is asked first.
  EXPECT_EQ(run("put nothing in storage box"), TurnOutcome::next_turn);
  EXPECT_TRUE(ran.empty());
  refuse_flag = false;
  EXPECT_EQ(run("put nothing in storage box"), TurnOutcome::unmatched);
  EXPECT_EQ(calendar.clock_seconds, 0);
  world.location = "thornwick inn";
  EXPECT_EQ(run("put nothing in storage box"), TurnOutcome::next_turn);
  EXPECT_EQ(ran, (std::vector<std::string>{"put_main_in_storage_box"}));
  EXPECT_EQ(calendar.clock_seconds, 7);
}

TEST_F(CommandChain, TheVoidShowsItselfForLookAndLAtNoCostAndAsksBeforeTheEnd) {
  world.location = "the void";
  for (std::string_view line : {"look", "l"}) {
    EXPECT_EQ(run(line), TurnOutcome::next_turn) << line;
    EXPECT_TRUE(screen().starts_with("[The Void]\n")) << line;
  }
  // "look" is also a word of look_448, which takes 3 s first; zero shows that the void's own row
  // answered before it.
  EXPECT_EQ(calendar.clock_seconds, 0);
  // The answer has to be queued before the run, since the question is asked during it. "no" makes
  // the row return done, so the turn ends without quitting.
  type({"no"});
  EXPECT_EQ(run("end"), TurnOutcome::next_turn);
  EXPECT_EQ(screen(), "Do you wish to end the game? yes or no?\n>");
  world.location = "village square";
  stand_in("look_448", record);
  run("look");
  EXPECT_EQ(ran, (std::vector<std::string>{"look_448"}));
}

}  // namespace
