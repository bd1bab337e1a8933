// The developer console as the player meets it: the hidden word, the prompt, the time line and the control words.
#include "shell/gm_console.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "save/save_game.h"
#include "shell/command_chain.h"
#include "shell/console_forms.h"
#include "tests/harness/game_test.h"
#include "text/colours.h"
#include "text/prompts.h"
#include "trade/shop_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Runs the developer console through the ordinary command chain and compares what it prints,
// character for character. Most tests set the globals they need (world, player, calendar, stock),
// then call visit(), which queues one console line, sends the hidden word and returns the screen's
// text. Visits within one test share the same world, so a word typed first affects the ones after
// it. Tests whose word would run out of input call the chain through run_until_input_ends()
// instead. The table test at the end uses no game state and checks only the rows.
class GmConsole : public harness::GameTest {
 protected:
  // "wz63" at the ordinary prompt, then `line` at the console's; what the visit printed.
  std::string visit(std::string_view line) {
    // Queued before the chain runs, because gm_console() reads its line inside
    // run_command_chain(); with nothing queued that read meets the end of the input.
    type(line);
    world.command_line = "wz63";
    // EXPECT and not ASSERT: an ASSERT macro returns without a value, which a function returning a
    // string cannot do.
    EXPECT_EQ(run_command_chain(world.command_line), TurnOutcome::next_turn);
    return screen();
  }
};

TEST_F(GmConsole, AnEmptyLineOrNoWordReturnsAtOnce) {
  // The lookup compares the whole line, so another case or a blank on either side of "l1" misses
  // it. The bare ">" is the prompt of mode 3.
  for (std::string_view line : {"", "L1", " l1", "l1 ", "no such word"}) EXPECT_EQ(visit(line), ">returned.\n") << line;
}

TEST_F(GmConsole, ThePromptIsYellowAndFollowsTheModes) {
  text_state.modes = 2;
  EXPECT_EQ(visit(""), "\n>returned.\n");
  bool yellow_prompt = false;
  // The screen's text carries no colour, so the prompt is sought among the coloured runs; the flag
  // starts false, so a missing prompt fails as well.
  for (const auto& run : console.runs())
    if (run.text == "\n>") yellow_prompt = run.attribute == colour_code_to_attribute("y");
  EXPECT_TRUE(yellow_prompt);
  // Only modes 2 and 3 have a prompt branch, so mode 4 leaves nothing but the closing line.
  text_state.modes = 4;
  EXPECT_EQ(visit(""), "returned.\n");
}

TEST_F(GmConsole, TheTimeLineComesBeforeAllButTheFirstFourWords) {
  calendar.clock_hours = 12;
  player.armour = 4;
  // gm_console() decides on the time line before it runs the word. So "time on" shows none on its
  // own visit, while "time off" below still gets one.
  EXPECT_EQ(visit("time on"), ">time showing\nreturned.\n");
  EXPECT_EQ(visit("l1").find("Time ="), std::string::npos);
  EXPECT_EQ(visit("armour"), ">Time = 12:00:00\narmour = 4\nreturned.\n");
  EXPECT_EQ(visit(""), ">Time = 12:00:00\nreturned.\n");
  EXPECT_EQ(visit("time off"), ">Time = 12:00:00\ntime not showing\nreturned.\n");
  EXPECT_EQ(visit("armour"), ">armour = 4\nreturned.\n");
}

TEST_F(GmConsole, DispModesEndsWithoutALineBreak) {
  world.command_line = "display 1";
  run_command_chain(world.command_line);
  // Takes the output of "display 1" off the screen, so that the next comparison sees the console
  // visit alone.
  screen();
  EXPECT_EQ(visit("disp modes"), "\n>modes = 2returned.\n");
}

TEST_F(GmConsole, TheModeWordsSetTheGameMasterMode) {
  struct Case {
    std::string_view word, line;
    int mode;
  };
  const Case cases[] = {
      {"vtrax", "gm mode on.\n", 1}, {"vtrax3", "gm mode3 on.\n", 3}, {"vtraxoff", "gm mode off.\n", 0}};
  // The order counts: "vtraxoff" comes after mode 3, so the 0 must come from the word and not from
  // the starting state.
  for (const Case& c : cases) {
    EXPECT_EQ(visit(c.word), ">" + std::string(c.line) + "returned.\n");
    EXPECT_EQ(world.gm_mode, c.mode) << c.word;
  }
}

TEST_F(GmConsole, CheckVersionOfflineReportsNoUpdateAndAsksForNothing) {
  // visit() queues a single line and the word itself uses it up, so a second question would run
  // into the end of the input.
  EXPECT_EQ(visit("check version"), ">Version check returned: 0\nEnter another command: returned.\n");
  EXPECT_EQ(console.lines_left(), 0);
}

TEST_F(GmConsole, TeleportGoesToTheVillageSquareAndTheJumpsShowTheirRooms) {
  // Starts away from the square, so the teleport has to change the location for the check to pass.
  world.location = "airlock";
  EXPECT_TRUE(visit("teleport").starts_with(">teleported\n"));
  EXPECT_EQ(world.location, "village square");
  visit("gmair");
  EXPECT_EQ(world.location, "airlock");
  visit("tele inn");
  EXPECT_EQ(world.location, "inn front");
  visit("gmlift");
  EXPECT_EQ(world.location, "lift nexus 3rd floor");
}

TEST_F(GmConsole, CreatorPrintsThreeLines) {
  const std::string text = visit("creator");
  // Four line breaks: three from the word's own text and one from "returned."
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
  EXPECT_NE(text.find("Brisvane"), std::string::npos);
}

TEST_F(GmConsole, TheGameMasterModeAndTheTimeLineOutliveALoad) {
  world.location = "medical bay";
  player.health = player.health_max = 40;
  player.stamina = player.stamina_max = 100;
  player.mana = player.mana_max = 100;
  player.strength = 12;
  // Saved before the two words are typed, so the values checked at the end were set after the file
  // was written.
  save_game(1);
  EXPECT_EQ(screen(), "Game saved.\n");
  visit("vtrax");
  visit("time on");
  screen();
  // ASSERT, because after a failed load the running world would still hold 1 and 2 and the checks
  // below would prove nothing.
  ASSERT_EQ(load_game(1), 0) << screen();
  EXPECT_EQ(world.gm_mode, 1);
  EXPECT_EQ(world.console_time_display, 2);
}

TEST_F(GmConsole, IntroShowsTheTitleMenuWithTheNewGameBaseValues) {
  player.level = 5;
  player.stat_points = 0;
  // Only the word is queued, so the title menu finds no answer and the input ends there; the base
  // values must already be set by then.
  type("intro");
  world.command_line = "wz63";
  EXPECT_TRUE(run_until_input_ends([] { run_command_chain(world.command_line); }));
  EXPECT_EQ(player.level, 1);
  EXPECT_EQ(player.stat_points, 20);
}

TEST_F(GmConsole, EndOfInputAtTheConsolePromptEndsTheGame) {
  world.command_line = "wz63";
  EXPECT_TRUE(run_until_input_ends([] { run_command_chain(world.command_line); }));
}

TEST_F(GmConsole, InspectionWordsPrintTheirValuesAsLabelled) {
  shop_stock.full_plate_armour_stock = 2;
  shop_stock.full_plate_gauntlets_stock = 3;
  shop_stock.full_plate_helm_stock = 4;
  creature("space rat 1a").level = 7;
  // Shows up in only the first of the two "sap 1a" entries expected below; the second stays
  // "nowhere".
  instance(gemstones, "small sapphire 1a").second_location = "on floor";
  struct Case {
    std::string_view word, text;
  };
  const Case cases[] = {
      {"aggro", "0"},
      {"sapphire", "80small sapphire"},
      {"loc ckey", "key =nowhere"},
      {"show plate", "plate armour = 2plate gauntlets = 3plate helm = 4\n"},
      {"loc wiring", "pipe a = nowhere; exists = 1 \n- and b = nowhere; exists = 1\n"},
      {"sap loc",
       "sap 1a - on floor sap 1b - nowhere sap 1c - nowhere sap 1d - nowhere sap 1e - nowhere\n "
       "sap 1a - nowhere sap 1b - nowhere sap 1c - nowhere sap 1d - nowhere sap 1e - nowhere\n"},
      {"r1", "rat training value = 7\n"},
      {"loc zomb", "zombie 1a location = dead\nzombie 1b location = dead\nzombie 1c location = dead\n"},
      {"ro", "npc roam = 0\n"},
      {"testn", "testn = 1\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(visit(c.word), ">" + std::string(c.text) + "returned.\n") << c.word;
}

TEST_F(GmConsole, EveryWordRunsAndFindsTheRecordsItNames) {
  // Cleared first, so that ids noted by earlier lookups are not blamed on the rows run here.
  console_missing_ids().clear();
  world.location = "village square";
  // Runs each row directly, without prompt or typed line. A row that asks for more input ends at
  // the end of the input, which the wrapper absorbs so the loop goes on to the next row.
  for (std::span<const ConsoleRow> group : console_groups())
    for (const ConsoleRow& row : group) run_until_input_ends([&] { run_console_row(row); });
  std::string missing;
  for (const std::string& id : console_missing_ids()) missing += id + "; ";
  EXPECT_EQ(missing, "");
}

TEST(GmConsoleTable, WordsAreDistinctAndTheGroupsHoldTheirCounts) {
  std::set<std::string_view> words;
  // Must stand in the order of console_groups(), since one index walks both. The counts add up to
  // the total below: 16 + 156 + 196 + 162 = 530.
  const std::pair<ConsoleGroup, size_t> counts[] = {{ConsoleGroup::control, 16},
                                                    {ConsoleGroup::inspection, 156},
                                                    {ConsoleGroup::player, 196},
                                                    {ConsoleGroup::items, 162}};
  auto groups = console_groups();
  for (size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].size(), counts[g].second) << "group " << g;
    for (const ConsoleRow& row : groups[g]) {
      // insert() reports false for a word already present. A repeated word matters because
      // find_console_row() returns the first match, so the later row could never be reached by
      // typing.
      EXPECT_TRUE(words.insert(row.word).second) << row.word << " twice";
      EXPECT_EQ(row.group, counts[g].first) << row.word;
    }
  }
  EXPECT_EQ(words.size(), 530u);
  // The early words are listed apart from the rows, so one without a row would skip the time line
  // and then do nothing.
  for (std::string_view w : console_early_words) EXPECT_NE(find_console_row(w), nullptr) << w;
}

}  // namespace
