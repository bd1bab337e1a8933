// What the turn's own passes print after a look left the "Also here is" line open: each starts a line.
#include <string>
#include <vector>

#include "locations/locations.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "time/sleep_lines.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/listing_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Splits a session in two: a look that leaves the listing line open, then the passes that follow,
// which run until the next prompt finds no input.
class ListingLineSession : public harness::GameTest {
 protected:
  // Puts the clock at noon and the other passes in a state where a look ends on the listing line.
  // The dagger goes down after the room function has run because its place is taken from
  // world.location.
  void SetUp() override {
    harness::GameTest::SetUp();
    player.health_max = player.health = 100;
    player.stamina_max = player.stamina = 100;
    calendar.clock_hours = 12;
    time_state.sky_announced = 2;
    time_state.daily_refresh = 2;
    world.bleeding_level = 7;
    room_docking_bay();
    find_by_id(weapons, "dagger 1a")->location = world.location;
  }

  // One turn of "look": its screen ends on the open listing line.
  std::string look_turn() {
    // Exactly one turn is run, so the passes of the following turn have not printed anything yet.
    // The test can still change the world before them.
    type({"look"});
    LoopExit exit = LoopExit::quit;
    EXPECT_FALSE(run_one_turn(exit));
    return screen();
  }

  // The passes after it up to the next prompt, where the input ends.
  std::string passes_to_the_prompt() {
    // True means that the loop stopped for want of input, so the passes did get as far as the
    // prompt.
    EXPECT_TRUE(run_until_input_ends([] { run_turn_loop(); }));
    return screen();
  }
};

// The arm functions are lambdas without captures, which convert to plain function pointers; they
// can reach the world's globals but no local of the test.
struct OwnLinePrinter {
  std::string what;  // what prints
  void (*arm)();     // sets the world so that it prints in the passes after the look
  std::string first_text;
};

TEST_F(ListingLineSession, EachPrinterOfTheTurnsOwnPassesStartsALineAfterTheListing) {
  const std::vector<OwnLinePrinter> printers = {
      {"the collapse from exhaustion",
       [] {
         // The queued roll of 2 picks the line with index 2 in the expected text, so the two have
         // to be changed together.
         time_state.collapse_pending = 2;
         platform::queue_rolls({2});
       },
       std::string(sleep_stage_lines(SleepScene::collapse)[0][2])},
      {"the clock's collapse warning",
       [] {
         // Sixty minutes make the hour full, so the clock's hourly work is due in the next pass.
         calendar.awake_for = 77;
         calendar.clock_minutes = 60;
         time_state.sleep_message_countdown = 100;
       },
       "You have collapsed and fallen asleep!\n"},
      {"the collapse warning after a tiredness line",
       [] {
         // Differs from the case above only in the countdown, 30 instead of 100. The warning is
         // then no longer the first thing printed, yet it must still start a line.
         calendar.awake_for = 77;
         calendar.clock_minutes = 60;
         time_state.sleep_message_countdown = 30;
       },
       "You have collapsed and fallen asleep!\n"},
      {"the poison's minute tick",
       [] {
         // Sixty seconds make the minute full, which brings on the poison's tick.
         fight.player_poisoned = 2;
         fight.player_poison_turns = 3;
         fight.player_poison_damage = 1;
         calendar.clock_seconds = 60;
       },
       "The poison in your body courses through your veins, dealing damage over time!\n"},
      {"the bleeding's minute tick",
       [] {
         // Replaces the bleeding level of 7 from the set-up, under which the look stays free of
         // this line.
         player.health = 5;
         world.bleeding_level = 1;
         calendar.clock_seconds = 60;
       },
       "You are bleeding a lot and lose health.\n"},
      {"Eloj's blessing at death",
       [] {
         player.health = 0;
         god_eloj.field_prayer_active = 2;
         god_eloj.revive_health = 10;
       },
       "...\nThe God Eloj grips your heart"},
      {"the developer's daily refresh line",
       [] {
         world.gm_mode = 1;
         calendar.clock_hours = 24;
       },
       "DAILY REFRESH\n"},
      {"the developer's weather of the day line",
       [] {
         world.gm_mode = 1;
         calendar.clock_minutes = 60;
       },
       "daily refresh = "},
  };
  for (const OwnLinePrinter& printer : printers) {
    SCOPED_TRACE(printer.what);
    // GoogleTest sets up once for the whole test, so each case resets the world by hand. Tearing
    // down first keeps the calls paired with the framework's own set-up before and tear-down
    // after.
    TearDown();
    SetUp();
    ASSERT_TRUE(look_turn().ends_with("Also here is, a dagger."));
    ASSERT_TRUE(player_is_indoors()) << "no sky line may end the listing line for the printer";
    printer.arm();
    const std::string after = passes_to_the_prompt();
    const auto at = after.find(printer.first_text);
    // Stops the test before the position is used to look at the character in front of it.
    ASSERT_NE(at, std::string::npos) << after;
    // The first newline closes the open listing line; the next check asks that the printer's own
    // text also begins a line, even where something else was printed before it.
    EXPECT_TRUE(after.starts_with("\n")) << after;
    EXPECT_TRUE(at > 0 && after[at - 1] == '\n') << after;
  }
}

TEST_F(ListingLineSession, TheCollapseAfterALookEndsTheListingLineOnceAndThePromptFollowsIt) {
  ASSERT_TRUE(look_turn().ends_with("Also here is, a dagger."));
  time_state.collapse_pending = 2;
  // The rolls are used in order, and the first again chooses the collapse line, here the one about
  // the world tilting.
  platform::queue_rolls({2, 0, 0, 0, 1});  // no pickpocket
  const std::string after = passes_to_the_prompt();
  EXPECT_TRUE(
      after.starts_with("\nThe world tilts and you fall heavily, darkness rushing in at the edges.\n"
                        "You have fallen asleep.\n"))
      << after;
  EXPECT_TRUE(after.ends_with("]\n>")) << after;
  // An empty line would mean that the listing line had been ended twice, once by the collapse and
  // again by the prompt.
  EXPECT_EQ(after.find("\n\n"), std::string::npos) << after;
  EXPECT_EQ(listing_state.listing_line_open, 1);
  EXPECT_EQ(listing_state.listing_line_ended, 1);
}

}  // namespace
